// What the two totals of the computed POPDV annex share (SABERINIZ_POPDV,
// SABERI_POPDV): the amounts in switch order and the run of one statement on
// the work table named by POPDVX_DAT.
#pragma once
#include <array>
#include <string>

#include "platform/db/engine.h"

namespace dh::taxbook {

// The seven amounts in the order of the switches f1..f5, then PRE1, PRE2.
inline constexpr std::array<const char*, 7> kAnnexAmounts = {"OSNOVA1", "OSNOVA2", "PDV1", "PDV2",
                                                             "IZNOS",   "PRE1",    "PRE2"};

// The SQL name of the annex's work table now.
std::string AnnexTable();
// Runs the statement on the work table with both of its table objects held
// open; a failure is shown with its step tag.
void RunOnAnnex(const std::string& sql, const dh::db::Params& params, const char* tag);

}  // namespace dh::taxbook

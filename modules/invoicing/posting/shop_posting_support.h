// Routines the shop invoice posting's steps share (shop_posting*.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "modules/invoicing/posting/shop_posting.h"
#include "platform/db/engine.h"
#include "platform/db/file_manager.h"

namespace dh::billbook::posting {

// The numeric value of a code stored as text ("007" -> 7); 0 when it holds
// anything but digits (a storno kind "I").
int64_t NumberOf(std::string_view text);

// SQL condition on an FPROMET row F: a goods line (article not empty, not
// the code of character value 2, not beginning with "%"). Takes the one
// parameter GoodsParam().
inline constexpr std::string_view kGoodsLine =
    "(F.ARTIKAL <> '' AND F.ARTIKAL <> ? AND SUBSTR(F.ARTIKAL, 1, 1) <> '%')";
inline std::string GoodsParam() { return std::string(1, '\x02'); }

// The shop-card row (PRARTPRO, step 134) of every line of the invoice that
// `lineCondition` (a condition on F, without parameters of its own but
// those in `params`) selects: what a storno line and a kind "9" line write.
void WriteShopCards(ShopRun& s, std::string_view lineCondition, const dh::db::Params& params);

// Puts the invoice's fiscal receipt (shop, till, receipt number) into the
// NALKASE buffer, looked up once per call; false when there is none.
bool ShopReceipt(ShopRun& s);

// Delete phase: the cooperative debts an earlier posting wrote.
void DeleteShopCropCharges(ShopRun& s);

// "PDV po ovoj fakturi nije evidentiran." after the commit.
void ShowVatNotRecorded();

// One partner row (SKPROMET) of the invoice's customer side.
struct PartnerRow {
    std::string sintetika, analitika, vrstaveze, veza, nalog, opis, dugpot;
    int32_t datum = 0, valuta = 0;
    int simbol = 0;
    double iznos = 0, duguje = 0, potrazuje = 0;
    int devizno = 0;
    double obrkurs = 0, dugeur = 0, poteur = 0;
    std::string tm;
};
// Inserts it (checked, the current step) under the next row identity.
void InsertPartnerRow(ShopRun& s, const PartnerRow& row);

}  // namespace dh::billbook::posting

// billbook: the invoicing library's start and stop. The library object keeps
// its error handler and INI manager (".\billbook.INI" until a caller hands
// over its own) and gives them to every window of the library.
#include <iterator>
#include <string_view>

#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

// The tables whose file managers report through the library's error handler,
// in the order they are given it.
constexpr std::string_view kTables[] = {
    "FAKTURE",  "FAKTUREAlias", "FAKTUREAlias2", "FPROMET", "FPROMETAlias", "IRACUNI",  "IRACUNIAlias",
    "PRIRACUN", "RACUNI",       "clan22",        "SWIFT",   "KLAUZULA",     "ARTIKLI",  "ZARTIKLI",
    "MAGACINI", "ZMAG",         "PTARIFE",       "FKPOREZI", "SINTETIK",    "NAZIVI",   "TIPEVID",
    "ZSTAVKE",  "ZNALOG",
};
static_assert(std::size(kTables) == 23);

}  // namespace

// A list opened for viewing answers every call as cancelled.
DH_DEFINE_MODULE_LIBRARY(billbook, BILLBOOK_INIT, BILLBOOK_KILL, kTables, dh::ui::ViewModeCalls::AnswerCancelled)
DH_EXPORT_LIBRARY(billbook, BILLBOOK_INIT, BILLBOOK_KILL);

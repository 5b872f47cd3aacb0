// SABERINIZ_POPDV: adds the rows of a range of order numbers (first..last,
// both included) of the computed POPDV annex into its target row, all seven
// amounts, in one statement: the rows are read as they stood before it, so a
// target inside its own range counts once more. Order numbers missing from
// the range add nothing; a target that does not exist is not made; first
// after last adds nothing.
#include <array>
#include <string>

#include "datalib/runtime/exports.h"
#include "modules/vat/popdv_totals.h"
#include "modules/vat/taxbook.h"

using dh::taxbook::AnnexTable;
using dh::taxbook::kAnnexAmounts;
using dh::taxbook::RunOnAnnex;

void SABERINIZ_POPDV(int16_t target, int16_t first, int16_t last) {
    const std::string t = AnnexTable();
    std::string set;
    for (const char* a : kAnnexAmounts) {
        if (!set.empty()) set += ", ";
        set += std::string(a) + " = " + a + " + (SELECT COALESCE(SUM(S." + a + "), 0) FROM " + t +
               " AS S WHERE S.REDBR >= ? AND S.REDBR <= ?)";
    }
    dh::db::Params params;
    for (size_t i = 0; i < kAnnexAmounts.size(); ++i) {
        params.emplace_back(int64_t{first});
        params.emplace_back(int64_t{last});
    }
    params.emplace_back(int64_t{target});
    RunOnAnnex("UPDATE " + t + " SET " + set + " WHERE REDBR = ?", params, " #SN ");
}


// SABERI_POPDV: adds one row of the computed POPDV annex into another, in
// one statement: "+" adds the source, "-" subtracts it, "!" leaves source -
// target in the switched amounts and -target in the others, "A" adds its
// absolute value, any other operation leaves the amounts as they were. The
// switches f1..f5 choose OSNOVA1, OSNOVA2, PDV1, PDV2 and IZNOS; PRE1 and
// PRE2 always take part. A missing source adds nothing; a target that does
// not exist is not made.
#include <array>
#include <string>

#include "datalib/runtime/exports.h"
#include "modules/vat/popdv_totals.h"
#include "modules/vat/taxbook.h"

using dh::taxbook::AnnexTable;
using dh::taxbook::kAnnexAmounts;
using dh::taxbook::RunOnAnnex;

void SABERI_POPDV(int16_t target, int16_t source, std::string_view op, uint8_t f1, uint8_t f2, uint8_t f3, uint8_t f4,
                  uint8_t f5) {
    const std::string t = AnnexTable();
    // What the source adds to a switched-on amount: itself, its negation or
    // its absolute value; any other operation adds nothing.
    auto sourceTerm = [&](const std::string& a) -> std::string {
        const std::string s = "S." + a;
        if (op == "+") return s;
        if (op == "-" || op == "!") return "-" + s;
        if (op == "A") return "ABS(" + s + ")";
        return {};
    };
    const std::array<bool, 7> on = {f1 != 0, f2 != 0, f3 != 0, f4 != 0, f5 != 0, true, true};
    const bool negate = op == "!";
    std::string set;
    dh::db::Params params;
    for (size_t i = 0; i < kAnnexAmounts.size(); ++i) {
        const std::string a = kAnnexAmounts[i];
        std::string value = a;
        const std::string term = on[i] ? sourceTerm(a) : std::string();
        if (!term.empty()) {
            value += " + COALESCE((SELECT " + term + " FROM " + t + " AS S WHERE S.REDBR = ? LIMIT 1), 0)";
            params.emplace_back(int64_t{source});
        }
        if (negate) value = "-(" + value + ")";
        if (!set.empty()) set += ", ";
        set += a + " = " + value;
    }
    params.emplace_back(int64_t{target});
    RunOnAnnex("UPDATE " + t + " SET " + set + " WHERE REDBR = ?", params, " #S ");
}

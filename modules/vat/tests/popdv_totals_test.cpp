// The totals of the computed POPDV annex: SABERINIZ_POPDV adds a range of
// rows into a target, SABERI_POPDV adds, subtracts, replaces by the
// difference or adds the absolute value of one row, amount by amount.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

namespace {

// The seven amounts of a row: IZNOS, OSNOVA1, OSNOVA2, PDV1, PDV2, PRE1, PRE2.
using Amounts = std::array<double, 7>;

struct TotalsCase {
    const char* name;
    std::map<int, Amounts> rows;             // REDBR -> amounts before
    std::function<void()> call;
    std::map<int, Amounts> expected;         // REDBR -> amounts after (all rows)
};

Amounts all(double v) { return {v, v, v, v, v, v, v}; }

const std::vector<TotalsCase>& Cases() {
    static const std::vector<TotalsCase> c = {
        {"RangeBackwardsSumsNothing", {{1, all(1)}, {2, all(2)}, {6, all(6)}},
         [] { SABERINIZ_POPDV(6, 2, 1); }, {{1, all(1)}, {2, all(2)}, {6, all(6)}}},
        {"RangeHoldingTheTargetCountsItOnceMore", {{1, all(1)}, {2, all(2)}, {3, all(4)}},
         [] { SABERINIZ_POPDV(2, 1, 3); }, {{1, all(1)}, {2, all(9)}, {3, all(4)}}},
        {"GapsInTheRangeAreSkipped", {{2, all(2)}, {3, all(3)}, {5, all(5)}, {6, all(0)}, {7, all(70)}},
         [] { SABERINIZ_POPDV(6, 2, 5); }, {{2, all(2)}, {3, all(3)}, {5, all(5)}, {6, all(10)}, {7, all(70)}}},
        {"PlusAddsOnlySwitchedAmountsAndAlwaysThePreAmounts",
         {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, all(10)}},
         [] { SABERI_POPDV(2, 1, "+", 0, 1, 0, 1, 1); },
         {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {11, 10, 13, 10, 15, 16, 17}}}},
        {"MinusSubtracts", {{1, all(30)}, {2, all(100)}},
         [] { SABERI_POPDV(2, 1, "-", 1, 1, 1, 1, 1); }, {{1, all(30)}, {2, all(70)}}},
        {"BangLeavesSourceMinusTarget", {{1, all(30)}, {2, all(100)}},
         [] { SABERI_POPDV(2, 1, "!", 1, 1, 1, 1, 1); }, {{1, all(30)}, {2, all(-70)}}},
        {"BangNegatesAnAmountSwitchedOff", {{1, all(30)}, {2, all(100)}},
         [] { SABERI_POPDV(2, 1, "!", 0, 1, 1, 1, 1); },
         {{1, all(30)}, {2, {-70, -100, -70, -70, -70, -70, -70}}}},
        {"AbsoluteAddsTheSizeOfTheSource", {{1, all(-50)}, {2, all(10)}},
         [] { SABERI_POPDV(2, 1, "A", 1, 1, 1, 1, 1); }, {{1, all(-50)}, {2, all(60)}}},
        {"UnknownOperationChangesNothing", {{1, all(5)}, {2, all(10)}},
         [] { SABERI_POPDV(2, 1, "*", 1, 1, 1, 1, 1); }, {{1, all(5)}, {2, all(10)}}},
        {"MissingTargetIsNotMade", {{1, all(5)}},
         [] { SABERI_POPDV(9, 1, "+", 1, 1, 1, 1, 1); SABERINIZ_POPDV(9, 1, 1); }, {{1, all(5)}}},
        {"MissingSourceStillNegatesTheTarget", {{2, all(10)}},
         [] { SABERI_POPDV(2, 7, "!", 1, 1, 1, 1, 1); }, {{2, all(-10)}}},
        {"DecimalAmountsAddExactly", {{1, all(0.1)}, {2, all(0.2)}, {3, all(0)}},
         [] { SABERINIZ_POPDV(3, 1, 2); }, {{1, all(0.1)}, {2, all(0.2)}, {3, all(0.3)}}},
    };
    return c;
}

class PopdvTotalsTest : public VatTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(PopdvTotalsTest, ChangesOnlyTheTargetRow) {
    const TotalsCase& c = Cases()[GetParam()];
    std::map<int, Amounts> after;
    std::map<int, std::string> iznos;
    vattest::inThread([&] {
        POPDVX_DAT = "zzz_test_popdvx";
        dh::db::OpenTables open(ACCESS_POPDVX);
        ASSERT_EQ(open.MakeUsable(), 0);
        for (const auto& [redbr, a] : c.rows) {
            PO.clear();
            PO.REDBR = static_cast<int16_t>(redbr);
            PO.ID = std::to_string(redbr);
            PO.IZNOS = a[0];
            PO.OSNOVA1 = a[1];
            PO.OSNOVA2 = a[2];
            PO.PDV1 = a[3];
            PO.PDV2 = a[4];
            PO.PRE1 = a[5];
            PO.PRE2 = a[6];
            ASSERT_EQ(ACCESS_POPDVX->Insert(), 0);
        }
        c.call();
        ASSERT_EQ(ACCESS_POPDVX->Set(PO.PO_REDBR, false), 0);
        while (ACCESS_POPDVX->Next() == 0) {
            after[PO.REDBR] = {PO.IZNOS.toDouble(), PO.OSNOVA1.toDouble(), PO.OSNOVA2.toDouble(), PO.PDV1.toDouble(),
                               PO.PDV2.toDouble(), PO.PRE1.toDouble(), PO.PRE2.toDouble()};
            iznos[PO.REDBR] = PO.IZNOS.text();
        }
    });
    ASSERT_EQ(after.size(), c.expected.size());
    for (const auto& [redbr, a] : c.expected) {
        for (size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(after[redbr][i], a[i]) << "row " << redbr << " amount " << i;
    }
    if (std::string(c.name) == "DecimalAmountsAddExactly") EXPECT_EQ(dh::rt::trim(iznos[3]), "0.3");
}

INSTANTIATE_TEST_SUITE_P(Cases, PopdvTotalsTest, ::testing::Range<size_t>(0, 12),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

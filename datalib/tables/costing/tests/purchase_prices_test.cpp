// The purchase-price table and its work copy on both engines: one column
// list in one order (the copy is made by a positional INSERT ... SELECT *),
// keys that ignore letter case, the work copy named by its global, and the
// relation towards the till receipt lines.
#include <gtest/gtest.h>

#include <string>

#include "datalib/tables/costing/costing_tables.h"
#include "platform/db/registry.h"
#include "platform/rt/text.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

class PurchasePricesTest : public dh::testing::TablesTest {
protected:
    // The columns of the table behind `fm`, in order.
    std::string columnsOf(FileManager& fm) {
        std::string out;
        for (const ColumnInfo& c : conn->columns(fm.Info().currentName())) out += (out.empty() ? "" : ",") + dh::rt::upper(c.name);
        return out;
    }
};

}  // namespace

TEST_F(PurchasePricesTest, TheWorkCopyTakesEveryColumnOfThePricesByPosition) {
    LNABCENE_DAT = "zzz_t_lnabc";
    ASSERT_EQ(ACCESS_NABCENE->Open(), LevelOk);
    ASSERT_EQ(ACCESS_LNABCENE->Open(), LevelOk);
    ASSERT_EQ(ACCESS_NABCENE->MakeUsable(), LevelOk);
    ASSERT_EQ(ACCESS_LNABCENE->MakeUsable(), LevelOk);
    const char* columns =
        "ARTIKAL,NAZIV,CENAV,CENAM,TARIFA,JEDMERE,NABKOLICINA,PRODKOLICINA,NABVRED,PRODVRED,UKUPANRUC,NABDATUM,"
        "PRODDATUM";
    EXPECT_EQ(columnsOf(*ACCESS_NABCENE), columns);
    EXPECT_EQ(columnsOf(*ACCESS_LNABCENE), columns);
    EXPECT_EQ(ACCESS_LNABCENE->Info().currentName(), "zzz_t_lnabc");

    ASSERT_EQ(insertInto(ACCESS_NABCENE, [] {
                  NABC.ARTIKAL = "A1";
                  NABC.NAZIV = "Prvi";
                  NABC.CENAV = 100;
                  NABC.CENAM = 120;
                  NABC.PRODVRED = 110;
                  NABC.PRODKOLICINA = 132;
                  NABC.NABDATUM = 80000;
              }),
              LevelOk);
    ACCESS_LNABCENE->Sql("INSERT INTO zzz_t_lnabc SELECT * FROM NABCENE");
    ASSERT_EQ(ACCESS_LNABCENE->LastError().code, 0) << ACCESS_LNABCENE->LastError().driverMessage;
    LNABC.clear();
    LNABC.ARTIKAL = "a1";  // keys ignore letter case
    ASSERT_EQ(ACCESS_LNABCENE->Fetch(LNABC.PO_ARTIKLU), LevelOk);
    EXPECT_EQ(LNABC.NAZIV.clipped(), "Prvi");
    EXPECT_EQ(LNABC.CENAM.toDouble(), 120);
    EXPECT_EQ(LNABC.PRODKOLICINA.toDouble(), 132);
    EXPECT_EQ(LNABC.NABDATUM, 80000);
    ACCESS_NABCENE->Close();
    ACCESS_LNABCENE->Close();
    EXPECT_EQ(ACCESS_LNABCENE->RemoveTable(), LevelOk);
}

TEST_F(PurchasePricesTest, OneRowPerArticleInBoth) {
    LNABCENE_DAT = "zzz_t_lnabc2";
    ASSERT_EQ(ACCESS_NABCENE->Open(), LevelOk);
    ASSERT_EQ(ACCESS_LNABCENE->Open(), LevelOk);
    expectSecondRowRefused({
        {&ACCESS_NABCENE, [] { NABC.ARTIKAL = "A1"; }, [] { NABC.ARTIKAL = "a1"; }, "NABC:PO_ARTIKLU"},
        {&ACCESS_LNABCENE, [] { LNABC.ARTIKAL = "A1"; }, [] { LNABC.ARTIKAL = "a1"; }, "LNABC:PO_ARTIKLU"},
    });
    ACCESS_NABCENE->Close();
    ACCESS_LNABCENE->Close();
    EXPECT_EQ(ACCESS_LNABCENE->RemoveTable(), LevelOk);
}

TEST_F(PurchasePricesTest, TheWorkCopyIsNamedByItsGlobal) {
    expectCreatedAndRemovedUnderItsGlobal("LNABCENE", [](const std::string& n) { LNABCENE_DAT = n; });
}

TEST_F(PurchasePricesTest, ThePricesReachTheTillLinesWithoutARule) {
    EXPECT_EQ(dh::testing::registeredRelations("NABCENE"), dh::testing::presentRelations(
              {"PROKASE n/n PROK:PO_ART NABC:ARTIKAL=PROK:ARTIKAL"}));
}

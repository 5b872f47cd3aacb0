// The shop tables that the stock tables share, on both engines: their
// columns in record order, the count head's checks and the relation
// catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/shop/shop_tables.h"
#include "datalib/tables/stock/receivers.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Worker 1.
class ShopTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_RADNICI, [] { RADN.SHRAD = 1; }), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) (*a)->Close();
        TablesTest::TearDown();
    }
    std::vector<AccessRefBase*> opened = {&ACCESS_RADNICI, &ACCESS_POPPRON, &ACCESS_PRARTPRO};
};

}  // namespace

TEST_F(ShopTablesTest, ColumnsStandInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"PRARTPRO", "LASTUSER,BARCODE,SIFRAMAG,ARTIKAL,SIFRAPRO,VRSTAKNJIZ,NALOG,TARIFA,DATUM,SIMBOL,OPIS,DUGPOT,"
                     "KOLICINA,NABCENA,RUCM,MPP,MPCENA,DUGUJE,POTRAZUJE,NIVKOL,KOMIT,RECNO,ULAZ,IZLAZ"},
        {"POPPRON", "SHPRO,SHRAD,DATUM,OPIS"},
    };
    for (const auto& [label, columns] : cases) {
        ASSERT_EQ(findTable(label)->access()->MakeUsable(), LevelOk);
        std::string got;
        for (const ColumnInfo& c : conn->columns(label)) got += (got.empty() ? "" : ",") + c.name;
        std::transform(got.begin(), got.end(), got.begin(), ::toupper);
        EXPECT_EQ(got, columns) << label;
    }
}

// A blank shop and worker 0 pass; a shop the register lacks and a missing
// worker fail with message 18 naming the register and the field.
TEST_F(ShopTablesTest, ACountHeadChecksItsShopAndWorker) {
    const struct {
        int field;
        const char* value;
        const char* missing;  // "" when accepted
    } cases[] = {{1, "", ""}, {1, "101", "PRODAV"}, {2, "0", ""}, {2, "1", ""}, {2, "4", "RADNICI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        PN.clear();
        PN.field(c.field)->setText(c.value);
        expectLookup(*ACCESS_POPPRON, c.field, c.missing);
        if (*c.missing) EXPECT_NE(lastText().find(c.field == 1 ? "PN:SHPRO" : "PN:ShRad"), std::string::npos) << lastText();
    }
    sink.clear();
    EXPECT_EQ(insertInto(ACCESS_POPPRON, [] { PN.SHRAD = 1; PN.DATUM = 5; }), LevelOk) << lastText();
    EXPECT_NE(insertInto(ACCESS_POPPRON, [] { PN.SHRAD = 1; PN.DATUM = 5; }), LevelOk) << "one head per shop, worker and day";
}

TEST_F(ShopTablesTest, EachTableRegistersItsRelationsInOrder) {
    EXPECT_EQ(dh::testing::registeredRelations("POPPRON"),
              dh::testing::presentRelations(
                  {"POPPROS r/r PS:PO_DATUMU PN:SHPRO=PS:SHPRO,PN:SHRAD=PS:SHRAD,PN:DATUM=PS:DATUM",
                   "PRODAV n/n PRO:PO_SIFRI PN:SHPRO=PRO:SIFRA", "RADNICI n/n RADN:PO_SHRAD PN:SHRAD=RADN:SHRAD"}));
    EXPECT_EQ(dh::testing::registeredRelations("PRARTPRO"),
              dh::testing::presentRelations({"NAZIVI n/n NAZ:PO_KONTU PRA:KOMIT=NAZ:ANALITIKA", "ARTPROD", "NALOZIP"}));
    dh::testing::expectPlainCounterparts({"POPPRON", "PRARTPRO"});
    for (const auto& [owner, entry] :
         std::vector<std::pair<const char*, const char*>>{{"RADNICI", "POPPRON"}, {"NAZIVI", "PRARTPRO"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner << ": " << entry;
    }
}

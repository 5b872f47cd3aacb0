// The cooperative's debt orders on both engines: columns in record order,
// the primary keys, and the relation catalogues of both tables and of the
// tables that name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/tables/cooperative/cooperative_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

class CooperativeTablesTest : public dh::testing::TablesTest {};

}  // namespace

TEST_F(CooperativeTablesTest, ColumnsStandInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"ZNALOG", "NALOG,OPIS,DATUM,COMP"},
        {"ZSTAVKE", "NALOG,DATUM,TIP,ANALITIKA,SIFRAMAG,ARTIKAL,OPIS,POVRSINA,AVANS,KOLICINA,CENA,IZNOS,ZMAG,ZART,"
                    "PARITET,PCENA,DUGUJE,NAZIV,JEDMERE,PDV1,POTRAZUJE,RECNO,TM"},
    };
    for (const auto& [label, columns] : cases) {
        ASSERT_EQ(findTable(label)->access()->MakeUsable(), LevelOk);
        std::string got;
        for (const ColumnInfo& c : conn->columns(label)) got += (got.empty() ? "" : ",") + c.name;
        std::transform(got.begin(), got.end(), got.begin(), ::toupper);
        EXPECT_EQ(got, columns) << label;
    }
}

// One order per number (in any case), one line per order and row id; the
// exact decimals keep their places.
TEST_F(CooperativeTablesTest, OrdersAndLinesAreUniqueByTheirKeys) {
    ASSERT_EQ(ACCESS_ZNALOG->Open(), LevelOk);
    ASSERT_EQ(ACCESS_ZSTAVKE->Open(), LevelOk);
    expectSecondRowRefused({
        {&ACCESS_ZNALOG, [] { ZNA.NALOG = "C1234"; }, [] { ZNA.NALOG = "c1234"; }, "ZNA:PO_NALOGU"},
        {&ACCESS_ZSTAVKE, [] { ZST.NALOG = "C1234"; ZST.RECNO = "1"; }, [] { ZST.NALOG = "C1234"; ZST.RECNO = "1"; },
         "ZST:PO_NALOGU"},
    });
    ZST.NALOG = "C1234";
    ZST.RECNO = "1";
    ASSERT_EQ(ACCESS_ZSTAVKE->Fetch(ZST.PO_NALOGU), LevelOk);
    ZST.CENA = 12.3456;
    ZST.PDV1 = 1.005;
    ASSERT_EQ(ACCESS_ZSTAVKE->Update(), LevelOk);
    ASSERT_EQ(ACCESS_ZSTAVKE->Fetch(ZST.PO_NALOGU), LevelOk);
    EXPECT_EQ(ZST.CENA.value().toString(), "12.346");
    EXPECT_EQ(ZST.PDV1.value().toString(), "1.01");
    ACCESS_ZSTAVKE->Close();
    ACCESS_ZNALOG->Close();
}

TEST_F(CooperativeTablesTest, EachTableRegistersItsRelationsInOrder) {
    EXPECT_EQ(dh::testing::registeredRelations("ZNALOG"),
              dh::testing::presentRelations({"ZSTAVKE r/r ZST:PO_NALOGU ZNA:NALOG=ZST:NALOG",
                                             "ZASTAV r/r ZAS:PO_NALOGU ZNA:NALOG=ZAS:NALOG"}));
    EXPECT_EQ(dh::testing::registeredRelations("ZSTAVKE"),
              dh::testing::presentRelations({"ZNALOG", "NAZIVI", "ARTIKLI",
                                             "TIPEVID n/n TIP:PO_TIP ZST:TIP=TIP:TIP",
                                             "MAGACINI n/n MAG:PO_SIFRI ZST:SIFRAMAG=MAG:SIFRA",
                                             "ZMAG n/n ZMA:PO_SIFRI ZST:ZMAG=ZMA:SIFRA",
                                             "ZARTIKLI n/n ZAR:PO_KONTU ZST:ZMAG=ZAR:SIFRAMAG,ZST:ZART=ZAR:ARTIKAL",
                                             "TRMESTA n/n TRM:PO_TM ZST:TM=TRM:TM"}));
    // Every definition has its plain counterpart: the partner register and
    // the articles define theirs towards the lines, and both now resolve.
    dh::testing::expectPlainCounterparts({"ZNALOG", "ZSTAVKE"});
    for (const auto& [owner, entry] : std::vector<std::pair<const char*, const char*>>{
             {"NAZIVI", "ZSTAVKE r/r ZST:PO_KOMITENTU NAZ:ANALITIKA=ZST:ANALITIKA"},
             {"ARTIKLI", "ZSTAVKE r/r ZST:PO_SIFRI ART:SIFRAMAG=ZST:SIFRAMAG,ART:ARTIKAL=ZST:ARTIKAL"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner;
    }
}

// The shop tables that the stock tables share, on both engines: their
// columns in record order, the count head's checks and the relation
// catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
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
    std::vector<AccessRefBase*> opened = {&ACCESS_RADNICI, &ACCESS_POPPRON, &ACCESS_PRARTPRO, &ACCESS_PRODAV,
                                          &ACCESS_ARTPROD, &ACCESS_TRMESTA};
};

}  // namespace

TEST_F(ShopTablesTest, ColumnsStandInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"PRARTPRO", "LASTUSER,BARCODE,SIFRAMAG,ARTIKAL,SIFRAPRO,VRSTAKNJIZ,NALOG,TARIFA,DATUM,SIMBOL,OPIS,DUGPOT,"
                     "KOLICINA,NABCENA,RUCM,MPP,MPCENA,DUGUJE,POTRAZUJE,NIVKOL,KOMIT,RECNO,ULAZ,IZLAZ"},
        {"POPPRON", "SHPRO,SHRAD,DATUM,OPIS"},
        {"PRODAV", "LASTUSER,ROBNO,SIFRA,SINTETIKA,ANALITIKA,OPSTINA,NAZIV,ADRESA,NABVREDROBE,IZNOSRUCA,IZNOSPOREZA,"
                   "PRODVREDROBE,IZNOSREAL,SINTRUCA,SUBSINRUCA,SINTPDV,SUBSINPDV,SINPOREZA,SINNAB,SUBSINNAB,SINPRI,"
                   "SUBSINPRI,SINBAN,SUBSINBAN,ANANAB,ANABAN,ANACEK,ANAKAR,ANAVIR,TM,SIFRAUSL,ZAKLJUCANO,JID,LOGO"},
        {"ARTPROD", "LASTUSER,SIFRAPRO,BARCODE,SIFRAMAG,ARTIKAL,KUPACDOB,NAZIV,JEDMERE,TARIFA,DECCENA,CENAMALO,"
                    "DECKOLIC,ULAZ,NABVRED,RUCM,MPP,DUGUJE,IZLAZ,POTRAZUJE,DATUMZP,PICFILE,SHKAT,CENAEUR,NABCENA,"
                    "PROSCENA,STATUS,AKCIJA,HIT,NOVO,ARHIVA,PRIKAZI,POREKLO,PROIZVODJAC,MASA,VOLUMEN,TRPAK,GARANCIJA,"
                    "NORMATIV,PRODUZENAGARANCIJA"},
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
    EXPECT_EQ(dh::testing::registeredRelations("PRODAV"),
              dh::testing::presentRelations({"EDOPUNE r/r EDO:PO_DATUMU PRO:SIFRA=EDO:SIFRAPRO", "POPPRON",
                                             "PROMETPR r/r PRM:PO_SIFRI PRO:SIFRA=PRM:SIFRA", "IRACUNI",
                                             "INPROD r/r INP:PO_BROJU PRO:SIFRA=INP:SIFRA",
                                             "OPERATERI n/n OPER:PO_ID PRO:SIFRA=OPER:SHPRO",
                                             "KASE n/n KASE:PO_ID PRO:SIFRA=KASE:SHPRO",
                                             "TRMESTA n/n TRM:PO_TM PRO:TM=TRM:TM", "PREDRACM"}));
    EXPECT_EQ(
        dh::testing::registeredRelations("ARTPROD"),
        dh::testing::presentRelations(
            {"ARTCENEM r/r ARTM:PO_ARTIKLU ARTP:SIFRAPRO=ARTM:SIFRAPRO,ARTP:SIFRAMAG=ARTM:SIFRAMAG,ARTP:ARTIKAL=ARTM:ARTIKAL",
             "POPPROS", "AARTIKLI n/n AAR:PO_ARTIKLU ARTP:ARTIKAL=AAR:ARTIKAL",
             "BRAND n/n BRAND:PO_PROZVODJACU ARTP:PROIZVODJAC=BRAND:PROIZVODJAC", "KATARTIK",
             "PRARTPRO r/r PRA:PO_SIFRI ARTP:SIFRAPRO=PRA:SIFRAPRO,ARTP:SIFRAMAG=PRA:SIFRAMAG,ARTP:ARTIKAL=PRA:ARTIKAL",
             "IPSTAV r/r IPS:PO_SIFRI ARTP:SIFRAPRO=IPS:SIFRA,ARTP:SIFRAMAG=IPS:SIFRAMAG,ARTP:ARTIKAL=IPS:ARTIKAL",
             "PROKASE n/n PROK:PO_KONTU ARTP:SIFRAPRO=PROK:SHPRO,ARTP:SIFRAMAG=PROK:SIFRAMAG,ARTP:ARTIKAL=PROK:ARTIKAL",
             "LNABCENE n/n LNABC:PO_ARTIKLU ARTP:ARTIKAL=LNABC:ARTIKAL", "PTARIFE n/n PTA:PO_TARIFI ARTP:TARIFA=PTA:TARIFA"}));
    dh::testing::expectPlainCounterparts({"PRODAV", "ARTPROD"});
    EXPECT_EQ(dh::testing::registeredRelations("PRARTPRO"),
              dh::testing::presentRelations({"NAZIVI n/n NAZ:PO_KONTU PRA:KOMIT=NAZ:ANALITIKA", "ARTPROD", "NALOZIP"}));
    dh::testing::expectPlainCounterparts({"POPPRON", "PRARTPRO"});
    for (const auto& [owner, entry] :
         std::vector<std::pair<const char*, const char*>>{{"RADNICI", "POPPRON"}, {"NAZIVI", "PRARTPRO"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner << ": " << entry;
    }
}

// A shop's cost centre, when given, must be in TRMESTA; a blank passes.
TEST_F(ShopTablesTest, AShopChecksItsCostCentre) {
    ASSERT_EQ(insertInto(ACCESS_TRMESTA, [] { TRM.TM = "000001"; }), LevelOk) << lastText();
    sink.clear();
    const struct {
        const char* value;
        const char* missing;
    } cases[] = {{"", ""}, {"000001", ""}, {"000002", "TRMESTA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PRO.clear();
        PRO.TM = c.value;
        expectLookup(*ACCESS_PRODAV, 30, c.missing);
    }
}

// One shop per code; a shop article is unique by shop, warehouse and code,
// and by shop and barcode; the same code may stand in another shop.
TEST_F(ShopTablesTest, UniqueKeysRefuseASecondRow) {
    expectSecondRowRefused({
        {&ACCESS_PRODAV, [] { PRO.SIFRA = "001"; }, [] { PRO.SIFRA = "001"; }, "PRO:PO_SIFRI"},
        {&ACCESS_ARTPROD, [] { ARTP.SIFRAPRO = "001"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "A"; ARTP.BARCODE = "1"; },
         [] { ARTP.SIFRAPRO = "001"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "a"; ARTP.BARCODE = "2"; }, "ARTP:PO_KONTU"},
        {&ACCESS_ARTPROD, [] { ARTP.SIFRAPRO = "001"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "B"; ARTP.BARCODE = "3"; },
         [] { ARTP.SIFRAPRO = "001"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "C"; ARTP.BARCODE = "3"; }, "ARTP:PO_BAR"},
    });
    EXPECT_EQ(insertInto(ACCESS_ARTPROD, [] { ARTP.SIFRAPRO = "002"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "A"; ARTP.BARCODE = "1"; }),
              LevelOk) << lastText();
}

// A shop article with card lines can be neither deleted nor recoded.
TEST_F(ShopTablesTest, AShopArticleWithCardLinesIsKept) {
    const auto key = [] { ARTP.clear(); ARTP.SIFRAPRO = "001"; ARTP.SIFRAMAG = "099"; ARTP.ARTIKAL = "A"; };
    ASSERT_EQ(insertInto(ACCESS_ARTPROD, key), LevelOk) << lastText();
    ASSERT_EQ(insertInto(ACCESS_PRARTPRO, [] { PRA.SIFRAPRO = "001"; PRA.SIFRAMAG = "099"; PRA.ARTIKAL = "A"; PRA.RECNO = "1"; }),
              LevelOk) << lastText();
    sink.clear();
    key();
    EXPECT_NE(fetchedForChange(RELATE_ARTPROD, ARTP.PO_KONTU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    sink.clear();
    conn->execute("DELETE FROM PRARTPRO");
    key();
    EXPECT_EQ(fetchedForChange(RELATE_ARTPROD, ARTP.PO_KONTU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
}

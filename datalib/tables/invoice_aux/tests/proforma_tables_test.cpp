// The pro-forma tables on both engines: columns in record order, the unique
// keys, the header's code checks, a header kept while it has lines, and the
// relation catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_aux_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouse 001, partner 00001 and one bank account.
class ProformaTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_MAGACINI, [] { MAG.SIFRA = "001"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_NAZIVI, [] { NAZ.ANALITIKA = "00001"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_RACUNI, [] { RAC.RACUN = "160-1-11"; }), LevelOk) << lastText();
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) (*a)->Close();
        TablesTest::TearDown();
    }
    std::vector<AccessRefBase*> opened = {&ACCESS_MAGACINI, &ACCESS_NAZIVI, &ACCESS_RACUNI, &ACCESS_PREDRAC,
                                          &ACCESS_PREDSTAV};
};

}  // namespace

TEST_F(ProformaTablesTest, ColumnsStandInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"PREDRAC",
         "NAPOMENA,LASTUSER,OTP_ILI_RAC,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,KONTO,KUPAC,BROJ_OTPREM,DATUM_OTPREM,RABAT,"
         "ZAOKRUZENJE,MODEL,NACIN_OTPREM,VRSTA_KAMATA,KASA_SKONTO,ROK_SKONTA,BROJ_NAR,DATUM_NAR,POREZ,IZJAVA,VALUTA,"
         "ROK_PLACANJA,IZNOS_ZA_NAP,ROBNORAZ,RUC,IZN_POREZA,IZN_USLUGE,IZN_RABATA,PROKNJIZENO,PORUKA,RACUN,VAL,KURS,"
         "UKUPNO,UKRABAT,PDV1,PDV2,ZANAPLATU,UKUPANR,AVANS,UKUPAN8,PDV8,UKUPAN18,PDV18,OSN1,OSN2,ZAD,ARTIKAL,"
         "SIFRAMAGP,REZERVACIJA,SHPRO_REZ"},
        {"PREDSTAV",
         "LASTUSER,RBR,MAGACIN,VRSTAKNJIZ,BROJ,ARTIKAL,NAZIV,SINT_POR,TARIFA,ZNAK_TARIFE,STOPA,IZNOS_POREZA,KOLICINA,"
         "JMR,ROB_CENA,RABAT,IZN_RABATA,FAK_CENA,IZNOS,SAPOREZOM,KOMENTAR,KOLICINAP,PARITET,ARTIKALP,SIFRAMAGP"},
    };
    for (const auto& [label, columns] : cases) {
        ASSERT_EQ(findTable(label)->access()->MakeUsable(), LevelOk);
        std::string got;
        for (const ColumnInfo& c : conn->columns(label)) got += (got.empty() ? "" : ",") + c.name;
        std::transform(got.begin(), got.end(), got.begin(), ::toupper);
        EXPECT_EQ(got, columns) << label;
    }
}

// One header per warehouse, kind and number (whatever the case of the kind);
// one line per header and line id; an article may stand on many lines.
TEST_F(ProformaTablesTest, UniqueKeysRefuseASecondRow) {
    expectSecondRowRefused({
        {&ACCESS_PREDRAC, [] { PRED.MAGACIN = "001"; PRED.VRSTAKNJIZ = "F"; PRED.BROJ = "00001"; },
         [] { PRED.MAGACIN = "001"; PRED.VRSTAKNJIZ = "f"; PRED.BROJ = "00001"; }, "PRED:PO_BROJU"},
        {&ACCESS_PREDSTAV,
         [] { PSTV.MAGACIN = "001"; PSTV.VRSTAKNJIZ = "F"; PSTV.BROJ = "00001"; PSTV.RBR = "1"; PSTV.ARTIKAL = "A"; },
         [] { PSTV.MAGACIN = "001"; PSTV.VRSTAKNJIZ = "F"; PSTV.BROJ = "00001"; PSTV.RBR = "1"; PSTV.ARTIKAL = "B"; },
         "PSTV:PO_MVB"},
    });
    EXPECT_EQ(insertInto(ACCESS_PREDSTAV, [] {
                  PSTV.MAGACIN = "001"; PSTV.VRSTAKNJIZ = "F"; PSTV.BROJ = "00001"; PSTV.RBR = "2"; PSTV.ARTIKAL = "A";
              }),
              LevelOk) << "two lines of one article";
}

// The header's warehouse, customer and bank account must exist when given.
TEST_F(ProformaTablesTest, TheHeaderChecksItsWarehouseCustomerAndAccount) {
    const struct {
        int field;
        const char* value;
        const char* missing;
    } cases[] = {{4, "", ""},      {4, "001", ""},       {4, "002", "MAGACINI"}, {9, "00001", ""},
                 {9, "00002", "NAZIVI"}, {33, "160-1-11", ""}, {33, "999", "RACUNI"}, {33, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        PRED.clear();
        PRED.field(c.field)->setText(c.value);
        expectLookup(*ACCESS_PREDRAC, c.field, c.missing);
    }
}

// A header with lines can be neither deleted nor renumbered; once its lines
// are gone it can.
TEST_F(ProformaTablesTest, AHeaderWithLinesIsKept) {
    const auto key = [] { PRED.clear(); PRED.MAGACIN = "001"; PRED.VRSTAKNJIZ = "F"; PRED.BROJ = "00007"; };
    ASSERT_EQ(insertInto(ACCESS_PREDRAC, key), LevelOk) << lastText();
    ASSERT_EQ(insertInto(ACCESS_PREDSTAV, [] {
                  PSTV.MAGACIN = "001"; PSTV.VRSTAKNJIZ = "F"; PSTV.BROJ = "00007"; PSTV.RBR = "1";
              }),
              LevelOk);
    sink.clear();
    key();
    EXPECT_NE(fetchedForChange(RELATE_PREDRAC, PRED.PO_BROJU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("PREDSTAV"), std::string::npos) << lastText();
    sink.clear();
    key();
    fetchedForChange(RELATE_PREDRAC, PRED.PO_BROJU);
    PRED.BROJ = "00008";
    EXPECT_NE(RELATE_PREDRAC->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    sink.clear();
    conn->execute("DELETE FROM PREDSTAV");
    key();
    EXPECT_EQ(fetchedForChange(RELATE_PREDRAC, PRED.PO_BROJU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
}

TEST_F(ProformaTablesTest, EachTableRegistersItsRelationsInOrder) {
    EXPECT_EQ(dh::testing::registeredRelations("PREDRAC"),
              dh::testing::presentRelations(
                  {"PREDSTAV r/r PSTV:PO_MVB PRED:MAGACIN=PSTV:MAGACIN,PRED:VRSTAKNJIZ=PSTV:VRSTAKNJIZ,PRED:BROJ=PSTV:BROJ",
                   "NAZIVI n/n NAZ:PO_KONTU PRED:KUPAC=NAZ:ANALITIKA", "RACUNI n/n RAC:PO_RACUNU PRED:RACUN=RAC:RACUN",
                   "MAGACINI n/n MAG:PO_SIFRI PRED:MAGACIN=MAG:SIFRA"}));
    EXPECT_EQ(dh::testing::registeredRelations("PREDSTAV"), dh::testing::presentRelations({"PREDRAC", "ARTIKLI"}));
    dh::testing::expectPlainCounterparts({"PREDRAC", "PREDSTAV"});
    for (const char* owner : {"NAZIVI", "RACUNI", "MAGACINI"}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), "PREDRAC"), got.end()) << owner;
    }
}

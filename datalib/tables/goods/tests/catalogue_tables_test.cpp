// Categories, attributes, manufacturers, the supplier catalogue,
// declarations, counters, the secondary article tables, warehouse rights and
// numbered lists on both engines: their checks, unique keys and the rules
// that keep rows others use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/goods_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

class CatalogueTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_KATARTIK), static_cast<AccessRefBase*>(&ACCESS_AKAT),
                                 static_cast<AccessRefBase*>(&ACCESS_AARTIKLI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_BRAND),
                                 static_cast<AccessRefBase*>(&ACCESS_BRANDKOM)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(addCategory("K1", "Hrana", "Mleko", "Sveže"), LevelOk);
        ASSERT_EQ(addCategory("K2", "Hrana", "Mleko", "Trajno"), LevelOk);
        MAG.clear();
        MAG.SIFRA = "001";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_KATARTIK), static_cast<AccessRefBase*>(&ACCESS_AKAT),
                                 static_cast<AccessRefBase*>(&ACCESS_AARTIKLI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_BRAND),
                                 static_cast<AccessRefBase*>(&ACCESS_BRANDKOM)})
            (*a)->Close();
        TablesTest::TearDown();
    }
    int addCategory(const char* code, const char* k1, const char* k2, const char* k3) {
        KART.clear();
        KART.SHKAT = code;
        KART.KAT1 = k1;
        KART.KAT2 = k2;
        KART.KAT3 = k3;
        return ACCESS_KATARTIK->Insert();
    }
    int addArticle(const char* code, const char* category) {
        ART.clear();
        ART.SIFRAMAG = "001";
        ART.ARTIKAL = code;
        ART.BARCODE = code;
        ART.SHKAT = category;
        return ACCESS_ARTIKLI->Insert();
    }
    int addAttributes(const char* mag, const char* code) {
        AAR.clear();
        AAR.SIFRAMAG = mag;
        AAR.ARTIKAL = code;
        return ACCESS_AARTIKLI->Insert();
    }
    // Tries to give the category the code `to`, then to delete it (under
    // whichever code it has then).
    std::vector<int> deleteAndRenumber(const char* from, const char* to) {
        std::vector<int> got;
        KART.SHKAT = from;
        EXPECT_EQ(ACCESS_KATARTIK->Fetch(KART.PO_SHKAT), LevelOk);
        RELATE_KATARTIK->Save();
        KART.SHKAT = to;
        got.push_back(RELATE_KATARTIK->Update());
        if (got[0] != LevelOk) EXPECT_EQ(KART.SHKAT.clipped(), from) << "the old code is put back";
        KART.SHKAT = got[0] == LevelOk ? to : from;
        EXPECT_EQ(ACCESS_KATARTIK->Fetch(KART.PO_SHKAT), LevelOk);
        RELATE_KATARTIK->Save();
        got.push_back(RELATE_KATARTIK->Delete(false));
        return got;
    }
};

}  // namespace

TEST_F(CatalogueTest, CodesAreCheckedAgainstTheirTables) {
    struct Case {
        const char* table;
        int field;
        const char* value;
        const char* missingIn;  // "" when the value is accepted
    };
    const Case cases[] = {
        {"AKAT", 1, "", ""},
        {"AKAT", 1, "K1", ""},
        {"AKAT", 1, "k2", ""},
        {"AKAT", 1, "K9", "KATARTIK"},
        {"CARTIKLI", 2, "", ""},
        {"CARTIKLI", 2, "01011", "CSTOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.field) + " '" + c.value + "'");
        FileManager& fm = *findTable(c.table)->access();
        ASSERT_EQ(fm.Open(), LevelOk);
        fm.Record().clear();
        fm.Record().field(c.field)->setText(c.value);
        sink.clear();
        const bool ok = *c.missingIn == 0;
        EXPECT_EQ(fm.TryValidateField(c.field) == 0, ok);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(fm.ValidateField(c.field) == 0, ok);
        if (ok) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(c.missingIn), std::string::npos) << lastText();
        }
    }
    // An attribute of a missing category is not written.
    AKA.clear();
    AKA.SHKAT = "K9";
    AKA.RB = 1;
    EXPECT_NE(ACCESS_AKAT->Insert(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AKAT"), 0);
}

TEST_F(CatalogueTest, ACategoryInUseKeepsItsCodeAndRow) {
    // Free: it may be renumbered and deleted.
    EXPECT_EQ(deleteAndRenumber("K2", "K3"), (std::vector<int>{LevelOk, LevelOk}));
    ASSERT_EQ(addCategory("K2", "Hrana", "Mleko", "Trajno"), LevelOk);
    // Used by an attribute definition, then by an article: refused, the code put back.
    AKA.clear();
    AKA.SHKAT = "K1";
    AKA.RB = 1;
    AKA.TIP = "Oznaka";
    ASSERT_EQ(ACCESS_AKAT->Insert(), LevelOk);
    ASSERT_EQ(addArticle("A1", "K2"), LevelOk);
    for (const char* code : {"K1", "K2"}) {
        SCOPED_TRACE(code);
        sink.clear();
        const std::vector<int> got = deleteAndRenumber(code, "K7");
        EXPECT_NE(got[0], LevelOk);
        EXPECT_NE(got[1], LevelOk);
        EXPECT_EQ(shown(), (std::vector<int>{37, 36}));
        KART.SHKAT = code;
        EXPECT_EQ(ACCESS_KATARTIK->Fetch(KART.PO_SHKAT), LevelOk) << "still there under its code";
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KATARTIK"), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KATARTIK WHERE SHKAT = 'K7'"), 0);
}

TEST_F(CatalogueTest, UniqueKeysIgnoreLetterCase) {
    // Same category, group and subgroup in other letter case; another subgroup passes.
    EXPECT_NE(addCategory("K3", "HRANA", "mleko", "SVEŽE"), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(lastText().find("KART:PO_KAT"), std::string::npos) << lastText();
    EXPECT_EQ(addCategory("K3", "Hrana", "Mleko", "Kiselo"), LevelOk);
    // One attribute row per article code, whatever the warehouse.
    sink.clear();
    ASSERT_EQ(addAttributes("001", "A1"), LevelOk);
    EXPECT_NE(addAttributes("002", "a1"), LevelOk);
    EXPECT_NE(lastText().find("AAR:PO_ARTIKLU"), std::string::npos) << lastText();
    // Manufacturers differing only in letter case are one.
    sink.clear();
    BRAND.clear();
    BRAND.PROIZVODJAC = "Šumadija";
    ASSERT_EQ(ACCESS_BRAND->Insert(), LevelOk);
    BRAND.PROIZVODJAC = "ŠUMADIJA";
    EXPECT_NE(ACCESS_BRAND->Insert(), LevelOk);
    EXPECT_NE(lastText().find("BRAND:PO_PROZVODJACU"), std::string::npos) << lastText();
    // The older article layout: one row per code, whatever the warehouse.
    ASSERT_EQ(ACCESS_SARTIKLI->Open(), LevelOk);
    SAR.clear();
    SAR.SIFRAMAG = "001";
    SAR.ARTIKAL = "A1";
    ASSERT_EQ(ACCESS_SARTIKLI->Insert(), LevelOk);
    SAR.SIFRAMAG = "002";
    EXPECT_NE(ACCESS_SARTIKLI->Insert(), LevelOk);
    ACCESS_SARTIKLI->Close();
    // One declaration per article code; one supplier row per barcode and manufacturer.
    ASSERT_EQ(ACCESS_DEKA->Open(), LevelOk);
    DEKA.clear();
    DEKA.ARTIKAL = "abc";
    DEKA.TEKSTDEK = std::string(4095, 'x');
    ASSERT_EQ(ACCESS_DEKA->Insert(), LevelOk);
    EXPECT_EQ(scalar("SELECT LENGTH(TEKSTDEK) FROM DEKA"), 4095);
    DEKA.ARTIKAL = "ABC";
    EXPECT_NE(ACCESS_DEKA->Insert(), LevelOk);
    ACCESS_DEKA->Close();
    ASSERT_EQ(ACCESS_DARTIKLI->Open(), LevelOk);
    DAR.clear();
    DAR.BARCODE = "8600000000011";
    DAR.PROIZVODJAC = "Šumadija";
    ASSERT_EQ(ACCESS_DARTIKLI->Insert(), LevelOk);
    DAR.PROIZVODJAC = "Drugi";
    EXPECT_EQ(ACCESS_DARTIKLI->Insert(), LevelOk);
    DAR.PROIZVODJAC = "šumadija";
    EXPECT_NE(ACCESS_DARTIKLI->Insert(), LevelOk);
    EXPECT_NE(lastText().find("DAR:PO_BARCODE"), std::string::npos) << lastText();
    ACCESS_DARTIKLI->Close();
}

TEST_F(CatalogueTest, AnArticleWithAttributesCannotBeDeleted) {
    ASSERT_EQ(addArticle("A1", ""), LevelOk);
    ASSERT_EQ(addArticle("A2", ""), LevelOk);
    ASSERT_EQ(addAttributes("001", "A1"), LevelOk);
    for (const char* code : {"A1", "A2"}) {
        ART.SIFRAMAG = "001";
        ART.ARTIKAL = code;
        ASSERT_EQ(ACCESS_ARTIKLI->Fetch(ART.PO_KONTU), LevelOk);
        RELATE_ARTIKLI->Save();
        sink.clear();
        const int got = RELATE_ARTIKLI->Delete(false);
        if (std::string(code) == "A1") {
            EXPECT_NE(got, LevelOk);
            EXPECT_EQ(shown(), std::vector<int>{36});
        } else {
            EXPECT_EQ(got, LevelOk);
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI"), 1);
}

TEST_F(CatalogueTest, AManufacturerNamedOnlyByPartnersAndArticlesMayGo) {
    BRAND.clear();
    BRAND.PROIZVODJAC = "Proizvođač";
    ASSERT_EQ(ACCESS_BRAND->Insert(), LevelOk);
    BRA.clear();
    BRA.PROIZVODJAC = "Proizvođač";
    BRA.ANALITIKA = "00001";
    ASSERT_EQ(ACCESS_BRANDKOM->Insert(), LevelOk);
    ART.clear();
    ART.SIFRAMAG = "001";
    ART.ARTIKAL = "A1";
    ART.PROIZVODJAC = "Proizvođač";
    ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
    ASSERT_EQ(ACCESS_BRAND->Fetch(BRAND.PO_PROZVODJACU), LevelOk);
    RELATE_BRAND->Save();
    EXPECT_EQ(RELATE_BRAND->Delete(false), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRAND"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRANDKOM"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI WHERE PROIZVODJAC = 'Proizvođač'"), 1);
}

// The work and rights tables take their SQL names from their globals at
// the moment they are created.
TEST_F(CatalogueTest, WorkTablesAreNamedByTheirGlobals) {
    MPRAVAT_DAT.set("PRAVA_PERA");
    XDART_DAT.set("zzz_tmpa_stad_1");
    ARTBROJ_DAT.set("zzz_tmpnalep_art_1");
    for (const char* label : {"MPRAVAT", "XDART", "ARTBROJ", "BROJ", "Brojevi", "RARTIK"}) {
        SCOPED_TRACE(label);
        FileManager& fm = *findTable(label)->access();
        ASSERT_EQ(fm.Open(), LevelOk);
        fm.Record().clear();
        fm.Record().field(1)->setText("1");
        EXPECT_EQ(fm.Insert(), LevelOk);
        fm.Close();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRAVA_PERA WHERE SIFRAMAG = '1'"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zzz_tmpa_stad_1"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zzz_tmpnalep_art_1 WHERE RB = 1"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BROJEVI WHERE BROJ = 1"), 1);
    MPRAVAT_DAT.set("");
    XDART_DAT.set("");
    ARTBROJ_DAT.set("");
}

TEST_F(CatalogueTest, EachTableRegistersItsRelationsInOrder) {
    using dh::testing::presentRelations;
    using dh::testing::registeredRelations;
    EXPECT_EQ(registeredRelations("KATARTIK"),
              presentRelations({"AKCPRO r/r AKC:PO_KAT KART:SHKAT=AKC:SHKAT", "DISPOZ",
                                "AKAT r/r AKA:PO_RB KART:SHKAT=AKA:SHKAT",
                                "ARTPROD r/r ARTP:PO_SHKAT KART:SHKAT=ARTP:SHKAT",
                                "ARTIKLI r/r ART:PO_SHKAT KART:SHKAT=ART:SHKAT", "VGARTIKLI"}));
    EXPECT_EQ(registeredRelations("AKAT"), presentRelations({"KATARTIK"}));
    EXPECT_EQ(registeredRelations("AARTIKLI"), presentRelations({"ASTANJAX", "ASTANJA", "STAART", "ARTIKLI", "ARTPROD"}));
    EXPECT_EQ(registeredRelations("BRAND"),
              presentRelations({"AKCPRO r/r AKC:PO_BRANDU BRAND:PROIZVODJAC=AKC:PROIZVODJAC",
                                "BRANDKOM n/n BRA:PO_BRANDU BRAND:PROIZVODJAC=BRA:PROIZVODJAC", "ARTIKLI", "ARTPROD"}));
    EXPECT_EQ(registeredRelations("BRANDKOM"),
              presentRelations({"BRAND", "NAZIVI n/n NAZ:PO_KONTU BRA:ANALITIKA=NAZ:ANALITIKA"}));
    EXPECT_EQ(registeredRelations("CARTIKLI"), presentRelations({"CSTOPE"}));
    EXPECT_EQ(registeredRelations("Brojevi"), presentRelations({"SGOTOV c/r SGO:PO_BROJU BRO:BROJ=SGO:BROJ"}));
}

// The warehouses and articles on both engines: the field checks of their
// codes, the rules that keep a warehouse with articles, the barcode's
// uniqueness per warehouse, the second definitions' own buffers, and the
// relation catalogues of both tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouses "001" (account 132, municipality 07) and "002", the articles
// A1 and A2 of "001", synthetic account 132 and municipality 07.
class GoodsTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_SINTETIK), static_cast<AccessRefBase*>(&ACCESS_OPSTINE)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        SIN.clear();
        SIN.SINTETIKA = "132";
        ASSERT_EQ(ACCESS_SINTETIK->Insert(), LevelOk);
        OPS.clear();
        OPS.SIFRA = "07";
        ASSERT_EQ(ACCESS_OPSTINE->Insert(), LevelOk);
        addWarehouse("001", "Magacin 1");
        addWarehouse("002", "Magacin 2");
        addArticle("001", "A1", "8600000000011");
        addArticle("001", "A2", "8600000000028");
        sink.clear();
    }
    void TearDown() override {
        ACCESS_MAGACINI->Close();
        ACCESS_ARTIKLI->Close();
        ACCESS_SINTETIK->Close();
        ACCESS_OPSTINE->Close();
        TablesTest::TearDown();
    }
    void addWarehouse(const char* sifra, const char* naziv) {
        MAG.clear();
        MAG.SIFRA = sifra;
        MAG.NAZIV = naziv;
        MAG.SINTETIKA = "132";
        MAG.OPSTINA = "07";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
    }
    int addArticle(const char* mag, const char* artikal, const char* barcode) {
        ART.clear();
        ART.SIFRAMAG = mag;
        ART.ARTIKAL = artikal;
        ART.BARCODE = barcode;
        ART.NAZIV = std::string("Artikal ") + artikal;
        return ACCESS_ARTIKLI->Insert();
    }
};

}  // namespace

TEST_F(GoodsTest, CodesAreCheckedAgainstTheirTables) {
    struct Case {
        const char* table;
        int field;
        const char* value;
        const char* missingIn;  // "" when the value is accepted
    };
    const Case cases[] = {
        {"MAGACINI", 3, "", ""},          {"MAGACINI", 3, "132", ""},       {"MAGACINI", 3, "999", "SINTETIK"},
        {"MAGACINI", 6, "", ""},          {"MAGACINI", 6, "07", ""},        {"MAGACINI", 6, "99", "OPSTINE"},
        {"ARTIKLI", 3, "", ""},           {"ARTIKLI", 3, "002", ""},        {"ARTIKLI", 3, "005", "MAGACINI"},
        {"ARTIKLI", 8, "", ""},           {"ARTIKLI", 8, "999", "PTARIFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.field) + " '" + c.value + "'");
        FileManager& fm = *findTable(c.table)->access();
        fm.Record().clear();
        fm.Record().field(c.field)->setText(c.value);
        sink.clear();
        const int quiet = fm.TryValidateField(c.field);
        EXPECT_TRUE(shown().empty());
        const int loud = fm.ValidateField(c.field);
        const bool ok = *c.missingIn == 0;
        EXPECT_EQ(quiet == 0, ok);
        EXPECT_EQ(loud == 0, ok);
        if (ok) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(c.missingIn), std::string::npos) << lastText();
        }
    }
    // The looked-up table's buffer is left as it was.
    MAG.SIFRA = "777";
    ART.clear();
    ART.SIFRAMAG = "001";
    EXPECT_EQ(ACCESS_ARTIKLI->TryValidateField(3), 0);
    EXPECT_EQ(MAG.SIFRA.clipped(), "777");
}

TEST_F(GoodsTest, AWarehouseWithArticlesIsKept) {
    MAG.SIFRA = "001";
    ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), LevelOk);
    RELATE_MAGACINI->Save();
    EXPECT_NE(RELATE_MAGACINI->Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("ARTIKLI"), std::string::npos) << lastText();

    sink.clear();
    ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), LevelOk);
    RELATE_MAGACINI->Save();
    MAG.SIFRA = "003";
    EXPECT_NE(RELATE_MAGACINI->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(MAG.SIFRA.clipped(), "001") << "the code is put back";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MAGACINI WHERE SIFRA = '001'"), 1);

    // A change of another field, and a warehouse without articles, pass.
    sink.clear();
    ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), LevelOk);
    RELATE_MAGACINI->Save();
    MAG.NAZIV = "Glavni magacin";
    EXPECT_EQ(RELATE_MAGACINI->Update(), LevelOk);
    MAG.SIFRA = "002";
    ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), LevelOk);
    RELATE_MAGACINI->Save();
    EXPECT_EQ(RELATE_MAGACINI->Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MAGACINI"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI"), 2);
}

TEST_F(GoodsTest, ABarcodeIsUniqueWithinItsWarehouse) {
    EXPECT_NE(addArticle("001", "A3", "8600000000011"), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{15});
    sink.clear();
    EXPECT_EQ(addArticle("002", "A1", "8600000000011"), LevelOk) << "another warehouse may share it";
    EXPECT_NE(addArticle("001", "a1", "8600000000035"), LevelOk) << "article codes ignore case";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI"), 3);
}

TEST_F(GoodsTest, SecondDefinitionsReadTheSameRowsIntoTheirOwnBuffers) {
    ASSERT_EQ(ACCESS_ZMAG->Open(), LevelOk);
    ASSERT_EQ(ACCESS_ZARTIKLI->Open(), LevelOk);
    MAG.SIFRA = "002";
    ZMA.SIFRA = "001";
    ASSERT_EQ(ACCESS_ZMAG->Fetch(ZMA.PO_SIFRI), LevelOk);
    EXPECT_EQ(ZMA.NAZIV.clipped(), "Magacin 1");
    EXPECT_EQ(MAG.SIFRA.clipped(), "002");
    ZAR.SIFRAMAG = "001";
    ZAR.ARTIKAL = "A2";
    ASSERT_EQ(ACCESS_ZARTIKLI->Fetch(ZAR.PO_KONTU), LevelOk);
    EXPECT_EQ(ZAR.BARCODE.clipped(), "8600000000028");
    std::vector<std::string> names;
    for (const Field* f : ZAR.fields()) names.push_back(f->name());
    ASSERT_EQ(names.size(), 46u);
    EXPECT_EQ(names[19], "VLAGA");
    EXPECT_EQ(names.back(), "PRODUZENAGARANCIJA");
    names.clear();
    for (const Field* f : MAG.fields()) names.push_back(f->name());
    ASSERT_GE(names.size(), 31u);
    EXPECT_EQ(names[30], "LOGOFILE");
    ACCESS_ZMAG->Close();
    ACCESS_ZARTIKLI->Close();
}

TEST_F(GoodsTest, ALogoIsStoredBesideTheWarehouseRow) {
    MAG.SIFRA = "001";
    ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), LevelOk);
    MAG.LOGO.setText(std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
    ASSERT_EQ(ACCESS_MAGACINI->Update(), LevelOk);
    ASSERT_EQ(ACCESS_ZMAG->Open(), LevelOk);
    ZMA.SIFRA = "001";
    ASSERT_EQ(ACCESS_ZMAG->Fetch(ZMA.PO_SIFRI), LevelOk);
    EXPECT_EQ(ZMA.LOGO.text(), std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
    ACCESS_ZMAG->Close();
}

// The registrations of both tables in their order; those of tables the
// library does not hold yet are passed over.
TEST_F(GoodsTest, EachTableRegistersItsRelationsInOrder) {
    auto article = [](const char* table, const char* key, const char* rules, const char* mag, const char* art) {
        return std::string(table) + " " + rules + " " + key + " ART:SIFRAMAG=" + mag + ",ART:ARTIKAL=" + art;
    };
    const std::vector<std::string> artikli = {
        "SABLONIF",
        article("ARTCENEV", "ARTV:PO_ARTIKLU", "r/r", "ARTV:SIFRAMAG", "ARTV:ARTIKAL"),
        "POPMAGS",
        article("UTROSAK", "UTR:PO_ARTIKLU", "n/n", "UTR:SIFRAMAG", "UTR:ARTIKAL"),
        article("SNARUDZ", "SNAR:PO_ARTIKLU", "n/n", "SNAR:SIFRAMAG", "SNAR:ARTIKAL"),
        article("AARTIKLI", "AAR:PO_M_ART", "r/r", "AAR:SIFRAMAG", "AAR:ARTIKAL"),
        "OSPY",
        article("NORMK", "NORK:PO_ARTIKLU", "r/r", "NORK:SIFRAMAG", "NORK:ARTIKAL"),
        "BRAND n/n BRAND:PO_PROZVODJACU ART:PROIZVODJAC=BRAND:PROIZVODJAC",
        "KATARTIK",
        "LNABCENE n/n LNABC:PO_ARTIKLU ART:ARTIKAL=LNABC:ARTIKAL",
        "MAGACINI",
        article("ZSTAVKE", "ZST:PO_SIFRI", "r/r", "ZST:SIFRAMAG", "ZST:ARTIKAL"),
        article("Kulture", "KUL:PO_SIFRIMAG", "r/r", "KUL:SIFRAMAG", "KUL:ARTIKAL"),
        "PTARIFE n/n PTA:PO_TARIFI ART:TARIFA=PTA:TARIFA",
        article("OTPREM", "OTP:PO_ARTIKLU", "c/r", "OTP:SIFRAMAG", "OTP:ARTIKAL"),
        article("OStavkez", "OSTZ:PO_SIFRI", "c/r", "OSTZ:SIFRAMAG", "OSTZ:ARTIKAL"),
        article("PRSTAVKE", "PRS:PO_SIFRI", "c/r", "PRS:SIFRAMAG", "PRS:ARTIKAL"),
        article("Normativ", "NOR:PO_ARTIKLU", "c/r", "NOR:SIFRAMAG", "NOR:ARTIKAL"),
        article("PRULKALK", "PRU:PO_ARTIKLU", "r/r", "PRU:MAGACIN", "PRU:ARTIKAL"),
        article("FPROMET", "FPR:PO_ARTIKLU", "r/r", "FPR:MAGACIN", "FPR:ARTIKAL"),
        article("RMPROMET", "RMP:PO_SIFRI", "r/r", "RMP:SIFRAMAG", "RMP:ARTIKAL"),
        article("PRIRACUN", "PRIR:PO_ARTIKLU", "r/r", "PRIR:MAGACIN", "PRIR:ARTIKAL"),
        article("PREDSTAV", "PSTV:PO_ARTIKLU", "n/n", "PSTV:MAGACIN", "PSTV:ARTIKAL"),
        article("IRSTAV", "IRS:PO_SIFRI", "r/r", "IRS:SIFRAMAG", "IRS:ARTIKAL"),
        article("OTPSTAV", "OTPS:PO_ARTIKLU", "n/n", "OTPS:SIFRAMAG", "OTPS:ARTIKAL"),
        article("VRASTAV", "VRA:PO_ARTIKLU", "n/n", "VRA:SIFRAMAG", "VRA:ARTIKAL"),
        article("Rekap", "REKO:PO_ARTIKLU", "n/n", "REKO:SIFRAMAG", "REKO:ARTIKAL"),
        article("Rekap1", "REK1:PO_ARTIKLU", "n/n", "REK1:SIFRAMAG", "REK1:ARTIKAL"),
        article("OTKUPST", "OTKS:PO_ARTIKLU", "n/n", "OTKS:MAGACIN", "OTKS:ARTIKAL"),
    };
    ASSERT_EQ(artikli.size(), 30u);
    const std::vector<std::string> magacini = {
        "POPMAGN",
        "OPSTINE n/n OPS:PO_SIFRI MAG:OPSTINA=OPS:SIFRA",
        "ARTIKLI r/r ART:PO_KONTU MAG:SIFRA=ART:SIFRAMAG",
        "ZSTAVKE",
        "Kulture r/r KUL:PO_SIFRIMAG MAG:SIFRA=KUL:SIFRAMAG",
        "ONalog r/r ONA:PO_NALOGU MAG:SIFRA=ONA:SIFRAMAG",
        "OStavkez r/r OSTZ:PO_SIFRI MAG:SIFRA=OSTZ:SIFRAMAG",
        "SINTETIK n/n SIN:PO_SINT MAG:SINTETIKA=SIN:SINTETIKA",
        "ANALITIK n/n ANA:PO_ANALITICI MAG:SINTETIKA=ANA:SINTETIKA",
        "PRSTAVKE",
        "FAKTURE",
        "NALOZIR r/r NALR:PO_BROJU MAG:SIFRA=NALR:MAGACIN",
        "RMPROMET r/r RMP:PO_SIFRI MAG:SIFRA=RMP:SIFRAMAG",
        "IRACUNI r/r IRA:PO_BROJU MAG:SIFRA=IRA:MAGACIN",
        "PREDRAC",
        "INROB r/r INR:PO_BROJU MAG:SIFRA=INR:SIFRA",
        "NOTP",
        "NVRA",
        "OTKUPNAL",
    };
    ASSERT_EQ(magacini.size(), 19u);
    const std::vector<std::string> zartikli = {
        "NORMK r/r NORK:PO_NORART ZAR:SIFRAMAG=NORK:NORMAG,ZAR:ARTIKAL=NORK:NORART",
        "Normativ c/r NOR:PO_NORART ZAR:SIFRAMAG=NOR:NORMAG,ZAR:ARTIKAL=NOR:NORART",
        "CENEMAT",
        "ZSTAVKE",
    };
    EXPECT_EQ(dh::testing::registeredRelations("ARTIKLI"), dh::testing::presentRelations(artikli));
    EXPECT_EQ(dh::testing::registeredRelations("MAGACINI"), dh::testing::presentRelations(magacini));
    EXPECT_EQ(dh::testing::registeredRelations("ZARTIKLI"), dh::testing::presentRelations(zartikli));
    EXPECT_EQ(dh::testing::registeredRelations("ZMAG"), dh::testing::presentRelations({"NORMK", "CENEMAT", "Normativ", "ZSTAVKE"}));
    // The other side registers the warehouse plainly.
    for (const char* label : {"SINTETIK", "ANALITIK", "OPSTINE"}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(label);
        EXPECT_NE(std::find(got.begin(), got.end(), "MAGACINI"), got.end()) << label;
    }
}

// The purchase-line table PRULKALK on both engines: its 37 columns in
// record order, its keys (letter case ignored), the check of its article
// against the line's own warehouse, and its relations: deleting a costing
// header leaves its lines, an article with lines cannot be deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_tables.h"
#include "datalib/tables/goods/goods_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Article A1 in warehouse 001 only; costing header 001/U/00012.
class PurchaseLinesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ(a->operator->()->Open(), LevelOk);
        for (const char* mag : {"001", "002"})
            ASSERT_EQ(insertInto(ACCESS_MAGACINI, [&] { MAG.SIFRA = mag; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_ARTIKLI, [] { ART.SIFRAMAG = "001"; ART.ARTIKAL = "A1"; ART.BARCODE = "1"; }),
                  LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_ULKALKUL, [] { ULK.MAGACIN = "001"; ULK.VRSTAKNJIZ = "U"; ULK.BROJ = "00012"; }),
                  LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) a->operator->()->Close();
        TablesTest::TearDown();
    }
    static int addLine(const char* rbr, const char* art = "A1") {
        return insertInto(ACCESS_PRULKALK, [&] {
            PRU.MAGACIN = "001";
            PRU.VRSTAKNJIZ = "U";
            PRU.BROJ = "00012";
            PRU.RBR = rbr;
            PRU.ARTIKAL = art;
            PRU.DATUM = 80000;
            PRU.NAB_CENA = 12.5;
        });
    }
    std::vector<AccessRefBase*> opened{&ACCESS_MAGACINI, &ACCESS_ARTIKLI, &ACCESS_ULKALKUL, &ACCESS_PRULKALK,
                                       &ACCESS_NAZIVI};
};

}  // namespace

TEST_F(PurchaseLinesTest, ColumnsStandInRecordOrder) {
    ASSERT_EQ(ACCESS_PRULKALK->MakeUsable(), LevelOk);
    std::string out;
    for (const ColumnInfo& c : conn->columns(ACCESS_PRULKALK->Info().currentName()))
        out += (out.empty() ? "" : ",") + c.name;
    std::transform(out.begin(), out.end(), out.begin(), ::toupper);
    EXPECT_EQ(out,
              "LASTUSER,RBR,MAGACIN,VRSTAKNJIZ,BROJ,ARTIKAL,NAZIV,DATUM,OPIS,TARIFA,STOPA,SINTPOR,PREN_POREZ,PDV,"
              "IMA_PR_POR,KOLICINA,JMR,FAK_CENA,VREDNOST,RABAT_PROC,IZN_RABATA,IZN_ZADUZENJ,NAB_CENA,EXT_TR_PROC,"
              "IZN_EXT_TR,INT_TR_PROC,IZN_INT_TR,RUCV_PROC,IZN_RUCV,ROB_CENA,IZNOS,RUCM_PROC,IZN_RUCM,IZN_MPP,"
              "MALACENA,DOBAV,IDPDV");
}

TEST_F(PurchaseLinesTest, OneLinePerDocumentAndIdWhateverTheCaseAndLinesFoundByArticle) {
    expectSecondRowRefused({{&ACCESS_PRULKALK, [] {
                                 PRU.MAGACIN = "001"; PRU.VRSTAKNJIZ = "U"; PRU.BROJ = "00012"; PRU.RBR = "r1";
                             },
                             [] { PRU.MAGACIN = "001"; PRU.VRSTAKNJIZ = "u"; PRU.BROJ = "00012"; PRU.RBR = "R1"; },
                             "PRU:PO_BROJU"}});
    ASSERT_EQ(addLine("r2"), LevelOk);
    PRU.clear();
    PRU.MAGACIN = "001";
    PRU.ARTIKAL = "a1";
    ASSERT_EQ(ACCESS_PRULKALK->Fetch(PRU.PO_ARTIKLU), LevelOk);
    EXPECT_EQ(PRU.NAB_CENA.toDouble(), 12.5);
}

TEST_F(PurchaseLinesTest, TheArticleMustExistInTheLinesOwnWarehouse) {
    struct Case {
        const char* mag;
        const char* art;
        const char* missingIn;
    };
    for (const Case& c : {Case{"001", "", ""}, Case{"001", "A1", ""}, Case{"002", "A1", "ARTIKLI"}}) {
        SCOPED_TRACE(std::string(c.mag) + "/" + c.art);
        PRU.clear();
        PRU.MAGACIN = c.mag;
        PRU.ARTIKAL = c.art;
        expectLookup(*ACCESS_PRULKALK, 6, c.missingIn);
        if (*c.missingIn) {
            EXPECT_NE(lastText().find("PRU:ARTIKAL"), std::string::npos) << lastText();
        }
    }
}

TEST_F(PurchaseLinesTest, AHeaderGoesWithoutItsLinesAndAnArticleWithLinesStays) {
    ASSERT_EQ(addLine("r1"), LevelOk);
    ASSERT_EQ(RELATE_ULKALKUL->Open(), LevelOk);
    ULK.MAGACIN = "001";
    ULK.VRSTAKNJIZ = "U";
    ULK.BROJ = "00012";
    EXPECT_EQ(fetchedForChange(RELATE_ULKALKUL, ULK.PO_BROJU).Delete(false), LevelOk) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ULKALKUL"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRULKALK"), 1);
    RELATE_ULKALKUL->Close();
    ASSERT_EQ(RELATE_ARTIKLI->Open(), LevelOk);
    sink.clear();
    ART.SIFRAMAG = "001";
    ART.ARTIKAL = "A1";
    EXPECT_NE(fetchedForChange(RELATE_ARTIKLI, ART.PO_KONTU).Delete(false), LevelOk);
    EXPECT_NE(lastText().find("PRULKALK"), std::string::npos) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI"), 1);
    RELATE_ARTIKLI->Close();
}

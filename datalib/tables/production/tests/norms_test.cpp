// The norms against the second article declaration, on both engines: an
// article that is the material of a norm line or of an applied norm cannot
// be deleted through ZARTIKLI; a new code reaches the norm lines and is
// refused while an applied norm uses the article.
#include <gtest/gtest.h>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/production/norms.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouse 001 with material M1 used by one norm line of product P1.
class NormsTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_Normativ), static_cast<AccessRefBase*>(&ACCESS_NORMK)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(RELATE_ZARTIKLI->Open(), LevelOk);
        MAG.clear();
        MAG.SIFRA = "001";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        for (const char* code : {"M1", "P1"}) {
            ART.clear();
            ART.SIFRAMAG = "001";
            ART.ARTIKAL = code;
            ART.BARCODE = code;
            ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
        }
        NOR.clear();
        NOR.SIFRAMAG = "001";
        NOR.ARTIKAL = "P1";
        NOR.NORMAG = "001";
        NOR.NORART = "M1";
        ASSERT_EQ(ACCESS_Normativ->Insert(), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        RELATE_ZARTIKLI->Close();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_Normativ), static_cast<AccessRefBase*>(&ACCESS_NORMK)})
            (*a)->Close();
        TablesTest::TearDown();
    }
    void readMaterial() {
        ZAR.clear();
        ZAR.SIFRAMAG = "001";
        ZAR.ARTIKAL = "M1";
        ASSERT_EQ(ACCESS_ZARTIKLI->Fetch(ZAR.PO_KONTU), LevelOk);
        RELATE_ZARTIKLI->Save();
    }
};

}  // namespace

TEST_F(NormsTest, AMaterialOfANormLineIsKeptAndANewCodeReachesTheLine) {
    readMaterial();
    EXPECT_NE(RELATE_ZARTIKLI->Delete(false), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI WHERE ARTIKAL = 'M1'"), 1);

    readMaterial();
    ZAR.ARTIKAL = "M2";
    EXPECT_EQ(RELATE_ZARTIKLI->Update(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NORMATIV WHERE NORART = 'M2'"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NORMATIV WHERE NORART = 'M1'"), 0);
}

TEST_F(NormsTest, AnAppliedNormKeepsTheMaterialsCode) {
    NORK.clear();
    NORK.SIFRAMAG = "001";
    NORK.ARTIKAL = "P1";
    NORK.NALOG = "1";
    NORK.NORMAG = "001";
    NORK.NORART = "M1";
    ASSERT_EQ(ACCESS_NORMK->Insert(), LevelOk);
    readMaterial();
    ZAR.ARTIKAL = "M2";
    EXPECT_NE(RELATE_ZARTIKLI->Update(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI WHERE ARTIKAL = 'M1'"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NORMATIV WHERE NORART = 'M1'"), 1);
}

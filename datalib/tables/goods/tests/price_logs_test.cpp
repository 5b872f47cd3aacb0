// The price-list copies, the price-change logs and the article information
// on both engines: their keys, the log's time and discriminator texts, and
// a table made on first open.
#include <gtest/gtest.h>

#include "datalib/tables/goods/goods_tables.h"
#include "platform/db/registry.h"
#include "platform/rt/date.h"
#include "platform/rt/shared_globals.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

class PriceLogTest : public dh::testing::TablesTest {};

}  // namespace

TEST(PriceLogTexts, TimeSortsAsTextAndTheDiscriminatorRunsItsPartsTogether) {
    const long day = dh::rt::date(3, 7, 2025);
    const long clock = dh::rt::makeClock(9, 5, 4, 12);
    EXPECT_EQ(dh::goods::PriceLogTime(day, clock), "2025/03/07 09:05:04");
    const std::string recno = dh::goods::PriceLogRecno("pera  ", day, clock, 7);
    EXPECT_EQ(recno, "pera" + std::to_string(day) + std::to_string(clock) + "007");  // 5 and 7 digits here
    EXPECT_EQ(recno.size(), 4u + 5u + 7u + 3u);
}

TEST_F(PriceLogTest, ACopyRowPerWarehouseArticleAndDayAndOneInformationRowPerArticle) {
    ASSERT_EQ(ACCESS_RCENBAK->Open(), LevelOk);  // made on first open
    RCEB.clear();
    RCEB.SIFRAMAG = "001";
    RCEB.ARTIKAL = "A1";
    RCEB.DATUM = 80000;
    RCEB.CENAVELIKO = 100;
    EXPECT_EQ(ACCESS_RCENBAK->Insert(), LevelOk);
    RCEB.CENAVELIKO = 120;
    EXPECT_NE(ACCESS_RCENBAK->TryInsert(), LevelOk);
    RCEB.DATUM = 80001;
    EXPECT_EQ(ACCESS_RCENBAK->Insert(), LevelOk);
    ACCESS_RCENBAK->Close();

    ASSERT_EQ(ACCESS_ARTINFO->Open(), LevelOk);
    AI.clear();
    AI.ARTIKAL = "A1";
    AI.NAPOMENA = "napomena";
    EXPECT_EQ(ACCESS_ARTINFO->Insert(), LevelOk);
    AI.NAPOMENA = "druga";
    EXPECT_NE(ACCESS_ARTINFO->TryInsert(), LevelOk);
    AI.clear();
    AI.ARTIKAL = "A1";
    ASSERT_EQ(ACCESS_ARTINFO->Fetch(AI.PO_ARTIKLU), LevelOk);
    EXPECT_EQ(AI.NAPOMENA.clipped(), "napomena");
    EXPECT_TRUE(AI.PHOTO.bytes().empty());
    ACCESS_ARTINFO->Close();
}

TEST_F(PriceLogTest, AChangeIsLoggedUnderTheUserAndTheSecondLogStaysEmpty) {
    GLO_NAME = "tester  ";
    EXPECT_EQ(dh::goods::LogPriceChange({"001", "A1", 100, 120, "PROMENA CENE", "M", "CENOVNIK"}), LevelOk);
    ASSERT_EQ(ACCESS_YCENELOG->Open(), LevelOk);
    YCE.clear();
    ACCESS_YCENELOG->Set(YCE.PO_ARTIKLU);
    ASSERT_EQ(ACCESS_YCENELOG->Next(), LevelOk);
    EXPECT_EQ(YCE.USERNAME.clipped(), "tester");
    EXPECT_EQ(YCE.RECNO.clipped().rfind("tester", 0), 0u);
    EXPECT_EQ(YCE.STARACENA, 100);
    EXPECT_EQ(YCE.NOVACENA, 120);
    EXPECT_NE(ACCESS_YCENELOG->Next(), LevelOk);
    ACCESS_YCENELOG->Close();
    ASSERT_EQ(ACCESS_YNCENLOG->Open(), LevelOk);
    EXPECT_EQ(ACCESS_YNCENLOG->Records(), 0);
    ACCESS_YNCENLOG->Close();
}

// The POPDV positions: the first opening of the pick list loads them from
// the template in the company database with their order numbers; a list that
// holds rows is never loaded again.
#include <gtest/gtest.h>

#include <string>

#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using vattest::inThread;

namespace {

void addPosition(const std::string& id, int redbr) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_POPDV);
        POPDV.clear();
        POPDV.ID = id;
        POPDV.NAZIV = "Pozicija " + id;
        POPDV.REDBR = static_cast<int16_t>(redbr);
        ASSERT_EQ(ACCESS_POPDV->Insert(), 0);
    });
}

}  // namespace

TEST_F(VatTest, FirstOpeningLoadsEveryTemplatePositionInOrderNumberOrder) {
    vattest::fillPositionTemplate();
    Script s;
    s.window("BrowsePOPDV", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "POPDV");
        EXPECT_TRUE(w.visible("&Select"));
        EXPECT_FALSE(w.visible("&Insert"));
        ASSERT_GE(w.rows().size(), 3u);
        EXPECT_EQ(w.cell(0, 0), "001");
        EXPECT_EQ(w.cell(1, 0), "002");
        EXPECT_EQ(w.cell(1, 1), popdvTemplate()[1].code);
        w.locate("67").press("&Select");
    });
    std::string chosen;
    EXPECT_EQ(driver.run([&] {
                  BrowsePOPDV();
                  chosen = POPDV.ID.clipped();
              },
                         s, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(chosen, "7.2");
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM POPDV"), 122);
    const auto polls = s.snapshots("PREUZMISABLONPOPDV");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().caption, "PREUZIMANJE POPDV...");
}

TEST_F(VatTest, ListWithoutPositionOneIsNotLoadedAgain) {
    vattest::fillPositionTemplate();
    addPosition("7.2", 67);
    Script s;
    s.window("BrowsePOPDV", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 1), "7.2");
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowsePOPDV, s, SelectRecord), RequestCancelled);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM POPDV"), 1);
}

TEST_F(VatTest, ClosingThePickListLeavesTheBufferAsItWas) {
    addPosition("1", 1);
    addPosition("2", 2);
    Script s;
    s.window("BrowsePOPDV", [](WindowView& w) { w.choose(1).press("&Close"); });
    std::string kept;
    EXPECT_EQ(driver.run([&] {
                  POPDV.ID = "caller";
                  BrowsePOPDV();
                  kept = POPDV.ID.clipped();
              },
                         s, SelectRecord),
              RequestCancelled);
    EXPECT_EQ(kept, "caller");
}

TEST_F(VatTest, EmptyTemplateLeavesAnEmptyList) {
    Script s;
    s.window("BrowsePOPDV", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowsePOPDV, s), RequestCompleted);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM POPDV"), 0);
}

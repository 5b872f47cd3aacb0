// Cost centres: the list, the form, the pick-list contract, the alias pair,
// the restrict rule of the postings and the printed list.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/master_fixture.h"

using namespace dh::ui;
using namespace mastertest;

namespace {
int yes(const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); }
}  // namespace

TEST_F(MasterTest, CostCentreCodeGetsSixDigitsAndOnlyTheNameChanges) {
    Script s;
    s.window("BrowseTRMesta", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "TROŠKOVNA MESTA");
         EXPECT_EQ(w.list().columns.at(0).header, "TM");
         w.press("&Insert");
     })
        .window("UpdateTRMesta", [](WindowView& w) { w.set("TM:", "7").set("NAZIV:", "Uprava").press("&OK"); })
        .window("BrowseTRMesta", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 0), "000007");
            w.press("&Change");
        })
        .window("UpdateTRMesta", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("TM:"));
            w.set("NAZIV:", "Uprava i prodaja").press("&OK");
        })
        .window("BrowseTRMesta", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 1), "Uprava i prodaja");
            w.press("&Close");
        });
    EXPECT_EQ(driver.run(BrowseTRMesta, s), RequestCompleted);
}

TEST_F(MasterTest, DuplicateCostCentreIsRefused) {
    addCostCentre("000012", "Magacin");
    Script s;
    s.window("BrowseTRMesta", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateTRMesta", [](WindowView& w) { w.set("TM:", "12").set("NAZIV:", "Drugi").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateTRMesta", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseTRMesta", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTRMesta, s);
    EXPECT_EQ(rows("TRMESTA"), 1);
}

TEST_F(MasterTest, CostCentreWithPostingsCannotBeDeleted) {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    addCostCentre("000001", "Uprava");
    addCostCentre("000002", "Prodaja");
    addPosting("100", "00001", "000001");
    Script s;
    s.window("BrowseTRMesta", [](WindowView& w) { w.choose(0).press("&Delete"); })
        .message(yes)
        .message("Referential Integrity Delete Error")
        .window("BrowseTRMesta", [](WindowView& w) { w.choose(1).press("&Delete"); })
        .message(yes)
        .window("BrowseTRMesta", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 0), "000001");
            w.press("&Close");
        });
    driver.run(BrowseTRMesta, s);
    EXPECT_EQ(rows("TRMESTA"), 1);
}

TEST_F(MasterTest, CostCentrePickListContract) {
    addCostCentre("000001", "Uprava");
    addCostCentre("000002", "Prodaja");
    Script close;
    close.window("BrowseTRMesta", [](WindowView& w) {
        EXPECT_TRUE(w.visible("&Select"));
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowseTRMesta, close, SelectRecord), RequestCancelled);
    std::string main, second;
    Script pick;
    pick.window("BrowseTMAlias", [](WindowView& w) { w.doubleClick(1); });
    EXPECT_EQ(driver.run([&] {
        TRM.TM = "000001";
        BrowseTMAlias();
        main = TRM.TM.clipped();
        second = TRM1.TM.clipped();
    }, pick, SelectRecord), RequestCompleted);
    EXPECT_EQ(main, "000001");  // the TRMESTA buffer stays as it was
    EXPECT_EQ(second, "000002");
}

TEST_F(MasterTest, ViewOnlyCostCentreListOpensNoForm) {
    addCostCentre("000001", "Uprava");
    Script s;
    s.window("BrowseTRMesta", [](WindowView& w) { w.press("&View"); })
        .window("BrowseTRMesta", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(BrowseTRMesta, s, ViewRecord), RequestCompleted);
    EXPECT_EQ(s.captions().size(), 2u);
}

TEST_F(MasterTest, CostCentresPrintInCodeOrder) {
    addCostCentre("000002", "Prodaja");
    addCostCentre("000001", "Uprava");
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(RTRMesta, s), RequestCompleted);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("TROŠKOVNA MESTA"), std::string::npos) << text;
    EXPECT_LT(text.find("000001"), text.find("000002")) << text;
    EXPECT_NE(text.find("Uprava"), std::string::npos);
}

TEST_F(MasterTest, CostCentreNamedOnlyByOtherRecordsCanBeDeleted) {
    addCostCentre("000001", "Uprava");
    inThread([] {
        RELATE_Posta->Open();
        POS.clear();
        POS.DELBR = "01-1/2024";
        POS.TM = "000001";
        EXPECT_EQ(ACCESS_Posta->Insert(), 0);
        RELATE_Posta->Close();
    });
    Script s;
    s.window("BrowseTRMesta", [](WindowView& w) { w.choose(0).press("&Delete"); })
        .message("Confirm Delete", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseTRMesta", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.press("&Close");
        });
    driver.run(BrowseTRMesta, s);
    EXPECT_EQ(rows("TRMESTA"), 0);
    EXPECT_EQ(rows("Posta"), 1);
}

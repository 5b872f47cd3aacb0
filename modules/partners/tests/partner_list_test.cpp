// The partner register list (BrowseNazivi) as register, pick list and view,
// its printed lists (IspisKomitenata, IspisKomitDet) and the payment orders
// (SpremiVirman1, SpremiVirman2).
#include "datalib/runtime/globals.h"
#include "datalib/tables/bank/accounts.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/payment_order.h"
#include "modules/partners/tests/partners_fixture.h"
#include "platform/rt/threads.h"

using dh::ui::Script;
using dh::ui::WindowView;
using partnertest::addPartner;

namespace {

class PartnerListTest : public PartnerTest {
protected:
    void addThree() {
        addPartner({"00012", "Markovic doo", "Ulica 1", "Novi Sad", "101234567890123", "08123456", "160-111-22",
                    "a@b.rs", "021/111"});
        addPartner({"00020", "Jovanović", "Ulica 2", "Beograd", "102222222", "08222222", "", "", ""});
        addPartner({"00005", "PARKING", "Ulica 3", "Beograd", "103333333", "08333333", "", "", ""});
    }
    // Runs the list with a request; `picked` gets the code in NAZ afterwards.
    int runList(Script& s, int request, std::string* picked = nullptr) {
        return driver.run(
            [picked] {
                BrowseNazivi();
                if (picked) *picked = NAZ.ANALITIKA.clipped();
            },
            s, request);
    }
    static std::vector<std::string> codes(const WindowView& w) {
        std::vector<std::string> out;
        for (const auto& r : w.rows()) out.push_back(r[0]);
        return out;
    }
};

const char* const kNeedRow[] = {"&ISPIS", "ISPIS &DETALJAN", "KOVERTA (c)", "&KOVERTA", "&VIRMAN", "VI&RMAN"};

}  // namespace

TEST_F(PartnerListTest, APickAnswersOneWithThePartnerOnADoubleClickAndTwoOnClose) {
    addThree();
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KOMITENTI");
        EXPECT_TRUE(w.visible("&Select"));
        EXPECT_EQ(codes(w), (std::vector<std::string>{"00020", "00012", "00005"}));  // by name
        w.doubleClick(1);
    });
    std::string picked;
    EXPECT_EQ(runList(s, dh::ui::SelectRecord, &picked), dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "00012");

    Script close;
    close.window("BrowseNazivi", [](WindowView& w) { w.close(); });
    EXPECT_EQ(runList(close, dh::ui::SelectRecord), dh::ui::RequestCancelled);
}

TEST_F(PartnerListTest, ViewModeRunsNothing) {
    addThree();
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Select"));
        w.press("&ISPIS").press("&VIRMAN");  // both answer cancelled at once
    });
    s.window("BrowseNazivi", [](WindowView& w) { w.key(dh::ui::key::Insert).close(); });
    runList(s, dh::ui::ViewRecord);
    EXPECT_TRUE(driver.reports.empty());
    EXPECT_EQ(partnertest::partners(), 3);
}

TEST_F(PartnerListTest, AnEmptyListDisablesWhatNeedsAPartner) {
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) {
        for (const char* b : kNeedRow) EXPECT_FALSE(w.enabled(b)) << b;
        EXPECT_TRUE(w.enabled("&UPIT"));
        w.close();
    });
    EXPECT_EQ(runList(s, dh::ui::NoRequest), dh::ui::RequestCompleted);
}

TEST_F(PartnerListTest, TheNameTabFiltersOnAnyPartAndTheCodeTabLocates) {
    addThree();
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) { w.locate("ark"); })
        .window("BrowseNazivi", [](WindowView& w) {
            EXPECT_EQ(codes(w), (std::vector<std::string>{"00012", "00005"}));
            w.tab(1).locate("12");
        })
        .window("BrowseNazivi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 0), "00012");
            w.locate("13");
        })
        .window("BrowseNazivi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 0), "00020");
            w.close();
        });
    runList(s, dh::ui::NoRequest);
}

TEST_F(PartnerListTest, ListPrintsTakeTheQueryOnceAndTheChosenOrder) {
    addThree();
    QUERYRESULT = "UPPER(NAZ:SEDISTE) = 'BEOGRAD'";
    Script s;
    s.window("SelectOrder", [](WindowView& w) { w.choose(2).press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(IspisKomitenata, s), dh::ui::RequestCompleted);
    std::string text = partnertest::reportText(driver.reports.back());
    EXPECT_EQ(text.find("Markovic"), std::string::npos) << text;
    // By town, then by name: Jovanović before PARKING.
    EXPECT_LT(text.find("Jovanović"), text.find("PARKING")) << text;
    EXPECT_NE(text.find("SPISAK KOMITENATA"), std::string::npos);
    EXPECT_EQ(QUERYRESULT.get().find_first_not_of(' '), std::string::npos);

    // The next print has no filter; the tax number shows 12 characters.
    Script all;
    all.window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(IspisKomitDet, all);
    text = partnertest::reportText(driver.reports.back());
    EXPECT_NE(text.find("Markovic"), std::string::npos) << text;
    EXPECT_NE(text.find("101234567890"), std::string::npos);
    EXPECT_EQ(text.find("1012345678901"), std::string::npos);
    EXPECT_NE(text.find("a@b.rs"), std::string::npos);
    EXPECT_EQ(driver.reports.back().pages.at(0).width, 297);
}

TEST_F(PartnerListTest, CancellingTheOrderOrTheTargetPrintsNothing) {
    addThree();
    Script s;
    s.window("SelectOrder", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(IspisKomitenata, s), dh::ui::RequestCancelled);
    Script t;
    t.window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(IspisKomitenata, t), dh::ui::RequestCancelled);
    EXPECT_TRUE(driver.reports.empty());
}

TEST_F(PartnerListTest, PaymentOrdersKeepPurposeAndReferenceButResetCodeAndAmount) {
    addThree();
    NAZIVFIRME = "Preduzeće sa vrlo dugim nazivom d.o.o. Novi Sad";
    partnertest::inThread([] {
        RELATE_RACUNI->Open();
        RAC.clear();
        RAC.RACUN = "205-0000000001-11";
        EXPECT_EQ(ACCESS_RACUNI->Insert(), 0);
        RELATE_RACUNI->Close();
    });
    Script first;
    first.window("BrowseNazivi", [](WindowView& w) { w.choose(1).press("&VIRMAN"); });  // Markovic doo
    first.window("SpremiVirman2", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "POPUNI VIRMAN");
        EXPECT_EQ(w.value("D1"), "Preduzeće sa vrlo dugim nazivo");  // 30 characters
        EXPECT_EQ(w.value("P1"), "Markovic doo");
        EXPECT_EQ(w.value("RP"), "160-111-22");
        EXPECT_EQ(w.value("SHPLA"), "221");
        w.set("RACUN", "205-0000000001-11").set("S1", "Uplata po računu 7").set("MODEL", "97").set("POZIV", "1234");
        w.set("SHPLA", "289").set("RSD", "1234.5").press("&OK");
    });
    first.window("BrowseNazivi", [](WindowView& w) { w.close(); });
    driver.run(BrowseNazivi, first);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = partnertest::reportText(driver.reports.back());
    for (const char* want : {"NALOG ZA PRENOS", "Uplata po računu 7", "205-0000000001-11", "289", "1,234.50", "1234"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;

    // The second order, to a partner without an account, on pre-printed paper.
    Script second;
    second.window("BrowseNazivi", [](WindowView& w) { w.choose(0).press("VI&RMAN"); });  // Jovanović
    second.window("SpremiVirman1", [](WindowView& w) {
        EXPECT_EQ(w.value("S1"), "Uplata po računu 7");
        EXPECT_EQ(w.value("MODEL"), "97");
        EXPECT_EQ(w.value("POZIV"), "1234");
        EXPECT_EQ(w.value("RP"), "");
        EXPECT_EQ(w.value("SHPLA"), "221");
        w.press("&OK");
    });
    second.window("BrowseNazivi", [](WindowView& w) { w.close(); });
    driver.run(BrowseNazivi, second);
    ASSERT_EQ(driver.reports.size(), 2u);
    const auto& page = driver.reports.back().pages.at(0);
    EXPECT_NEAR(page.width, 209.55, 0.01);
    EXPECT_NEAR(page.height, 101.6, 0.01);
    const std::string text2 = partnertest::reportText(driver.reports.back());
    EXPECT_EQ(text2.find("NALOG ZA PRENOS"), std::string::npos);  // values only
    EXPECT_EQ(text2.find("0,00"), std::string::npos);              // amount 0 prints nothing
    EXPECT_NE(text2.find("Jovanović"), std::string::npos);
}

TEST_F(PartnerListTest, CancelledPaymentOrderPrintsNothing) {
    addThree();
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) { w.press("&VIRMAN"); })
        .window("SpremiVirman2", [](WindowView& w) { w.press("&Cancel"); })
        .window("BrowseNazivi", [](WindowView& w) { w.close(); });
    driver.run(BrowseNazivi, s);
    EXPECT_TRUE(driver.reports.empty());
}

TEST_F(PartnerListTest, TheListsQueryGoesToItsPrintsAndTheDetailedChoiceIsAsked) {
    addThree();
    Script s;
    s.window("BrowseNazivi", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("SEDISTE", "BEOGRAD").press("&OK"); })
        .window("BrowseNazivi", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.press("&ISPIS");
        })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseNazivi", [](WindowView& w) { w.press("ISPIS &DETALJAN"); })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text, "IZBOR ISPISA.");
            EXPECT_EQ(m.title, "DETALJAN ISPIS KOMITENATA");
            return 1;  // KUPCI-DOBAVLJACI
        })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseNazivi", [](WindowView& w) { w.close(); });
    runList(s, dh::ui::NoRequest);
    ASSERT_EQ(driver.reports.size(), 2u);
    for (const auto& d : driver.reports) {
        const std::string text = partnertest::reportText(d);
        EXPECT_EQ(text.find("Markovic"), std::string::npos) << text;
        EXPECT_NE(text.find("PARKING"), std::string::npos) << text;
    }
    EXPECT_EQ(driver.reports[1].pages.at(0).width, 297);  // the detailed list
}

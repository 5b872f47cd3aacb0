// The VAT categories and exemption reasons: the list loads the standard list
// from its template when it needs it (an empty list, or reasons without
// "PDV-RS-24-1"), the load button adds only the codes the company lacks and
// keeps its own rows and texts, the form's modes, and the pick.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/testing/testdb.h"

using namespace dh::ui;
using vattest::inThread;

namespace {

class CodeListsTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        CONVER = "";  // the templates need no second server
        inThread([] { fillVatTemplates(); });
    }
    void addReason(const std::string& kod, const std::string& opis) {
        execSql("INSERT INTO PDVI (KOD, OPIS) VALUES (?, ?)", {kod, opis});
    }
    void addCategory(const std::string& sifra, const std::string& naziv) {
        execSql("INSERT INTO PDVK (SIFRA, NAZIV) VALUES (?, ?)", {sifra, naziv});
    }
    void makeTables() {
        inThread([] {
            dh::db::OpenTables open(ACCESS_PDVI, ACCESS_PDVK);
            open.MakeUsable();
        });
    }
};

}  // namespace

TEST_F(CodeListsTest, OpeningTheEmptyReasonsListLoadsTheWholeTemplateAndShowsIt) {
    Script s;
    s.window("BrowsePDVI", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PDV Oslobodjenje");
        ASSERT_EQ(w.rows().size(), exemptionTemplate().size());
        EXPECT_EQ(w.cell(0, 0), "PDV-RS-11-1-1");
        EXPECT_TRUE(w.visible("&PREUZMI IZ ŠABLONA"));
        EXPECT_TRUE(w.visible("&Insert"));
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowsePDVI, s), RequestCompleted);
    const auto polls = s.snapshots("PREUZMISABLONPDVI");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().caption, "PREUZIMANJE KODOVA PDV IZUZETAKA...");
}

TEST_F(CodeListsTest, ReasonsWithoutTheStandardCodeGetTheMissingCodesAndKeepTheirOwn) {
    makeTables();
    addReason("PDV-RS-33", "Naš tekst");
    addReason("NAS-1", "Samo kod nas");
    Script s;
    s.window("BrowsePDVI", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowsePDVI, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVI"), static_cast<double>(exemptionTemplate().size() + 1));
    EXPECT_EQ(scalarSql("SELECT OPIS FROM PDVI WHERE KOD = 'PDV-RS-33'"), "Naš tekst");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM PDVI WHERE KOD = 'NAS-1'"), "Samo kod nas");
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVI WHERE KOD = 'PDV-RS-24-1'"), 1);
}

TEST_F(CodeListsTest, ACategoryListWithOneRowIsLoadedOnlyByTheButtonAndOnlyOnce) {
    makeTables();
    addCategory("S", "Naša standardna");
    Script s;
    s.window("BrowsePDVK", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PDV Kategorije");
        ASSERT_EQ(w.rows().size(), 1u);
        w.press("PREUZMI IZ ŠABLONA");
    });
    s.window("BrowsePDVK", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), categoryTemplate().size());
        w.press("PREUZMI IZ ŠABLONA");
    });
    s.window("BrowsePDVK", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), categoryTemplate().size());
        w.press("&Close");
    });
    driver.run(BrowsePDVK, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVK"), static_cast<double>(categoryTemplate().size()));
    EXPECT_EQ(scalarSql("SELECT NAZIV FROM PDVK WHERE SIFRA = 'S'"), "Naša standardna");
    const auto polls = s.snapshots("PREUZMISABLONPDVK");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().caption, "PREUZIMANJE PDV KATEGORIJA...");
}

TEST_F(CodeListsTest, PickingAReasonLeavesItInTheBuffer) {
    Script s;
    s.window("BrowsePDVI", [](WindowView& w) {
        EXPECT_TRUE(w.visible("&Select"));
        w.locate("PDV-RS-25").press("&Select");
    });
    std::string chosen;
    EXPECT_EQ(driver.run(
                  [&] {
                      BrowsePDVI();
                      chosen = PI.KOD.clipped();
                  },
                  s, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(chosen, "PDV-RS-25-1");
}

TEST_F(CodeListsTest, TheFormAddsARowAndRefusesADuplicateCode) {
    Script s;
    s.window("BrowsePDVK", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdatePDVK", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Record Will Be Added");
        w.set("SIFRA:", "X1").set("NAZIV:", "Naša kategorija").press("&OK");
    });
    s.window("BrowsePDVK", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdatePDVK", [](WindowView& w) { w.set("SIFRA:", "x1").set("NAZIV:", "Druga").press("&OK"); });
    s.message([](const dh::rt::Message&) { return 0; });
    s.window("UpdatePDVK", [](WindowView& w) {
        EXPECT_EQ(w.value("SIFRA:"), "x1") << "the form stays open with what was typed";
        w.press("&Cancel");
    });
    s.message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes));
    s.window("BrowsePDVK", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowsePDVK, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVK WHERE UPPER(SIFRA) = 'X1'"), 1);
    EXPECT_EQ(scalarSql("SELECT NAZIV FROM PDVK WHERE SIFRA = 'X1'"), "Naša kategorija");
}

TEST_F(CodeListsTest, InViewModeTheReasonsFormLeavesOnlyItsTextOpenAndTheCategoriesFormNeither) {
    Script s;
    s.window("BrowsePDVI", [](WindowView& w) { w.choose(0).press("&View"); });
    s.window("UpdatePDVI", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "View Record");
        EXPECT_TRUE(w.readOnly("KOD:"));
        EXPECT_FALSE(w.readOnly("OPIS:"));
        w.set("OPIS:", "promenjeno").press("&OK");
    });
    s.window("BrowsePDVI", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowsePDVI, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVI WHERE OPIS = 'promenjeno'"), 0) << "view saves nothing";
    Script k;
    k.window("BrowsePDVK", [](WindowView& w) { w.choose(0).press("&View"); });
    k.window("UpdatePDVK", [](WindowView& w) {
        EXPECT_TRUE(w.readOnly("SIFRA:"));
        EXPECT_TRUE(w.readOnly("NAZIV:"));
        w.press("&OK");
    });
    k.window("BrowsePDVK", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowsePDVK, k);
}

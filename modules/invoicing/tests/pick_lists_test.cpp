// The article and warehouse pick lists and the warehouse's article list:
// only the chosen warehouse's articles, services in green, a name found
// anywhere in it, the choice left in the list's own buffer, a list opened
// for viewing that opens nothing, and the printed list without advance
// articles with its prices with VAT.
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class PickListsTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        for (const billtest::Article& a : std::vector<billtest::Article>{
                 {"001", "A01", "JOGURT", "020", 100},
                 {"001", "%01", "PREVOZ", "020", 50},
                 {"001", "B02", "MLEKO 1L", "020", 80},
                 {"001", "C03", "SVEZE MLEKO", "010", 90},
                 {"001", "D04", "AVANS 2024", "020", 10},
                 {"001", "D05", "PRIMLJENI AVANS", "020", 10},
                 {"001", "D06", "AVAN", "020", 10},
                 {"002", "X01", "MLEKO DRUGO", "020", 70},
             })
            billtest::addArticle(a);
    }
    // Runs `list` after putting the warehouse into the MAGACINI buffer.
    int runForWarehouse(const char* mag, Script& s, int request, const dh::ui::Procedure& list = bb::IzaberiArtikal) {
        return driver.run(
            [&] {
                dh::db::OpenTables open(ACCESS_MAGACINI);
                MAG.SIFRA = mag;
                ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
                list();
            },
            s, request);
    }
};

TEST_F(PickListsTest, TheArticleListShowsTheWarehousesArticlesWithServicesGreen) {
    std::string picked;
    Script s;
    s.window("IzaberiArtikal", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ARTIKLI");
        EXPECT_EQ(w.value("MAG:NAZIV"), "Veleprodaja");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 7u);
        for (const auto& r : rows) EXPECT_NE(r[0], "X01");
        EXPECT_EQ(rows[0][0], "%01");
        EXPECT_EQ(w.colors(0).text, 128L << 8);
        EXPECT_EQ(w.colors(0).selectedBack, 128L << 8);
        EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
        w.tab(1).locate("MLEKO");
    })
        .window("IzaberiArtikal", [](WindowView& w) {
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 2u);  // MLEKO 1L and SVEZE MLEKO, not the other warehouse's
            w.choose(1).press("&Select");
        });
    EXPECT_EQ(runForWarehouse("001", s, dh::ui::SelectRecord), dh::ui::RequestCompleted);
    Script c;
    c.window("IzaberiArtikal", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_MAGACINI);
        MAG.clear();
        MAG.SIFRA = "005";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), 0);
    });
    EXPECT_EQ(runForWarehouse("005", c, dh::ui::SelectRecord), dh::ui::RequestCancelled);
}

// The pick leaves the article in the ARTIKLI buffer.
TEST_F(PickListsTest, APickLeavesTheArticleInItsBuffer) {
    std::string picked;
    Script s;
    s.window("IzaberiArtikal", [](WindowView& w) { w.choose(2).press("&Select"); });
    driver.run(
        [&] {
            dh::db::OpenTables open(ACCESS_MAGACINI);
            MAG.SIFRA = "001";
            bb::IzaberiArtikal();
            picked = ART.SIFRAMAG.clipped() + "/" + ART.ARTIKAL.clipped();
        },
        s, dh::ui::SelectRecord);
    EXPECT_EQ(picked, "001/B02");
}

// Opened for viewing, the list opens neither the article form nor the print.
TEST_F(PickListsTest, AnArticleListOpenedForViewingOpensNothing) {
    int formCalls = 0;
    dh::partnerbook::ReplaceExported("UpdateArtikliROB", [&] { ++formCalls; });
    Script s;
    s.window("IzaberiArtikal", [](WindowView& w) { w.press("&View"); })
        .window("IzaberiArtikal", [](WindowView& w) { w.press("&ISPIS"); })
        .window("IzaberiArtikal", [](WindowView& w) { w.close(); });
    EXPECT_EQ(runForWarehouse("001", s, dh::ui::ViewRecord), dh::ui::RequestCompleted);
    dh::partnerbook::ReplaceExported("UpdateArtikliROB", {});
    EXPECT_EQ(formCalls, 0);
    EXPECT_TRUE(driver.reports.empty());
}

// The second files: the charge's articles of FAK:SIFRAMAGP (none for a blank
// warehouse) and every warehouse; a pick leaves ARTIKLI and MAGACINI alone.
TEST_F(PickListsTest, TheChargeListsWorkOnTheSecondFiles) {
    std::string left;
    Script s;
    s.window("SelectZArtikal", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI ARTIKAL");
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 0), "X01");
        w.press("&Select");
    });
    driver.run(
        [&] {
            ART.ARTIKAL = "A01";
            FAK.SIFRAMAGP = "002";
            bb::SelectZArtikal();
            left = ZAR.ARTIKAL.clipped() + " " + ART.ARTIKAL.clipped();
        },
        s, dh::ui::SelectRecord);
    EXPECT_EQ(left, "X01 A01");
    Script blank;
    blank.window("SelectZArtikal", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    EXPECT_EQ(driver.run(bb::SelectZArtikal, blank, dh::ui::SelectRecord), dh::ui::RequestCancelled);

    Script m;
    m.window("SelectZMAG", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI MAGACIN");
        ASSERT_EQ(w.rows().size(), 4u);
        w.choose(1).press("&Select");
    });
    driver.run(
        [&] {
            MAG.SIFRA = "001";
            bb::SelectZMAG();
            left = ZMA.SIFRA.clipped() + " " + MAG.SIFRA.clipped();
        },
        m, dh::ui::SelectRecord);
    EXPECT_EQ(left, "002 001");
}

// Each order of the charge's article list searches its own column and keeps
// to the charge warehouse.
TEST_F(PickListsTest, TheChargeArticleListSearchesByCodeNameAndBarcode) {
    billtest::addArticle({"002", "X02", "AJVAR", "020", 70, "8600001"});
    struct Case {
        int tab;
        const char* typed;
        const char* found;
    };
    const std::vector<Case> cases = {{0, "X02", "X02"}, {1, "M", "X01"}, {2, "86", "X02"}};
    Script s;
    for (size_t i = 0; i <= cases.size(); ++i)
        s.window("SelectZArtikal", [&, i](WindowView& w) {
            if (i > 0) {
                const Case& c = cases[i - 1];
                EXPECT_EQ(w.cell(w.selected(), 0), c.found) << c.tab;
                for (const auto& row : w.rows()) EXPECT_NE(row[0], "A01") << "another warehouse's article";
            }
            if (i < cases.size())
                w.tab(cases[i].tab).locate(cases[i].typed);
            else
                w.close();
        });
    driver.run(
        [] {
            FAK.SIFRAMAGP = "002";
            bb::SelectZArtikal();
        },
        s, dh::ui::SelectRecord);
}

// The printed list: the warehouse's articles without any whose name holds
// AVANS, the price with VAT beside the price; cancelling the target prints
// nothing.
TEST_F(PickListsTest, TheWarehouseArticleListLeavesOutAdvances) {
    Script s;
    s.window("IzaberiArtikal", [](WindowView& w) { w.press("&ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("IzaberiArtikal", [](WindowView& w) { w.close(); });
    runForWarehouse("001", s, dh::ui::SelectRecord);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = dh::testing::reportText(driver.reports[0]);
    for (const char* shown : {"SPISAK ARTIKALA", "MAGACIN:", "Veleprodaja", "JOGURT", "AVAN\n", "120.00", "99.00",
                              "CENA SA PDVom", "Strana   1"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* left : {"AVANS 2024", "PRIMLJENI AVANS", "MLEKO DRUGO"})
        EXPECT_EQ(text.find(left), std::string::npos) << left;

    Script cancel;
    cancel.window("ReportTargetSelector", [](WindowView& w) { w.cancel(); });
    runForWarehouse("001", cancel, dh::ui::NoRequest, bb::IspisArtikalaMagacina);
    EXPECT_EQ(driver.reports.size(), 1u);
}

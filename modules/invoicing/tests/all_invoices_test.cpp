// The all-invoices list over every warehouse: the period of invoice type 0,
// totals over every listed invoice, state colours and icons; its printed
// list of every warehouse without the cancelled invoices and with the query
// used once; the icon legend; and the lines view with its per-line base and
// gross amounts and the payable total left in the buffer.
#include <sstream>

#include "modules/invoicing/billbook.h"
#include "modules/invoicing/lists/all_invoices.h"
#include "modules/invoicing/tests/invoice_fixture.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
using invtest::day;
namespace bb = dh::billbook;

class AllInvoicesTest : public InvoiceWindowsTest {
protected:
    void SetUp() override {
        InvoiceWindowsTest::SetUp();
        ODDATUMA = day(1, 3);
        DODATUMA = day(31, 3);
        invtest::addInvoice({.broj = "00001", .datum = day(1, 3), .proknjizeno = 0, .iznos = 100, .osn2 = 80,
                             .pdv2 = 16, .ukrabat = 4, .zanaplatu = 96});
        invtest::addInvoice({.broj = "00002", .datum = day(31, 3), .iznos = 200, .osn1 = 150, .pdv1 = 15,
                             .zanaplatu = 165});
        invtest::addInvoice({.broj = "00003", .datum = day(29, 2), .iznos = 1000});
        invtest::addInvoice({.broj = "00004", .datum = day(15, 3), .copy = 1, .stornoIzjava = day(16, 3), .iznos = 300,
                             .zanaplatu = 300});
        invtest::addInvoice({.broj = "00005", .datum = day(16, 3), .stornoRef = "4-001-2024", .iznos = -300,
                             .zanaplatu = -300});
        invtest::addInvoice({.broj = "00006", .datum = day(15, 3), .iznos = 1000, .finvoicetype = 1});
        invtest::addInvoice({.broj = "00007", .datum = day(15, 3), .mag = "002", .kind = "A", .iznos = 50,
                             .zanaplatu = 40});
    }
};

TEST_F(AllInvoicesTest, ListsEveryWarehouseOfThePeriodWithTotalsColoursAndIcons) {
    constexpr long red = 255, blue = 255L << 16, plain = dh::ui::kDefaultColor;
    const struct {
        const char *mag, *broj;
        long color;
        const char* icon;
    } expected[] = {
        {"001", "00001", red, ""},
        {"001", "00002", plain, "~BRuleOk.ico"},
        {"001", "00004", blue, "~checkon7.ico"},
        {"001", "00005", blue, "~checkondimX.ico"},
        {"002", "00007", plain, "~BRuleOk.ico"},
    };
    Script s;
    s.window("SpisakSveFakture", [&](WindowView& w) {
        EXPECT_EQ(w.caption(), "SPISAK FAKTURA");
        const auto& list = w.list();
        EXPECT_EQ(list.columns[0].header, "MAG.");
        EXPECT_EQ(list.columns[2].header, "Kto");
        EXPECT_EQ(list.columns[14].header, "VAL");
        ASSERT_EQ(list.rows.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list.rows[i].cells[0], expected[i].mag);
            EXPECT_EQ(list.rows[i].cells[1], expected[i].broj);
            EXPECT_EQ(list.rows[i].colors.text, expected[i].color);
            EXPECT_EQ(list.rows[i].icons[15], expected[i].icon);
        }
        EXPECT_EQ(w.value("BROJFAKTURA"), "5");
        EXPECT_EQ(w.value("PDV8"), "15.00");
        EXPECT_EQ(w.value("PDV18"), "16.00");
        EXPECT_EQ(w.value("UKRABAT"), "4.00");
        EXPECT_EQ(w.value("UKUPNO"), "350.00");
        EXPECT_TRUE(w.visible("&View"));
        EXPECT_FALSE(w.visible("&Change"));
        EXPECT_FALSE(w.visible("&Delete"));
        w.choose(0).press("&ISPIS");
    })
        .message("FAKTURA NIJE PROKNJIŽENA !")
        .window("SpisakSveFakture", [](WindowView& w) { w.set("od", "01/02/24"); })
        .window("SpisakSveFakture", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 6u) << "29 February joins the period";
            w.set("do", "");
        })
        .window("SpisakSveFakture", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty()) << "a period ending at 0 lists nothing";
            EXPECT_EQ(w.value("BROJFAKTURA"), "0");
            EXPECT_FALSE(w.enabled("ISPIS &SPISKA FAKTURA"));
            w.close();
        });
    EXPECT_EQ(driver.run(bb::SpisakSveFakture, s), dh::ui::RequestCompleted);
}

// "&View" opens the invoice form for viewing; opened for viewing itself,
// the list opens no form.
TEST_F(AllInvoicesTest, ViewOpensTheInvoiceFormForViewing) {
    Script s;
    s.window("SpisakSveFakture", [](WindowView& w) { w.choose(1).press("&View"); })
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_EQ(w.value("FAK:BROJ"), "00002");
            w.press("&OK");
        })
        .window("SpisakSveFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::SpisakSveFakture, s);
    Script v;
    v.window("SpisakSveFakture", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert"));
        w.choose(1).press("&View");
    })
        .window("SpisakSveFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::SpisakSveFakture, v, dh::ui::ViewRecord);
    for (const auto& caption : v.captions()) EXPECT_NE(caption, "View Record");
}

// The list of every warehouse prints the period without the cancelled
// invoice, with the warehouse column; a query handed over narrows one run.
TEST_F(AllInvoicesTest, ThePrintedListCoversEveryWarehouseAndUsesTheQueryOnce) {
    Script s;
    s.window("SpisakSveFakture", [](WindowView& w) { w.press("ISPIS &SPISKA FAKTURA"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("SpisakSveFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::SpisakSveFakture, s);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = dh::testing::reportText(driver.reports[0]);
    for (const char* shown : {"SPISAK FAKTURA U PERIODU OD", " 1.03.2024", "31.03.2024", "MAG.", "Kto.", "00001",
                              "00002", "00005", "00007", "Ukupno faktura:"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* left : {"MAGACIN:", "00003", "00004", "00006"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;

    QUERYRESULT = "FAK:MAGACIN = '002'";
    Script q;
    q.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(bb::IspisSpiskaSFaktura, q);
    ASSERT_EQ(driver.reports.size(), 2u);
    const std::string narrowed = dh::testing::reportText(driver.reports[1]);
    EXPECT_EQ(narrowed.find("00001"), std::string::npos) << narrowed;
    EXPECT_NE(narrowed.find("00007"), std::string::npos) << narrowed;
    EXPECT_TRUE(QUERYRESULT.blank());
}

// The legend shows the four icons with their meanings; closing it answers
// 1, or 2 when it was opened to select.
TEST_F(AllInvoicesTest, TheLegendExplainsTheFourIcons) {
    for (auto [request, answer] : {std::pair{dh::ui::NoRequest, dh::ui::RequestCompleted},
                                   std::pair{dh::ui::SelectRecord, dh::ui::RequestCancelled}}) {
        Script s;
        s.window("ObjasnjenjeIkonaFaktura", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "OZNAKE UZ FAKTURE");
            EXPECT_EQ(w.value("ICON2"), "Checkon7.ico");
            std::vector<std::string> prompts;
            for (const auto& c : w.model().controls)
                if (c.kind == dh::ui::ControlKind::Prompt) prompts.push_back(c.text);
            EXPECT_EQ(prompts, (std::vector<std::string>{"PROKNJIŽENA FAKTURA",
                                                         "STORNIRANA FAKTURA I URADJENA STORNO FAKTURA",
                                                         "STORNIRANA FAKTURA I NIJE URADJENA STORNO FAKTURE",
                                                         "STORNO FAKTURE"}));
            w.press("&IZLAZ");
        });
        EXPECT_EQ(driver.run(bb::ObjasnjenjeIkonaFaktura, s, request), answer);
    }
}

// A line at 20 % of 100.00 with 10.00 discount shows base 90.00 and gross
// 108.00; the payable total uses the stored VAT and is left in the buffer,
// 0 for an invoice without lines.
TEST_F(AllInvoicesTest, TheLinesViewShowsBaseGrossAndThePayableTotal) {
    billtest::addArticle({.mag = "001", .code = "A01", .name = "Artikal A01"});
    invtest::addLine({.broj = "00002", .rbr = "1", .artikal = "A01", .kolicina = 1, .cena = 100, .iznos = 100,
                      .rabat = 10, .stopa = 20, .porez = 17.5});
    for (auto [broj, payable] : {std::pair{"00002", 107.5}, std::pair{"00001", 0.0}}) {
        SCOPED_TRACE(broj);
        double left = -1;
        Script s;
        s.window("VidiStavkeFakture", [&](WindowView& w) {
            if (payable != 0) {
                const auto row = w.rows()[0];
                EXPECT_EQ(row[8], "90.00");
                EXPECT_EQ(row[9], "20.00");
                EXPECT_EQ(row[11], "108.00");
                EXPECT_EQ(w.value("UKUPNO"), "108.00");
            }
            EXPECT_EQ(w.value("ZANAPLATU"), payable != 0 ? "107.50" : "0.00");
            w.close();
        });
        driver.run(invtest::onInvoice(broj, [&] {
            bb::VidiStavkeFakture();
            left = FAK.IZNOS_ZA_NAP;
        }),
                   s);
        EXPECT_DOUBLE_EQ(left, payable);
    }
}

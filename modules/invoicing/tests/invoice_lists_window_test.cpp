// The invoice lists window and the printed list of invoices: the period of
// invoice type 0 with both ends, every kind of the warehouse, the totals,
// colours and icons, the print refusal, the lines view, the group print in a
// thread of its own, and the printed list with its filters, query, sums and
// closing line.
#include <condition_variable>
#include <mutex>
#include <sstream>

#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/invoice_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
using invtest::day;
using invtest::Invoice;
namespace bb = dh::billbook;

namespace {

// The texts printed on the line of "Ukupno faktura:", left to right (the
// report text lists one item per line: "T x y text").
std::vector<std::string> closingLine(const std::string& text) {
    struct Item {
        std::string y, text;
    };
    std::vector<Item> items;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string kind, x, y;
        if (!(l >> kind >> x >> y) || kind != "T") continue;
        std::string rest;
        std::getline(l, rest);
        items.push_back({y, dh::rt::trim(rest)});
    }
    std::string y;
    for (const Item& i : items)
        if (i.text == "Ukupno faktura:") y = i.y;
    std::vector<std::string> out;
    for (const Item& i : items)
        if (i.y == y) out.push_back(i.text);
    return out;
}

}  // namespace

class InvoiceListsWindowTest : public InvoiceWindowsTest {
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
        invtest::addInvoice({.broj = "00004", .datum = day(1, 4), .iznos = 1000});
        invtest::addInvoice({.broj = "00005", .datum = day(15, 3), .copy = 1, .iznos = 300, .zanaplatu = 300});
        invtest::addInvoice({.broj = "00006", .datum = day(15, 3), .iznos = 1000, .finvoicetype = 1});
        invtest::addInvoice({.broj = "00007", .datum = day(15, 3), .kind = "A", .iznos = 50, .zanaplatu = 0});
        invtest::addInvoice({.broj = "00008", .datum = day(15, 3), .mag = "002", .iznos = 1000});
    }
};

TEST_F(InvoiceListsWindowTest, ListsThePeriodOfEveryKindWithTotalsColoursAndIcons) {
    Script s;
    s.window("SpiskoviFaktura", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "SPISAK FAKTURA");
        const auto& rows = w.list().rows;
        ASSERT_EQ(rows.size(), 4u);
        // Key order: kind "A" before "F".
        EXPECT_EQ(rows[0].cells[0], "00007");
        EXPECT_EQ(rows[1].cells[0], "00001");
        EXPECT_EQ(rows[2].cells[0], "00002");
        EXPECT_EQ(rows[3].cells[0], "00005");
        EXPECT_EQ(rows[1].colors.text, 255);
        EXPECT_EQ(rows[1].icons[14], "");
        EXPECT_EQ(rows[2].colors.text, dh::ui::kDefaultColor);
        EXPECT_EQ(rows[2].icons[14], "~BRuleOk.ico");
        EXPECT_EQ(rows[3].colors.text, 255L << 16);
        EXPECT_EQ(rows[3].icons[14], "~checkondim.ico");
        EXPECT_EQ(w.value("BROJFAKTURA"), "4");
        EXPECT_EQ(w.value("PDV8"), "15.00");
        EXPECT_EQ(w.value("PDV18"), "16.00");
        EXPECT_EQ(w.value("UKRABAT"), "4.00");
        EXPECT_EQ(w.value("UKUPNO"), "650.00");
        w.choose(1).press("&ISPIS");
    })
        .message("FAKTURA NIJE PROKNJIŽENA !")
        .window("SpiskoviFaktura", [](WindowView& w) { w.set("do", "01/04/24"); })
        .window("SpiskoviFaktura", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 5u) << "the period reaches 1 April";
            w.set("MAG:SIFRA", "002 Magacin 2");
        })
        .window("SpiskoviFaktura", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.rows()[0][0], "00008");
            w.close();
        });
    EXPECT_EQ(driver.run(bb::SpiskoviFaktura, s), dh::ui::RequestCompleted);
}

TEST_F(InvoiceListsWindowTest, TheGroupPrintRunsInAThreadOfItsOwn) {
    std::mutex m;
    std::condition_variable cv;
    int runs = 0;
    std::string warehouse;
    int thread = 0;
    dh::partnerbook::ReplaceExported("IZBORISPISAGRUPEFAKTURA", [&] {
        std::lock_guard lock(m);
        warehouse = bb::GroupPrintWarehouse.clip();
        thread = dh::rt::threadNumber();
        ++runs;
        cv.notify_all();
    });
    int windowThread = 0;
    Script s;
    s.window("SpiskoviFaktura", [&](WindowView& w) {
        windowThread = w.model().thread;
        w.choose(0).press("ISPIS &GRUPE FAKTURA");
    }).window("SpiskoviFaktura", [](WindowView& w) { w.close(); });
    driver.run(bb::SpiskoviFaktura, s);
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return runs == 1; });
    }
    dh::partnerbook::ReplaceExported("IZBORISPISAGRUPEFAKTURA", {});
    EXPECT_EQ(warehouse, "001");
    EXPECT_NE(thread, windowThread);
}

TEST_F(InvoiceListsWindowTest, ThePrintedListTakesThePeriodWarehouseAndQuery) {
    Script s;
    s.window("SpiskoviFaktura", [](WindowView& w) { w.press("ISPIS &SPISKA FAKTURA"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("SpiskoviFaktura", [](WindowView& w) { w.close(); });
    driver.run(bb::SpiskoviFaktura, s);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = dh::testing::reportText(driver.reports[0]);
    for (const char* shown : {"SPISAK FAKTURA U PERIODU OD", " 1.03.2024", "31.03.2024", "MAGACIN:", "Veleprodaja",
                              "Firma d.o.o.", "POSEBNA STOPA 10%", "OPŠTA STOPA 20%", "IZNOS RAČUNA", "Kupac doo",
                              "00001", "00002", "00007", "Ukupno faktura:", "Strana   1"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    for (const char* left : {"00003", "00004", "00005", "00006", "00008"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    // The closing line: three invoices, VAT sums and the amounts payable.
    EXPECT_EQ(closingLine(text), (std::vector<std::string>{"Ukupno faktura:", "3", "150.00", "15.00", "80.00",
                                                           "16.00", "4.00", "261.00"}));
    // A zero amount payable prints as 0.00; a zero VAT prints blank.
    EXPECT_NE(text.find("0.00"), std::string::npos);

    // The list's query narrows the print once.
    QUERYRESULT = "FAK:BROJ = '00002'";
    Script q;
    q.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(invtest::onInvoice("00001", bb::IspisSpiskaFaktura), q);
    ASSERT_EQ(driver.reports.size(), 2u);
    const std::string narrowed = dh::testing::reportText(driver.reports[1]);
    EXPECT_EQ(narrowed.find("00001"), std::string::npos) << narrowed;
    EXPECT_NE(narrowed.find("00002"), std::string::npos);
    EXPECT_TRUE(QUERYRESULT.blank());
    Script q2;
    q2.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(invtest::onInvoice("00001", bb::IspisSpiskaFaktura), q2);
    ASSERT_EQ(driver.reports.size(), 3u);
    EXPECT_NE(dh::testing::reportText(driver.reports[2]).find("00001"), std::string::npos);
}

TEST_F(InvoiceListsWindowTest, AnEmptyPeriodPrintsNothing) {
    ODDATUMA = day(1, 6);
    DODATUMA = day(30, 6);
    Script s;
    s.window("SpiskoviFaktura", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_EQ(w.value("BROJFAKTURA"), "0");
        EXPECT_FALSE(w.enabled("ISPIS &SPISKA FAKTURA"));
        EXPECT_FALSE(w.enabled("&STAVKE FAKTURE"));
        w.close();
    });
    driver.run(bb::SpiskoviFaktura, s);
    Script p;
    p.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); }).message([](const dh::rt::Message&) {
        return 0;
    });
    driver.run(invtest::onInvoice("00001", bb::IspisSpiskaFaktura), p);
    EXPECT_TRUE(driver.reports.empty());
}

TEST_F(InvoiceListsWindowTest, TheCalendarSetsAPeriodEnd) {
    Script s;
    s.window("SpiskoviFaktura", [](WindowView& w) { w.press("od CALENDAR"); })
        .date(std::nullopt)
        .window("SpiskoviFaktura", [](WindowView& w) {
            EXPECT_EQ(ODDATUMA.get(), day(1, 3)) << "cancelled: unchanged";
            EXPECT_EQ(w.rows().size(), 4u);
            w.press("od CALENDAR");
        })
        .date(day(2, 3))
        .window("SpiskoviFaktura", [](WindowView& w) {
            EXPECT_EQ(ODDATUMA.get(), day(2, 3));
            EXPECT_EQ(w.rows().size(), 3u) << "invoice 00001 of 1 March is left out";
            w.close();
        });
    driver.run(bb::SpiskoviFaktura, s);
}

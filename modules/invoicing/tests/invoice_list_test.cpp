// The invoice list: colours and icons by invoice state, lock date and
// electronic-invoice status, the counts of unposted and unlocked invoices,
// the pre-checks of print, lines and posting, the single-invoice lock, the
// hidden buttons, the delivered mark, the clause lines and view mode.
#include <array>
#include <atomic>

#include "datalib/tables/invoice_aux/einvoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/invoice_fixture.h"
#include "modules/partners/sal_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using invtest::day;
using invtest::Invoice;
namespace bb = dh::billbook;

namespace {

constexpr long kRed = 255, kGreen = 255L << 8, kBlue = 255L << 16, kGrey = 8421504, kNone = dh::ui::kDefaultColor;

// Replaces an exported procedure for the test and counts its calls.
struct Stub {
    Stub(const char* name, std::function<void()> body = {}) : name_(name) {
        dh::partnerbook::ReplaceExported(name_, [this, body] {
            ++calls;
            if (body) body();
        });
    }
    ~Stub() { dh::partnerbook::ReplaceExported(name_, {}); }
    std::atomic<int> calls{0};
    std::string name_;
};

}  // namespace

class InvoiceListTest : public InvoiceWindowsTest {};

TEST_F(InvoiceListTest, RowsShowTheirStateByColourAndIcons) {
    invtest::setLockDate(day(1, 3));
    struct Case {
        Invoice inv;
        long color;
        const char* posted;
        const char* lock;
        const char* einvoice;
    };
    const std::vector<Case> cases = {
        {{.broj = "00001", .datum = day(10, 2), .proknjizeno = 0}, kRed, "", "", ""},
        {{.broj = "00002", .datum = day(10, 2)}, kGrey, "~BRuleOk.ico", "", ""},
        {{.broj = "00003", .proknjizeno = 2}, kNone, "~BRuleOk.ico", "~4.ico", ""},
        {{.broj = "00004", .copy = 1}, kBlue, "~checkondim.ico", "", ""},
        {{.broj = "00005", .copy = 1, .stornoIzjava = day(12, 3)}, kBlue, "~Checkon7.ico", "", ""},
        {{.broj = "00006", .stornoRef = "4-001-2024"}, kBlue, "~CheckondimX.ico", "", ""},
        {{.broj = "00007", .zad = 1}, kGreen, "~BRuleOk.ico", "", ""},
        {{.broj = "00008", .status = 30}, kNone, "~BRuleOk.ico", "", "~mai2l.ico"},
        {{.broj = "00009", .status = 40}, kNone, "~BRuleOk.ico", "", "~mail.ico"},
        {{.broj = "00010", .status = 40, .software = "14"}, kNone, "~BRuleOk.ico", "", "~sDown.ico"},
        {{.broj = "00011", .status = 50, .software = "12"}, kNone, "~BRuleOk.ico", "", "~HELP.ICO"},
        {{.broj = "00012", .status = 50}, kNone, "~BRuleOk.ico", "", "~EXIT2.ICO"},
        {{.broj = "00013", .status = 20}, kNone, "~BRuleOk.ico", "", "~HELP.ICO"},
        {{.broj = "00014", .status = 10}, kNone, "~BRuleOk.ico", "", ""},
    };
    for (const Case& c : cases) invtest::addInvoice(c.inv);
    invtest::addInvoice({.broj = "00001", .mag = "002"});
    invtest::addInvoice({.broj = "00001", .kind = "I"});
    Script s;
    s.window("BrowseFakture", [&](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZRADA FAKTURA");
        const auto& rows = w.list().rows;
        ASSERT_EQ(rows.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].inv.broj);
            EXPECT_EQ(rows[i].cells[0], cases[i].inv.broj);
            EXPECT_EQ(rows[i].colors.text, cases[i].color);
            EXPECT_EQ(rows[i].colors.selectedBack, cases[i].color);
            EXPECT_EQ(rows[i].colors.back, kNone);
            EXPECT_EQ(rows[i].icons[11], cases[i].posted);
            EXPECT_EQ(rows[i].icons[12], cases[i].lock);
            EXPECT_EQ(rows[i].icons[13], cases[i].einvoice);
        }
        EXPECT_EQ(w.value("UKNEP"), "1");
        EXPECT_EQ(w.value("UKOTKLJ"), "12");
        EXPECT_FALSE(w.enabled("eFaktura")) << "no electronic-invoice settings";
        EXPECT_FALSE(w.enabled("REFRESH.ICO"));
        EXPECT_TRUE(w.enabled("EXP_XML.ico"));
        w.close();
    });
    EXPECT_EQ(driver.run(bb::BrowseFakture, s), dh::ui::RequestCompleted);
}

TEST_F(InvoiceListTest, AnEmptyWarehouseDisablesTheRowButtonsAndCountsNothing) {
    Script s;
    s.window("BrowseFakture", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        for (const char* b : {"&ISPIS", "&STAVKE FAKTURE", "ISPIS &GRUPE FAKTURA", "&KNJIŽENJE", "VIDI NALOG",
                              "Video Reel.ico", "eFaktura", "EXP_XML.ico"})
            EXPECT_FALSE(w.enabled(b)) << b;
        EXPECT_EQ(w.value("UKNEP"), "");
        EXPECT_EQ(w.value("UKOTKLJ"), "");
        w.close();
    });
    driver.run(bb::BrowseFakture, s);
}

TEST_F(InvoiceListTest, PrintLinesAndPostingAreCheckedFirst) {
    invtest::setLockDate(day(1, 3));
    invtest::addInvoice({.broj = "00001", .proknjizeno = 0});
    invtest::addInvoice({.broj = "00002", .datum = day(10, 2), .proknjizeno = 1});
    invtest::addInvoice({.broj = "00003", .proknjizeno = 2});
    Stub print("IZBORISPISAFAKTURE"), post("KNJIZIFAKTURU");
    struct Case {
        int row;
        const char* button;
        int limit;
        const char* message;  // "" when the call goes ahead
        bool barcodeNine = false;
    };
    const std::vector<Case> cases = {
        {0, "&ISPIS", 0, "FAKTURA NIJE PROKNJIŽENA !"},
        {1, "&ISPIS", 0, ""},
        {1, "&KNJIŽENJE", 0, "ZABRANJENO JE KNJIŽENJE PRE 01/03/24"},
        {1, "&STAVKE FAKTURE", 0, "ZABRANJENO JE KNJIŽENJE PRE 01/03/24"},
        {1, "&KNJIŽENJE", 0, "Knjizite u zabranjenom periodu!", true},
        {0, "&KNJIŽENJE", 0, ""},
        {2, "&KNJIŽENJE", 1, "Nemate pravo menjati zaključanu stavku!"},
        {2, "&STAVKE FAKTURE", 1, "Nemate pravo menjati zaključanu stavku!"},
        {2, "&KNJIŽENJE", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.row));
        GLO_LIMIT = static_cast<uint8_t>(c.limit);
        const int printed = print.calls, posted = post.calls;
        Script s;
        s.window("BrowseFakture", [&](WindowView& w) {
            if (c.barcodeNine) w.set("BARCODE", "1").set("Broj kopija", "9");
            w.choose(c.row).press(c.button);
        });
        if (*c.message) s.message(c.message);
        s.window("BrowseFakture", [](WindowView& w) { w.close(); });
        driver.run(bb::BrowseFakture, s);
        const bool ahead = !*c.message || c.barcodeNine;
        const std::string b = c.button;
        if (b == "&ISPIS") {
            EXPECT_EQ(print.calls - printed, ahead ? 1 : 0);
        }
        if (b == "&KNJIŽENJE") {
            EXPECT_EQ(post.calls - posted, ahead ? 1 : 0);
        }
    }
}

TEST_F(InvoiceListTest, LockingAnInvoiceLocksOnlyAPostedOne) {
    for (auto [broj, state] : {std::pair{"00001", 0}, std::pair{"00002", 1}, std::pair{"00003", 2}})
        invtest::addInvoice({.broj = broj, .proknjizeno = state});
    invtest::addInvoice({.broj = "00002", .mag = "002"});
    Script s;
    s.window("BrowseFakture", [](WindowView& w) { w.choose(0).press("4.ico"); })
        .window("BrowseFakture", [](WindowView& w) { w.choose(1).press("4.ico"); })
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_EQ(w.list().rows[1].icons[12], "~4.ico");
            EXPECT_EQ(w.value("UKNEP"), "1");
            EXPECT_EQ(w.value("UKOTKLJ"), "");
            w.close();
        });
    driver.run(bb::BrowseFakture, s);
    for (auto [broj, state] : {std::pair{"00001", 0}, std::pair{"00002", 2}, std::pair{"00003", 2}})
        invtest::readInvoice(broj, [&] { EXPECT_EQ(FAK.PROKNJIZENO, state) << broj; });
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        EXPECT_EQ(dh::db::SelectNumber(*ACCESS_FAKTURE, "SELECT PROKNJIZENO FROM FAKTURE WHERE MAGACIN = '002'"), 1);
    });
}

TEST_F(InvoiceListTest, HiddenButtonsShowOnlyToAnUnrestrictedUser) {
    invtest::addInvoice({.broj = "00001", .status = 40});
    invtest::addInvoice({.broj = "00002", .status = 30});
    Stub range("ZakljucajFAK");
    GLO_LIMIT = 1;
    Script limited;
    limited.window("BrowseFakture", [](WindowView& w) {
        w.key(dh::ui::key::CtrlL).key(dh::ui::key::Ctrl + 'E');
    }).window("BrowseFakture", [](WindowView& w) {
        EXPECT_FALSE(w.visible("ZAKLJUCAJ OPSEG"));
        EXPECT_FALSE(w.visible("mail.ico"));
        w.close();
    });
    driver.run(bb::BrowseFakture, limited);
    GLO_LIMIT = 0;
    Script s;
    s.window("BrowseFakture", [](WindowView& w) { w.key(dh::ui::key::CtrlL); })
        .window("BrowseFakture", [](WindowView& w) { w.press("ZAKLJUCAJ OPSEG"); })
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_FALSE(w.visible("ZAKLJUCAJ OPSEG")) << "hidden again after use";
            w.choose(0).key(dh::ui::key::Ctrl + 'E');
        })
        .window("BrowseFakture", [](WindowView& w) { w.press("mail.ico"); })
        .message("Status ove fakture ne mozete promeniti!")
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_FALSE(w.visible("mail.ico"));
            w.choose(1).key(dh::ui::key::Ctrl + 'E');
        })
        .window("BrowseFakture", [](WindowView& w) { w.press("mail.ico"); })
        .message("Obelezi da je faktura isporucena", 1)
        .window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, s);
    EXPECT_EQ(range.calls, 1);
    invtest::readInvoice("00001", [] { EXPECT_EQ(FAK.STATUSID, 40); });
    invtest::readInvoice("00002", [] { EXPECT_EQ(FAK.STATUSID, 40); });
}

TEST_F(InvoiceListTest, OpeningResetsTheLibraryVariablesAndLoadsTheClauseLines) {
    for (int i = -1; i < 6; ++i) invtest::addClauseLine(i, "Klauzula " + std::to_string(i));
    bb::SAPDV = 1;
    bb::BCODE = 1;
    BROJKOPIJA = 5;
    Script s;
    s.window("BrowseFakture", [](WindowView& w) {
        EXPECT_EQ(w.value("Broj kopija"), "2");
        EXPECT_EQ(w.value("Cena sa PDVom"), "0");
        EXPECT_TRUE(w.visible("Cena sa PDVom"));
        w.set("BARCODE", "1");
    })
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_FALSE(w.visible("Cena sa PDVom"));
            EXPECT_FALSE(w.visible("Ispis opisa"));
            w.close();
        });
    driver.run(bb::BrowseFakture, s);
    const std::array<std::string, 6> six = {"Klauzula 0", "Klauzula 1", "Klauzula 2",
                                            "Klauzula 3", "Klauzula 4", "Klauzula 5"};
    EXPECT_EQ(bb::InvoiceClauseLines(), six);
    // With four lines the last two elements keep what they held.
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_KLAUZULA);
        dh::db::Execute(*ACCESS_KLAUZULA, "DELETE FROM KLAUZULA WHERE RB >= 3");
        dh::db::Execute(*ACCESS_KLAUZULA, "UPDATE KLAUZULA SET RED = 'Nova' WHERE RB = 0");
    });
    Script again;
    again.window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, again);
    const std::array<std::string, 6> kept = {"Nova", "Klauzula 1", "Klauzula 2", "Klauzula 3", "Klauzula 4",
                                             "Klauzula 5"};
    EXPECT_EQ(bb::InvoiceClauseLines(), kept);
}

TEST_F(InvoiceListTest, ViewModeNeverOpensTheForm) {
    invtest::addInvoice({.broj = "00001"});
    Stub form("UpdateFAKTURE");
    Script s;
    s.window("BrowseFakture", [](WindowView& w) {
        w.toolbar(dh::ui::TbInsert).toolbar(dh::ui::TbChange);
    }).window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, s, dh::ui::ViewRecord);
    EXPECT_EQ(form.calls, 0);
    Script insert;
    insert.window("BrowseFakture", [](WindowView& w) { w.toolbar(dh::ui::TbInsert); })
        .window("BrowseFakture", [](WindowView& w) { w.close(); });
    Stub check("UpdateFAKTURE", [] {
        EXPECT_EQ(GLOBALREQUEST, dh::ui::InsertRecord);
        EXPECT_EQ(FAK.MAGACIN.clipped(), "001");
        EXPECT_EQ(FAK.VRSTAKNJIZ.clipped(), "F");
        EXPECT_EQ(FAK.BROJ.clipped(), "");
    });
    driver.run(bb::BrowseFakture, insert);
    EXPECT_EQ(check.calls, 1);
}

TEST_F(InvoiceListTest, TheElectronicInvoiceButtonsNeedTheirSettings) {
    invtest::addInvoice({.broj = "00001"});
    for (bool settings : {false, true}) {
        if (settings)
            billtest::inThread([] {
                dh::db::OpenTables open(ACCESS_ERACUN_SET);
                ER.clear();
                ER.ID = "X";
                ASSERT_EQ(ACCESS_ERACUN_SET->Insert(), 0);
            });
        Script s;
        s.window("BrowseFakture", [&](WindowView& w) {
            EXPECT_EQ(w.enabled("eFaktura"), settings);
            EXPECT_EQ(w.enabled("REFRESH.ICO"), settings);
            EXPECT_TRUE(w.enabled("EXP_XML.ico"));
            w.close();
        });
        driver.run(bb::BrowseFakture, s);
    }
}

TEST_F(InvoiceListTest, TheTimerReadsANewLockDateForTheNextRefill) {
    invtest::addInvoice({.broj = "00001", .datum = day(10, 3)});
    Script s;
    s.window("BrowseFakture", [](WindowView& w) {
        EXPECT_EQ(ZDATUM.get(), day(1, 1)) << "no lock date row: 1 January of the working year";
        EXPECT_EQ(w.colors(0).text, kNone);
        invtest::setLockDate(day(1, 4));
        w.timer();
    })
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_EQ(ZDATUM.get(), day(1, 4));
            EXPECT_EQ(w.colors(0).text, kNone) << "the timer refills nothing";
            w.set("MAG:SIFRA", "001 Veleprodaja");
        })
        .window("BrowseFakture", [](WindowView& w) {
            EXPECT_EQ(w.colors(0).text, kGrey);
            w.close();
        });
    driver.run(bb::BrowseFakture, s);
}

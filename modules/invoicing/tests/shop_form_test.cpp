// The shop invoice form: what it refuses and with which message (a table
// of cases), a change that takes the invoice's postings away with its state
// and log row, a delete through the shop posting, the advance caption and
// the cooperative tab.
#include "modules/invoicing/tests/shop_fixture.h"

#include "datalib/system/rights.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

std::string typed(int32_t d) { return dh::rt::format(static_cast<long long>(d), "@d6"); }

}  // namespace

TEST_F(ShopInvoiceTest, TheFormRefusesAtOpeningWhatItMayNotDo) {
    const int32_t year = RAD_GOD.get();
    const int32_t lock = ZDATUM.get();
    struct Case {
        const char* what;
        int32_t datum;
        int state;
        int limit;
        int request;
        const char* message;  // nullptr: the form opens
    };
    const std::vector<Case> cases = {
        {"insert", lock, 0, 0, dh::ui::InsertRecord, "This form cannot be used to insert a record"},
        {"change before the lock date", lock - 1, 1, 0, dh::ui::ChangeRecord, "ZABRANJENO JE KNJIŽENJE PRE "},
        {"delete before the lock date", lock - 1, 1, 0, dh::ui::DeleteRecord, "ZABRANJENO JE KNJIŽENJE PRE "},
        {"change on the lock date", lock, 1, 0, dh::ui::ChangeRecord, nullptr},
        {"view before the lock date", lock - 1, 1, 0, dh::ui::ViewRecord, nullptr},
        {"restricted user views a locked invoice", lock, 2, 1, dh::ui::ViewRecord,
         "Nemate pravo menjati zaključanu stavku!"},
        {"restricted user views a posted invoice", lock, 1, 1, dh::ui::ViewRecord, nullptr},
        {"unrestricted user changes a locked invoice", lock, 2, 0, dh::ui::ChangeRecord, nullptr},
    };
    (void)year;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        addShopInvoice("105", "3", broj, c.datum, c.state);
        GLO_LIMIT = static_cast<uint8_t>(c.limit);
        Script s;
        if (c.message) {
            s.message(c.message);
        } else {
            s.window("UpdateMalFAKTURE", [](WindowView& w) { w.press("&Cancel"); });
        }
        EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, c.request, s, "105", "3", broj), dh::ui::RequestCancelled);
        EXPECT_EQ(shopField("PROKNJIZENO", "105", "3", broj), std::to_string(c.state)) << "nothing written";
    }
    GLO_LIMIT = 0;
    EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG"), 0);
}

TEST_F(ShopInvoiceTest, TheFieldsAreCheckedWhenTheUserLeavesThem) {
    const int32_t year = RAD_GOD.get();
    const int32_t day = dh::rt::date(3, 10, year);
    addShopInvoice("105", "3", "00012", day, 1, [] { FAK.ZAD = 1; });
    struct Case {
        const char* what;
        std::function<void(WindowView&)> act;
        const char* message;
        std::function<void(WindowView&)> check;
    };
    const std::vector<Case> cases = {
        {"date before the lock date",
         [&](WindowView& w) { w.focus("FAK:DATUM").set("FAK:DATUM", typed(ZDATUM.get() - 1)); },
         "ZABRANJENO JE KNJIŽENJE PRE ", {}},
        {"date of another year",
         [&](WindowView& w) { w.focus("FAK:DATUM").set("FAK:DATUM", typed(dh::rt::date(1, 10, year + 1))); },
         "GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!", {}},
        {"dispatch note after the invoice",
         [&](WindowView& w) { w.set("FAK:DATUM_OTPREM", typed(day + 1)); }, "Datum otpremnice je veći od datuma fakture !",
         {}},
        {"charge warehouse 013", [](WindowView& w) { w.set("FAK:SIFRAMAGP", "13"); },
         "Šifra magacina mora biti manja ili jednaka od 12!", {}},
        {"charge warehouse 12 becomes 012", [](WindowView& w) { w.set("FAK:SIFRAMAGP", "12"); }, nullptr,
         [](WindowView& w) { EXPECT_EQ(w.value("FAK:SIFRAMAGP"), "012"); }},
        {"a due date before the invoice date gives a negative term",
         [&](WindowView& w) { w.set("FAK:VALUTA", typed(day - 3)); }, nullptr,
         [](WindowView& w) { EXPECT_EQ(dh::rt::trim(w.value("FAK:ROK_PLACANJA")), "-3"); }},
        {"the term gives the due date", [](WindowView& w) { w.set("FAK:ROK_PLACANJA", "15"); }, nullptr,
         [&](WindowView& w) {
             EXPECT_EQ(w.value("FAK:VALUTA"), dh::rt::trim(dh::rt::format(static_cast<long long>(day + 15), "@d5")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        s.window("UpdateMalFAKTURE", [&](WindowView& w) {
            if (std::string(c.what).find("charge") != std::string::npos) w.tab(2);
            c.act(w);
        });
        if (c.message) s.message(c.message);
        s.window("UpdateMalFAKTURE", [&](WindowView& w) {
             if (c.check) c.check(w);
             w.press("&Cancel");
         }).message("Changes will be lost", dh::rt::button::Yes);
        EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s), dh::ui::RequestCancelled);
    }
    EXPECT_EQ(shopField("PROKNJIZENO"), "1");
    EXPECT_EQ(shopField("ZAD"), "1");
}

TEST_F(ShopInvoiceTest, AViewShowsTheInvoiceReadOnlyWithoutItsPickLists) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1, [] { FAK.DEVIZNO = 1; });
    Script s;
    s.window("UpdateMalFAKTURE", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "View Record");
        for (const char* f : {"FAK:KUPAC", "FAK:DATUM", "FAK:PORUKA", "FAK:IZNOSDEV"}) EXPECT_TRUE(w.readOnly(f)) << f;
        for (const char* b : {"LOOKUP:FAK:KUPAC", "LOOKUP:FAK:OZNAKA"}) EXPECT_FALSE(w.enabled(b)) << b;
        EXPECT_TRUE(w.visible("FAK:OBRKURS")) << "the other currency is shown while its box is on";
        w.press("&OK");
    });
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ViewRecord, s), dh::ui::RequestCancelled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG"), 0);
}

TEST_F(ShopInvoiceTest, AChargeWithoutItsCropIsRefusedOnOk) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    Script s;
    s.window("UpdateMalFAKTURE", [](WindowView& w) { w.tab(2).set("FAK:ZAD", "1").press("&OK"); })
        .message("Niste uneli za koju se kulturu odnosi zaduženje")
        .window("UpdateMalFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "FAK:SIFRAMAGP");
            w.press("&Cancel");
        })
        .message("Changes will be lost", dh::rt::button::Yes);
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s), dh::ui::RequestCancelled);
    EXPECT_EQ(shopField("ZAD"), "0");
}

TEST_F(ShopInvoiceTest, AChangeTakesThePostingsAwayInStateZeroWithItsLogRow) {
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        const std::string broj = "0001" + std::to_string(state);
        addShopInvoice("105", "3", broj, ZDATUM.get(), state);
        if (state != 0) plantPostings("105", "3", broj);
    }
    // Another invoice's postings stay where they are.
    addShopInvoice("105", "4", "00099", ZDATUM.get(), 1);
    const int others = plantPostings("105", "4", "00099", 9);
    for (int state : {0, 1, 2}) {
        const std::string broj = "0001" + std::to_string(state);
        Script s;
        s.window("UpdateMalFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_FALSE(w.enabled("FAK:BROJ"));
            w.set("FAK:PORUKA", "ispravljeno").press("&OK");
        });
        EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s, "105", "3", broj), dh::ui::RequestCompleted);
        EXPECT_EQ(postingsLeft("105", "3", broj), 0) << broj;
        EXPECT_EQ(shopField("PROKNJIZENO", "105", "3", broj), "0") << broj;
        EXPECT_EQ(shopField("PORUKA", "105", "3", broj), "ispravljeno") << broj;
        EXPECT_EQ(logRows("P1053" + broj, 2), 1) << broj;
    }
    EXPECT_EQ(postingsLeft("105", "4", "00099"), others);
}

TEST_F(ShopInvoiceTest, AFailingRemovalLeavesTheInvoiceAndItsPostingsAsTheyWere) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 2);
    const int planted = plantPostings("105", "3", "00012");
    refuse("DELETE", "GKPROMET");
    Script s;
    s.window("UpdateMalFAKTURE", [](WindowView& w) { w.set("FAK:PORUKA", "ispravljeno").press("&OK"); })
        .message(" #GK ")
        .message("Transaction Error - ");
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s), dh::ui::RequestCancelled);
    EXPECT_EQ(postingsLeft("105", "3", "00012"), planted);
    EXPECT_EQ(shopField("PROKNJIZENO"), "2");
    EXPECT_EQ(shopField("PORUKA"), "");
    EXPECT_EQ(logRows("P105300012", 2), 0);
}

// The change log only records: a log row that cannot be written (one of the
// same key within the second) does not keep the postings.
TEST_F(ShopInvoiceTest, AChangeLogRowThatCannotBeWrittenDoesNotStopTheChange) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    plantPostings("105", "3", "00012");
    refuse("INSERT", "YLOG");
    Script s;
    s.window("UpdateMalFAKTURE", [](WindowView& w) { w.set("FAK:PORUKA", "ispravljeno").press("&OK"); });
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s), dh::ui::RequestCompleted);
    EXPECT_EQ(postingsLeft("105", "3", "00012"), 0);
    EXPECT_EQ(shopField("PROKNJIZENO"), "0");
    EXPECT_EQ(shopField("PORUKA"), "ispravljeno");
}

TEST_F(ShopInvoiceTest, ADeleteNeedsTheRightThenThePostingRemovesWhatHangsOnTheInvoice) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    addShopLine("105", "3", "00012", "1", [] { FPR.ARTIKAL = "A01"; });
    execSql("INSERT INTO PRAVA (LOGIN_NAME, ADM_RW) VALUES ('tester', 0)");
    Script refused;
    refused
        .window("UpdateMalFAKTURE",
                [](WindowView& w) {
                    EXPECT_EQ(w.caption(), "Record Will Be Deleted");
                    w.press("&OK");
                })
        .message("Korisnik:tester nema pravo brisanja!")
        .window("UpdateMalFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "&Cancel");
            w.press("&Cancel");
        });
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::DeleteRecord, refused), dh::ui::RequestCancelled);
    EXPECT_EQ(shopField("BROJ"), "00012");

    // A posting that fails keeps everything.
    execSql("UPDATE PRAVA SET ADM_RW = 1");
    dh::partnerbook::ReplaceExported("KNJIZIMALFAKTURU", [] { GLOBALRESPONSE = dh::ui::RequestCancelled; });
    Script failed;
    failed.window("UpdateMalFAKTURE", [](WindowView& w) { w.press("&OK"); })
        .message("Greška prilikom brisanja, pokušajte ponovo");
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::DeleteRecord, failed), dh::ui::RequestCancelled);
    EXPECT_EQ(shopField("BROJ"), "00012");
    EXPECT_EQ(logRows("P105300012", 3), 0);

    // The posting in mode 1 removes the lines; then the header goes.
    int calls = 0;
    dh::partnerbook::ReplaceExported("KNJIZIMALFAKTURU", [&] {
        ++calls;
        EXPECT_EQ(GLOBALREQUEST, 1) << "mode 1";
        dh::db::Execute(*ACCESS_FPROMET, "DELETE FROM FPROMET WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                        {FAK.MAGACIN.clipped(), FAK.VRSTAKNJIZ.clipped(), FAK.BROJ.clipped()});
        GLOBALRESPONSE = dh::ui::RequestCompleted;
    });
    // A reference of the invoice keeps its header: then nothing goes.
    dh::testing::ensureTables({"FAKREF"});
    execSql("INSERT INTO FAKREF (MAGACIN, VRSTAKNJIZ, BROJ, BROJREFERENCE) VALUES ('105', '3', '00012', 'R1')");
    Script kept;
    kept.window("UpdateMalFAKTURE", [](WindowView& w) { w.press("&OK"); }).message("");
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::DeleteRecord, kept), dh::ui::RequestCancelled);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shopField("BROJ"), "00012");
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET WHERE MAGACIN = '105'"), 1) << "the lines are back";
    EXPECT_EQ(logRows("P105300012", 3), 0);
    execSql("DELETE FROM FAKREF");

    Script deleted;
    deleted.window("UpdateMalFAKTURE", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::DeleteRecord, deleted), dh::ui::RequestCompleted);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FAKTURE WHERE MAGACIN = '105'"), 0);
    EXPECT_EQ(logRows("P105300012", 3), 1);
}

TEST_F(ShopInvoiceTest, AFiscalReceiptNotPaidInCashKeepsTheInvoiceFromBeingDeleted) {
    dh::testing::ensureTables({"NALKASE"});
    struct Case {
        const char* receipt;  // nullptr: no receipt
        int copies;
        bool refused;
    };
    int n = 0;
    for (const Case& c : {Case{"Gotovinski", 2, false}, Case{"", 2, false}, Case{nullptr, 2, false},
                          Case{"Na rate", 2, true}, Case{"Na rate", 9, false}}) {
        SCOPED_TRACE(std::string(c.receipt ? c.receipt : "none") + " " + std::to_string(c.copies));
        const std::string broj = dh::rt::zeroPad(++n, 5);
        addShopInvoice("105", "3", broj, ZDATUM.get(), 1);
        if (c.receipt)
            execSql("INSERT INTO NALKASE (SHPRO, IDKASE, BROJFI, VRACUNA) VALUES ('005', 3, ?, ?)",
                    {static_cast<int64_t>(n), std::string(c.receipt)});
        BROJKOPIJA = static_cast<int16_t>(c.copies);
        Script s;
        if (c.refused)
            s.message("Zabranjeno brisanje postoji FI u prodavnici !");
        else
            s.window("UpdateMalFAKTURE", [](WindowView& w) {
                EXPECT_EQ(w.caption(), "Record Will Be Deleted");
                w.press("&Cancel");
            });
        EXPECT_EQ(runShop(bb::UpdateMalFAKTURE, dh::ui::DeleteRecord, s, "105", "3", broj), dh::ui::RequestCancelled);
    }
    BROJKOPIJA = 0;
}

TEST_F(ShopInvoiceTest, TheAdvanceCaptionAndTheCooperativeTabFollowTheInvoice) {
    struct Case {
        const char* mag;
        const char* broj;
        const char* otprem;
        bool advance;
        bool cooperative;
    };
    for (const Case& c : {Case{"105", "00012", "a-1", true, true}, Case{"105", "10000", "02-00001", false, false},
                          Case{"050", "00012", "", false, false}, Case{"012", "00012", "A", true, true},
                          Case{"099", "09999", "F", false, true}}) {
        SCOPED_TRACE(std::string(c.mag) + "/" + c.broj);
        addShopInvoice(c.mag, "1", c.broj, ZDATUM.get(), 1, [&] { FAK.BROJ_OTPREM = c.otprem; });
        Script s;
        s.window("UpdateMalFAKTURE", [&](WindowView& w) {
            EXPECT_EQ(w.visible("AVANSNA"), c.advance);
            EXPECT_EQ(w.enabled("FAK:ZAD"), c.cooperative);
            w.press("&Cancel");
        });
        runShop(bb::UpdateMalFAKTURE, dh::ui::ChangeRecord, s, c.mag, "1", c.broj);
    }
}

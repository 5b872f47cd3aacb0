// The invoice form: a new invoice numbered per kind and warehouse with its
// defaults and log row, a typed number that exists, the field events, the
// lock checks at open, a change that is posted again, and numbering from
// two connections at once.
#include <atomic>
#include <set>
#include <thread>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/rich_text.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

TEST_F(InvoiceFormTest, ANewInvoiceTakesTheNextNumberOfItsKindAndWarehouseWithItsDefaultsAndALogRow) {
    for (const char* mag : {"001", "001", "002"}) {
        Script s;
        s.window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("FAK:BROJ"), "00000");
            w.set("FAK:KUPAC", "1").press("&OK");
        });
        EXPECT_EQ(runForm(dh::ui::InsertRecord, s, mag), dh::ui::RequestCompleted);
    }
    EXPECT_EQ(numbers("001"), (std::vector<std::string>{"00001", "00002"}));
    EXPECT_EQ(numbers("002"), (std::vector<std::string>{"00001"}));
    EXPECT_EQ(field("001", "00002", "KUPAC"), "00001");
    EXPECT_EQ(field("001", "00002", "VRSTAKNJIZ"), "F");
    EXPECT_EQ(field("001", "00002", "KONTO"), "204");
    EXPECT_EQ(field("001", "00002", "POREZ"), "Ima");
    EXPECT_EQ(field("001", "00002", "NAPOMENA"), ".");
    EXPECT_EQ(field("001", "00002", "TM"), "000000");
    EXPECT_EQ(field("001", "00002", "RACUN"), "160-1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG WHERE NALOG = 'M001F00002' AND VRSTA = 1"), 1);
}

TEST_F(InvoiceFormTest, ATypedNumberIsStoredWithLeadingZerosAndAnExistingOneIsRefused) {
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:BROJ", "12").set("FAK:KUPAC", "1").press("&OK"); });
    EXPECT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCompleted);
    Script again;
    again.window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:BROJ", "12").set("FAK:KUPAC", "1").press("&OK"); })
        .message("Faktura sa tim rednim brojem već postoji!")
        .window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:BROJ", "").press("&OK"); });
    EXPECT_EQ(runForm(dh::ui::InsertRecord, again), dh::ui::RequestCompleted);
    EXPECT_EQ(numbers("001"), (std::vector<std::string>{"00012", "00013"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG WHERE NALOG LIKE 'M001F%'"), 2) << "a refused save writes no log row";
}

TEST_F(InvoiceFormTest, TheDispatchNoteNumberGivesTheKindCaption) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"02-00234", "FAKTURA"}, {"F", "FAKTURA"}, {"fi-12", "GOTOVINSKI RAČUN"}, {"a", "AVANSNA FAKTURA"},
        {"O", "ODOBRENJE"},      {"Z1", "KNJIŽNO ZADUŽENJE"}};
    Script s;
    for (size_t i = 0; i <= cases.size(); ++i)
        s.window("UpdateFAKTURE", [&, i](WindowView& w) {
            if (i > 0) {
                EXPECT_EQ(w.value("FAOZ"), cases[i - 1].second) << cases[i - 1].first;
                // A credit note has no VAT note.
                EXPECT_EQ(w.visible("FAK:PORUKA"), std::string(cases[i - 1].first) != "O") << cases[i - 1].first;
            }
            if (i < cases.size())
                w.set("FAK:BROJ_OTPREM", cases[i].first);
            else
                w.cancel();
        });
    s.message("Changes will be lost", dh::rt::button::Yes);
    runForm(dh::ui::InsertRecord, s);
}

TEST_F(InvoiceFormTest, DatesAreCheckedAgainstTheLockDateAndTheWorkingYearAndDriveTheDueDate) {
    const int32_t year = RAD_GOD.get();
    ZDATUM = dh::rt::date(12, 1, year - 1);
    const int32_t jan10 = dh::rt::date(1, 10, year);
    auto typed = [](int32_t d) { return dh::rt::format(static_cast<long long>(d), "@d6"); };
    auto shown = [](int32_t d) { return dh::rt::trim(dh::rt::format(static_cast<long long>(d), "@d5")); };
    Script s;
    s.window("UpdateFAKTURE", [&](WindowView& w) { w.focus("FAK:DATUM").set("FAK:DATUM", typed(jan10)); })
        .window("UpdateFAKTURE", [&](WindowView& w) {
            EXPECT_EQ(w.value("FAK:VALUTA"), shown(jan10)) << "a new invoice is due on its date";
            w.set("FAK:ROK_PLACANJA", "-1");
        })
        .window("UpdateFAKTURE", [&](WindowView& w) {
            EXPECT_EQ(w.value("FAK:VALUTA"), shown(jan10 - 1));
            w.set("FAK:DATUM_OTPREM", typed(jan10 + 3));
        })
        .message("Datum otpremnice je veći od datuma fakture !")
        .window("UpdateFAKTURE", [&](WindowView& w) {
            w.set("FAK:DATUM_OTPREM", "").focus("FAK:DATUM").set("FAK:DATUM", typed(dh::rt::date(12, 31, year - 1)));
        })
        .message("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!")
        .window("UpdateFAKTURE",
                [&](WindowView& w) { w.focus("FAK:DATUM").set("FAK:DATUM", typed(dh::rt::date(11, 30, year - 1))); })
        .message(bb::invoice::LockDateMessage())
        .window("UpdateFAKTURE", [](WindowView& w) { w.cancel(); })
        .message("Changes will be lost", dh::rt::button::Yes);
    EXPECT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCancelled);
    EXPECT_TRUE(numbers("001").empty());
}

TEST_F(InvoiceFormTest, AChangeOfAnInvoiceBeforeTheLockDateDoesNotOpenUnlessTheOverrideHolds) {
    addInvoice("001", "00001", dh::rt::date(1, 2, RAD_GOD.get()), 1);
    {
        Script s;
        s.message("ZABRANJENO JE KNJIŽENJE PRE ");
        EXPECT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00001"), dh::ui::RequestCancelled);
    }
    {
        bb::BCODE = 1;
        BROJKOPIJA = 9;
        Script s;
        s.message("Vršite promene u zaključanom periodu !");
        s.window("UpdateFAKTURE", [](WindowView& w) { w.press("&OK"); });
        EXPECT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00001"), dh::ui::RequestCompleted);
        bb::BCODE = 0;
        BROJKOPIJA = 0;
    }
    EXPECT_EQ(field("001", "00001", "PROKNJIZENO"), "0") << "a changed invoice is posted again";
}

TEST_F(InvoiceFormTest, ARestrictedUserCannotChangeALockedInvoiceButCanViewIt) {
    addInvoice("001", "00001", dh::rt::today(), 2);
    GLO_LIMIT = 1;
    Script s;
    s.message("Nemate pravo menjati zaključanu stavku!");
    EXPECT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00001"), dh::ui::RequestCancelled);
    Script view;
    view.window("UpdateFAKTURE", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "View Record");
        w.press("&OK");
    });
    EXPECT_EQ(runForm(dh::ui::ViewRecord, view, "001", "00001"), dh::ui::RequestCancelled);
    GLO_LIMIT = 0;
    EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG"), 0) << "view writes no log row";
}

TEST_F(InvoiceFormTest, ABuyerWithABudgetCodeShowsCrfAndOffersItsContract) {
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:KUPAC", "1"); })
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_FALSE(w.visible("FAK:CRF")) << "no budget code, no contract question";
            w.focus("FAK:KUPAC").set("FAK:KUPAC", "2");
        })
        .message("Preuzmi podatke o ugovoru?", 1)
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_TRUE(w.visible("FAK:CRF"));
            EXPECT_EQ(w.value("FAK:CRF"), "1");
            EXPECT_EQ(w.value("FAK:NACIN_OTPREM"), "RUTA 5");
            w.press("&OK");
        })
        .message("Preuzmi podatke o ugovoru?", 2);  // the OK pass accepts the buyer again
    EXPECT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCompleted);
    EXPECT_EQ(field("001", "00001", "BROJUGOVORA"), "UG-7");
    EXPECT_EQ(field("001", "00001", "CRF"), "1");
}

TEST_F(InvoiceFormTest, TwoConnectionsNumberingAtOnceNeverTakeTheSameNumber) {
    constexpr int kEach = 15;
    std::atomic<int> ready{0};
    auto station = [&] {
        dh::testing::runInThread([&] {
            dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_MAGACINI, ACCESS_YLOG);
            dh::datalib::Carrier ainc = dh::datalib::Carrier::Ainc();
            ASSERT_EQ(ainc.Begin(dh::datalib::AincUseName("fak")), 0);
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                dh::db::Transaction tx({ACCESS_FAKTURE.get(), ACCESS_YLOG.get()}, 10000);
                ASSERT_TRUE(tx) << tx.Failure();
                FAK.clear();
                FAK.MAGACIN = "001";
                FAK.VRSTAKNJIZ = "F";
                const int32_t n = bb::invoice::NextInvoiceNumber(ainc, "F", "001");
                ASSERT_GT(n, 0);
                FAK.BROJ = dh::datalib::FiveDigits(n);
                ASSERT_TRUE(bb::invoice::AddDirectly(*ACCESS_FAKTURE, FAK, "FAKTURE"));
                ASSERT_TRUE(tx.Commit()) << tx.Failure();
            }
        });
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
    const auto got = numbers("001");
    ASSERT_EQ(got.size(), 2u * kEach);
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size());
    EXPECT_EQ(got.back(), dh::datalib::FiveDigits(2 * kEach));
}

TEST_F(InvoiceFormTest, AnEmptyNoteIsStoredAsADotAndAWrittenOneAsItsMarkup) {
    for (const char* note : {"", "Hvala na poverenju."}) {
        Script s;
        s.window("UpdateFAKTURE", [&](WindowView& w) {
            w.set("FAK:KUPAC", "1").tab(1).set("FAK:NAPOMENA", note).press("&OK");
        });
        ASSERT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCompleted) << note;
    }
    EXPECT_EQ(field("001", "00001", "NAPOMENA"), ".");
    EXPECT_EQ(dh::rt::plainTextOfRtf(field("001", "00002", "NAPOMENA")), "Hvala na poverenju.");
}

TEST(InvoiceFormRules, TheLoginOfAUserNameEndsBeforeItsFirstAtSignFromThe2ndTo20thCharacter) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ana@firma.rs", "ana"}, {"@ana", "@ana"}, {"marko", "marko"}, {"a@b", "a"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"}, {"abcdefghijklmnopqrstu@x", "abcdefghijklmnopqrst"}};
    for (const auto& [name, login] : cases) EXPECT_EQ(bb::invoice::LoginOf(name), login) << name;
}

TEST(InvoiceFormRules, EInvoiceStatusTexts) {
    EXPECT_EQ(bb::invoice::EInvoiceStatusText(10), "u postupku provere");
    EXPECT_EQ(bb::invoice::EInvoiceStatusText(40), "poslato i preuzeto");
    EXPECT_EQ(bb::invoice::EInvoiceStatusText(50), "neuspelo slanje");
    EXPECT_EQ(bb::invoice::EInvoiceStatusText(60), "");
}

TEST_F(InvoiceFormTest, TheCooperativeTabServesNumbersBelow10000OfWarehousesUpTo012And070And099) {
    for (const auto& [mag, open] : std::vector<std::pair<std::string, bool>>{
             {"012", true}, {"013", false}, {"070", true}, {"099", true}}) {
        Script s;
        s.window("UpdateFAKTURE", [&, open = open](WindowView& w) {
            EXPECT_EQ(w.enabled("FAK:ZAD"), open) << mag;
            w.press("&Cancel");
        });
        runForm(dh::ui::InsertRecord, s, mag);
    }
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:BROJ", "10000"); })
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("FAK:ZAD"));
            w.set("FAK:BROJ", "9999");
        })
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_TRUE(w.enabled("FAK:ZAD"));
            w.cancel();
        })
        .message("Changes will be lost", dh::rt::button::Yes);
    runForm(dh::ui::InsertRecord, s);
}

// Invoices created in bulk: from the dispatch notes of a period (one
// invoice per customer, articles summed, customer prices first, a note
// already invoiced left out, other books and days left out) and from the
// contract templates (numbers per warehouse in customer order, inactive
// templates skipped, euro prices, notes); a failure in the middle of a run
// leaves no invoice of it; the windows run the same and show progress.
#include <cstdio>

#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

int32_t day(int d, int m) { return dh::rt::date(m, d, 2024); }

std::string text(const dh::db::SqlValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", *d);
        return b;
    }
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return "";
}

}  // namespace

class InvoiceCreationTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"NOTP", "OTPSTAV", "ARTKOMIT", "FAKTURE", "FPROMET", "FKPOREZI", "NAPOMF",
                                   "SABLONIF", "NAZIVI", "KOTPREM"});
        billtest::addArticle({"001", "A1", "Cement", "020", 100});
        billtest::addArticle({"001", "A2", "Pesak", "010", 50});
        billtest::addArticle({"001", "A3", "Licenca", "020", 10});
        billtest::addArticle({"002", "B1", "Servis", "020", 7});
        execSql("UPDATE ARTIKLI SET CENAEUR = 2 WHERE ARTIKAL = 'A3'");
        execSql("INSERT INTO ARTKOMIT (SIFRAMAG, ARTIKAL, ANALITIKA, CENA, CENAEUR, RABAT) VALUES "
                "('001', 'A2', '00005', 45, 0, 3)");
        execSql("INSERT INTO FKPOREZI (OPSTINA, TARIFA, DATUM, STOPA, SINTVPP, SINTMPP) VALUES "
                "('00', '020', 0, 20, '470', ''), ('00', '010', 0, 10, '471', '')");
        execSql("INSERT INTO NAPOMF (SHNAPOMENE, NAPOMENA, OPIS) VALUES (5, 'Ugovor br. 5', 'Ugovor')");
        execSql("INSERT INTO FAKTURE (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KUPAC) VALUES "
                "(0, '001', 'F', '00007', " + std::to_string(day(1, 3)) + ", '00009')");
    }

    // Dispatch notes: book, number, day, customer, invoice date entered.
    void addNote(int book, int broj, int32_t datum, const char* customer, int32_t datumf = 0,
                 const char* mag = "001") {
        execSql("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, OPIS, VOZILO, KNJIGA, DATUMF) VALUES (?, " +
                    std::to_string(broj) + ", " + std::to_string(datum) + ", ?, 'Opis', 'BG-123', " +
                    std::to_string(book) + ", " + std::to_string(datumf) + ")",
                {std::string(mag), std::string(customer)});
    }
    void addNoteLine(int book, int broj, int32_t datum, const char* customer, const char* article, double qty,
                     const char* recno) {
        execSql("INSERT INTO OTPSTAV (BROJ, DATUM, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, RABAT, KNJIGA, RECNO) "
                "VALUES (" + std::to_string(broj) + ", " + std::to_string(datum) + ", ?, '001', ?, ?, 999, 9, " +
                    std::to_string(book) + ", ?)",
                {std::string(customer), std::string(article), qty, std::string(recno)});
    }
    // The dispatch notes of March in book 1 of warehouse 001: customer
    // 00005 on notes 12 and 15, customer 00003 on note 13; note 14 of 00003
    // is invoiced already, note 20 lies after the period, note 30 is of
    // book 2 and note 40 of book 99.
    void addMarchNotes() {
        execSql("INSERT INTO KOTPREM (KNJIGA, NAZIVKNJIGE) VALUES (1, 'Knjiga 1')");
        addNote(1, 12, day(10, 3), "00005");
        addNote(1, 15, day(12, 3), "00005");
        addNote(1, 13, day(11, 3), "00003");
        addNote(1, 14, day(11, 3), "00003", day(20, 3));
        addNote(1, 20, day(2, 4), "00003");
        addNote(2, 30, day(11, 3), "00003");
        addNote(99, 40, day(11, 3), "00003");
        addNoteLine(1, 12, day(10, 3), "00005", "A1", 2, "1");
        addNoteLine(1, 12, day(10, 3), "00005", "A2", 1, "2");
        addNoteLine(1, 15, day(12, 3), "00005", "A1", 3, "1");
        addNoteLine(1, 13, day(11, 3), "00003", "A3", 4, "1");
        addNoteLine(1, 14, day(11, 3), "00003", "A1", 9, "1");
        addNoteLine(1, 20, day(2, 4), "00003", "A2", 7, "1");
        addNoteLine(2, 30, day(11, 3), "00003", "A1", 1, "1");
        addNoteLine(99, 40, day(11, 3), "00003", "A1", 1, "1");
    }
    static bb::CreationFields marchRun() {
        bb::CreationFields f;
        f.warehouse = "001";
        f.book = 1;
        f.from = day(1, 3);
        f.to = day(31, 3);
        f.date = day(31, 3);
        f.supplyDate = day(31, 3);
        f.due = day(7, 4);
        f.bankAccount = "160-1";
        f.rate = 117.5;
        return f;
    }
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        auto cur = conn->query(sql);
        while (cur->next()) {
            std::vector<std::string> row;
            for (int i = 0; i < cur->columnCount(); ++i) row.push_back(text(cur->value(i)));
            out.push_back(row);
        }
        return out;
    }
    std::vector<std::vector<std::string>> headers() {
        return rows("SELECT MAGACIN, BROJ, KUPAC, BROJ_OTPREM, TM, NAPOMENA FROM FAKTURE WHERE BROJ <> '00007' "
                    "ORDER BY MAGACIN, BROJ");
    }
    std::vector<std::vector<std::string>> lines() {
        return rows("SELECT MAGACIN, BROJ, RBR, ARTIKAL, KOLICINA, FAK_CENA, IZNOS, STOPA, SINT_POR, TARIFA, RABAT "
                    "FROM FPROMET ORDER BY MAGACIN, BROJ, RBR");
    }
    std::string run(bool fromNotes, const bb::CreationFields& f) {
        std::string failure;
        billtest::inThread([&] {
            failure = fromNotes ? bb::CreateInvoicesFromDispatchNotes(f) : bb::CreateInvoicesFromTemplates(f);
        });
        return failure;
    }
    // Contract templates: customer, warehouse, article, quantity, price,
    // euro price, note, inactive, interval and month. The run invoices every
    // active template whatever its interval and month say.
    void addTemplates() {
        for (auto [kupac, mag, art, kol, cena, eur, nap, izbaci, interval, mesec] :
             {std::tuple{"00003", "001", "A1", 1.0, 100.0, 0.0, 5, 0, "Mesec", 0},
              std::tuple{"00001", "001", "A2", 2.0, 40.0, 2.0, 0, 0, "Kvartal", 0},
              std::tuple{"00004", "001", "A1", 1.0, 100.0, 0.0, 0, 1, "Mesec", 0},
              std::tuple{"00002", "002", "B1", 3.0, 7.0, 0.0, 9, 0, "Mesec", 0},
              std::tuple{"00006", "001", "A3", 1.0, 12.0, 0.0, 0, 0, "Pola godine", 11}})
            execSql("INSERT INTO SABLONIF (ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, SHNAPOMENE, IZBACI, CENAEUR, "
                    "MESEC, INTERVAL) VALUES (?, ?, ?, ?, ?, " + std::to_string(nap) + ", " + std::to_string(izbaci) +
                        ", ?, " + std::to_string(mesec) + ", ?)",
                    {std::string(kupac), std::string(mag), std::string(art), kol, cena, eur, std::string(interval)});
    }
};

TEST_F(InvoiceCreationTest, DispatchNotesGiveOneInvoicePerCustomerWithSummedArticles) {
    addMarchNotes();
    EXPECT_EQ(run(true, marchRun()), "");
    const std::string note3 = bb::PeriodNote(day(1, 3), day(31, 3), ",00013");
    const std::string note5 = bb::PeriodNote(day(1, 3), day(31, 3), ",00012,00015");
    EXPECT_EQ(headers(), (std::vector<std::vector<std::string>>{
                             {"001", "00008", "00003", "po specifikaciji", "", note3},
                             {"001", "00009", "00005", "po specifikaciji", "", note5},
                         }));
    EXPECT_EQ(note5, "Mesto i datum prometa dobara i usluga po otpremnicama u periodu od 01.03.2024-31.03.2024\r"
                     "Otpremnice br.:,00012,00015");
    // A3 at 2 EUR x 117.5; A1 at the wholesale price; A2 at the customer's
    // own price, without its discount.
    EXPECT_EQ(lines(), (std::vector<std::vector<std::string>>{
                           {"001", "00008", "otp001", "A3", "4", "235", "940", "20", "470", "00020", "0"},
                           {"001", "00009", "otp001", "A1", "5", "100", "500", "20", "470", "00020", "0"},
                           {"001", "00009", "otp002", "A2", "1", "45", "45", "10", "471", "00010", "0"},
                       }));
    EXPECT_EQ(rows("SELECT DATUM_OTPREM, DATUM_NAR, POREZ, OZNAKA, LASTUSER, KONTO, RACUN, PROKNJIZENO FROM FAKTURE "
                   "WHERE BROJ = '00009'"),
              (std::vector<std::vector<std::string>>{{std::to_string(day(31, 3)), std::to_string(day(31, 3)), "Ima",
                                                      "EUR", "2", "204", "160-1", "0"}}));
    // The notes stay as they were.
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM NOTP WHERE DATUMF <> 0"), 1);
}

// Variations of the window's fields: a typed reference takes the note of
// the chosen template; no rate uses dinar prices; book 99 and an empty
// period make nothing.
TEST_F(InvoiceCreationTest, FieldsDecideReferenceNotePricesAndWhatIsInvoiced) {
    addMarchNotes();
    {
        bb::CreationFields f = marchRun();
        f.dispatchRef = "OTP-1";
        f.dispatchDate = day(30, 3);
        f.note = 5;
        f.rate = 0;
        f.supplyDate = 0;
        EXPECT_EQ(run(true, f), "");
        EXPECT_EQ(headers(), (std::vector<std::vector<std::string>>{{"001", "00008", "00003", "OTP-1", "000000", "Ugovor br. 5"},
                                                                    {"001", "00009", "00005", "OTP-1", "000000", "Ugovor br. 5"}}));
        EXPECT_EQ(numberSql("SELECT FAK_CENA FROM FPROMET WHERE BROJ = '00008'"), 10);
        EXPECT_EQ(numberSql("SELECT DATUM_NAR FROM FAKTURE WHERE BROJ = '00008'"), day(31, 3));
        EXPECT_EQ(numberSql("SELECT DATUM_OTPREM FROM FAKTURE WHERE BROJ = '00008'"), day(30, 3));
    }
    const struct {
        int book;
        int32_t from, to;
    } nothing[] = {{99, day(1, 3), day(31, 3)}, {1, day(1, 5), day(31, 5)}, {3, day(1, 3), day(31, 3)}};
    for (const auto& c : nothing) {
        bb::CreationFields f = marchRun();
        f.book = c.book;
        f.from = c.from;
        f.to = c.to;
        EXPECT_EQ(run(true, f), "") << c.book;
        EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE"), 3) << c.book;
    }
}

TEST_F(InvoiceCreationTest, AFailedLineOfTheLastCustomerLeavesNoInvoiceOfTheRun) {
    addMarchNotes();
    // A stray line already holds the id the second line of 00009 will get.
    execSql("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL) VALUES (0, 'otp002', '001', 'F', "
            "'00009', 'X')");
    const std::string failure = run(true, marchRun());
    EXPECT_EQ(failure.rfind("Transaction Error - ", 0), 0u) << failure;
    EXPECT_NE(failure.find(" #02"), std::string::npos) << failure;
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE"), 1);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 1);
}

TEST_F(InvoiceCreationTest, AFailedHeaderWriteNamesItsStepAndLeavesNothing) {
    addMarchNotes();
    injectFailure("FAKTURE", "INSERT");
    const std::string failure = run(true, marchRun());
    removeFailure();
    EXPECT_NE(failure.find(" #01"), std::string::npos) << failure;
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE"), 1);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0);
}

TEST_F(InvoiceCreationTest, TemplatesGiveOneInvoiceEachNumberedPerWarehouseInCustomerOrder) {
    addTemplates();
    bb::CreationFields f = marchRun();
    f.supplyDate = 0;
    EXPECT_EQ(run(false, f), "");
    EXPECT_EQ(headers(), (std::vector<std::vector<std::string>>{
                             {"001", "00008", "00001", "", "000000", "."},
                             {"001", "00009", "00003", "", "000000", "Ugovor br. 5"},
                             {"001", "00010", "00006", "", "000000", "."},
                             {"002", "00001", "00002", "", "000000", "."},
                         }));
    EXPECT_EQ(lines(), (std::vector<std::vector<std::string>>{
                           {"001", "00008", "UG1", "A2", "2", "235", "470", "10", "471", "00010", "0"},
                           {"001", "00009", "UG1", "A1", "1", "100", "100", "20", "470", "00020", "0"},
                           {"001", "00010", "UG1", "A3", "1", "12", "12", "20", "470", "00020", "0"},
                           {"002", "00001", "UG1", "B1", "3", "7", "21", "20", "470", "00020", "0"},
                       }));
    EXPECT_EQ(numberSql("SELECT DATUM_NAR FROM FAKTURE WHERE BROJ = '00008'"), 0);
    // A second run invoices every active template again, with new numbers.
    EXPECT_EQ(run(false, f), "");
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE WHERE MAGACIN = '001' AND BROJ > '00010'"), 3);
    EXPECT_EQ(scalarSql("SELECT MAX(BROJ) FROM FAKTURE WHERE MAGACIN = '002'"), "00002");
}

TEST_F(InvoiceCreationTest, AFailedLineOfTheLastTemplateLeavesNoInvoiceOfTheRun) {
    addTemplates();
    execSql("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL) VALUES (0, 'UG1', '001', 'F', "
            "'00010', 'X')");
    const std::string failure = run(false, marchRun());
    EXPECT_NE(failure.find(" #02"), std::string::npos) << failure;
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE"), 1);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 1);
}

// The windows: OK runs with what was typed, the bar counts every template
// (the inactive one too), and a failure is shown before the window closes.
TEST_F(InvoiceCreationTest, TheWindowsRunWithTheTypedFieldsAndShowProgressAndFailure) {
    addTemplates();
    ODDATUMA = day(1, 3);
    DODATUMA = day(31, 3);
    Script s;
    s.window("KreirajFaktureUGO", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KREIRANJE FAKTURA PO UGOVORIMA");
        EXPECT_EQ(w.value("KONTO"), "204");
        w.set("Datum fakture:", "31.03.24").set("Rok plaćanja:", "10").set("Kurs EUR:", "100").press("&OK");
    });
    EXPECT_EQ(driver.run(bb::KreirajFaktureUGO, s), dh::ui::RequestCompleted);
    const auto polls = s.snapshots("KreirajFaktureUGO");
    ASSERT_FALSE(polls.empty());
    const dh::ui::Control* bar = nullptr;
    for (const auto& c : polls.back().controls)
        if (c.kind == dh::ui::ControlKind::Progress) bar = &c;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->high, 5);
    EXPECT_EQ(bar->value, "5");
    EXPECT_EQ(numberSql("SELECT VALUTA FROM FAKTURE WHERE BROJ = '00008'"), day(10, 4));
    EXPECT_EQ(numberSql("SELECT FAK_CENA FROM FPROMET WHERE BROJ = '00008'"), 200);

    addMarchNotes();
    execSql("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL) VALUES (0, 'otp001', '001', 'F', "
            "'00011', 'X')");
    Script f;
    f.window("KreirajFaktureOTP", [](WindowView& w) {
         EXPECT_EQ(dh::rt::trim(w.value("ODDATUMA")), "1/03/24");
         w.set("Magacin:", "1").set("Knjiga otpremnica:", "1").press("&OK");
     })
        .message("Transaction Error", 0);
    EXPECT_EQ(driver.run(bb::KreirajFaktureOTP, f), dh::ui::RequestCancelled);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKTURE WHERE MAGACIN = '001' AND BROJ > '00010'"), 0);
}

// The dispatch-note picker lists the open notes of the invoice's warehouse
// and customer from every book (goods receipts too) and answers with the
// chosen note in the NOTP buffer.
TEST_F(InvoiceCreationTest, ThePickerListsTheOpenNotesOfTheInvoicesWarehouseAndCustomer) {
    addMarchNotes();
    addNote(1, 16, day(12, 3), "00003", 0, "002");
    execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00003', 'Kupac tri')");
    auto onInvoice = [](const char* kupac) {
        FAK.clear();
        FAK.MAGACIN = "001";
        FAK.KUPAC = kupac;
    };
    Script s;
    s.window("IzaberiOTP", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "IZABERI OTPREMNICU");
         std::vector<std::string> shown;
         for (const auto& r : w.rows()) shown.push_back(dh::rt::trim(r[0]) + "-" + r[1] + " " + r[4]);
         EXPECT_EQ(shown, (std::vector<std::string>{"01-00013 Kupac tri", "01-00020 Kupac tri", "02-00030 Kupac tri",
                                                    "99-00040 Kupac tri"}));
         w.choose(2).press("&Select");
     });
    std::string chosen;
    driver.run(
        [&] {
            onInvoice("00003");
            if (dh::ui::CallProcedure(bb::IzaberiOTP, dh::ui::SelectRecord) == dh::ui::RequestCompleted)
                chosen = std::to_string(NOTP.KNJIGA.value()) + "/" + std::to_string(NOTP.BROJ.value()) + " " +
                         NOTP.VOZILO.clipped();
        },
        s);
    EXPECT_EQ(chosen, "2/30 BG-123");

    Script none;
    none.window("IzaberiOTP", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(
                  [&] {
                      onInvoice("00009");
                      bb::IzaberiOTP();
                  },
                  none, dh::ui::SelectRecord),
              dh::ui::RequestCancelled);
}

// A warehouse code the warehouses lack opens their list: closing it keeps
// the cursor in the field; the lookup button takes the chosen warehouse.
TEST_F(InvoiceCreationTest, AMissingCodeOpensItsListAndALookupButtonTakesThePick) {
    Script s;
    s.window("KreirajFaktureOTP", [](WindowView& w) { w.set("Magacin:", "5"); })
        .window("BrowseMagaciniROB", [](WindowView& w) { w.close(); })
        .window("KreirajFaktureOTP", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "Magacin:");
            EXPECT_EQ(w.value("Magacin:"), "005");
            w.press("Magacin ...");
        })
        .window("BrowseMagaciniROB", [](WindowView& w) {
            for (size_t i = 0; i < w.rows().size(); ++i)
                if (dh::rt::trim(w.rows()[i][0]) == "002") w.choose(static_cast<int>(i));
            w.press("&Select");
        })
        .window("KreirajFaktureOTP", [](WindowView& w) {
            EXPECT_EQ(w.value("Magacin:"), "002");
            EXPECT_EQ(dh::rt::trim(w.value("MAG:NAZIV")), "Magacin 2");
            w.press("&Cancel");
        });
    EXPECT_EQ(driver.run(bb::KreirajFaktureOTP, s), dh::ui::RequestCancelled);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

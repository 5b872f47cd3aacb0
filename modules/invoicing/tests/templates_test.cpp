// The code lists behind bulk invoicing: note templates (picked whole,
// listed by two-digit code, a code used twice refused, a deleted note
// leaving contract templates as they are), contract templates (inactive
// ones grey and counted apart, the customer code padded and checked, one
// template per customer, the print not built) and the bank accounts kept
// for invoices (defaults red, accounts checked against RACUNI).
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class TemplatesTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"NAPOMF", "SABLONIF", "IZBRACUN", "RACUNI", "NAZIVI"});
        execSql("INSERT INTO NAPOMF (SHNAPOMENE, NAPOMENA, OPIS) VALUES (5, 'Po ugovoru', 'Ugovor'), (7, 'Licence', "
                "'Godisnje')");
        billtest::addArticle({"001", "A1", "Cement", "020", 100});
        for (const char* k : {"00012", "00013"})
            execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES (?, ?)", {std::string(k), std::string("Kupac ") + k});
    }
    static std::vector<std::vector<std::string>> trimmed(const WindowView& w) {
        std::vector<std::vector<std::string>> rows;
        for (auto r : w.rows()) {
            for (auto& c : r) c = dh::rt::trim(c);
            rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(TemplatesTest, NoteTemplatesArePickedWholeAndACodeIsTakenOnce) {
    Script pick;
    pick.window("BrowseNAPOMF", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "NAPOMENE ZA FAKTURE PO UGOVORIMA");
        EXPECT_EQ(trimmed(w), (std::vector<std::vector<std::string>>{{"05", "Ugovor"}, {"07", "Godisnje"}}));
        w.doubleClick(1);
    });
    std::string picked;
    EXPECT_EQ(driver.run(
                  [&] {
                      dh::ui::CallProcedure(bb::BrowseNAPOMF, dh::ui::SelectRecord);
                      picked = std::to_string(NAP.SHNAPOMENE.value()) + " " + NAP.NAPOMENA.clipped();
                  },
                  pick),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "7 Licence");

    Script closed;
    closed.window("BrowseNAPOMF", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(bb::BrowseNAPOMF, closed, dh::ui::SelectRecord), dh::ui::RequestCancelled);

    Script twice;
    twice.window("UpdateNAPOMF", [](WindowView& w) { w.set("SIFRA", "5").set("OPIS", "Drugi").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateNAPOMF", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost", dh::rt::button::Yes);
    driver.run(bb::UpdateNAPOMF, twice, dh::ui::InsertRecord);
    EXPECT_EQ(twice.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT OPIS FROM NAPOMF WHERE SHNAPOMENE = 5"), "Ugovor");
}

TEST_F(TemplatesTest, ContractTemplatesShowInactiveOnesGreyAndCountThem) {
    execSql("INSERT INTO SABLONIF (ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, SHNAPOMENE, IZBACI, CENAEUR, MESEC, "
            "INTERVAL) VALUES ('00012', '001', 'A1', 1, 100, 5, 0, 0, 0, 'Mesec'), "
            "('00013', '001', 'A1', 2, 50, 7, 1, 2, 3, 'Kvartal')");
    // Deleting a note a template holds leaves the template as it is.
    execSql("DELETE FROM NAPOMF WHERE SHNAPOMENE = 7");
    Script s;
    s.window("BrowseSabloniF", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "SPISAK KOMITENATA ZA FAKTURISANJE PO UGOVORIMA");
         const auto rows = trimmed(w);
         ASSERT_EQ(rows.size(), 2u);
         EXPECT_EQ(rows[0], (std::vector<std::string>{"00012", "Kupac 00012", "001", "A1", "Cement", "05", "1.00", "",
                                                      "100.00", "", "Mesec"}));
         EXPECT_EQ(rows[1][7], "2.00");
         EXPECT_EQ(rows[1][9], "03");
         EXPECT_EQ(w.colors(0).text, dh::ui::kDefaultColor);
         EXPECT_EQ(w.colors(1).text, dh::ui::kGrey);
         EXPECT_EQ(w.colors(1).selectedBack, dh::ui::kGrey);
         EXPECT_EQ(dh::rt::trim(w.value("UKUGOVORA")), "2");
         EXPECT_EQ(dh::rt::trim(w.value("UKAKT")), "1");
         EXPECT_EQ(dh::rt::trim(w.value("UKNEAKT")), "1");
         w.press("&ISPIS");
     })
        .message("The Procedure IspisSpiskaSabloniF has not been defined.")
        .window("BrowseSabloniF", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseSabloniF, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(numberSql("SELECT SHNAPOMENE FROM SABLONIF WHERE ANALITIKA = '00013'"), 7);
}

TEST_F(TemplatesTest, TheTemplateFormPadsTheCustomerAndKeepsOneTemplatePerCustomer) {
    Script s;
    s.window("UpdateSABLONIF", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "Record Will Be Added");
         EXPECT_EQ(w.value("SAB:INTERVAL"), "Mesec");
         w.set("KOMITENT", "12").set("SIFRAMAG", "1").set("ARTIKAL", "A1").set("KOLICINA:", "2").set("NAPOMENA:", "5");
     })
        .window("UpdateSABLONIF", [](WindowView& w) {
            EXPECT_EQ(w.value("KOMITENT"), "00012");
            EXPECT_EQ(w.value("NAP:OPIS"), "Ugovor");
            w.press("&OK");
        });
    EXPECT_EQ(driver.run(bb::UpdateSABLONIF, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(scalarSql("SELECT ANALITIKA || '/' || SIFRAMAG || '/' || ARTIKAL || '/' || INTERVAL FROM SABLONIF"),
              "00012/001/A1/Mesec");

    Script again;
    again.window("UpdateSABLONIF", [](WindowView& w) {
             w.set("KOMITENT", "12").set("SIFRAMAG", "1").set("ARTIKAL", "A1").press("&OK");
         })
        .message("Duplicate Key Error")
        .window("UpdateSABLONIF", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost", dh::rt::button::Yes);
    driver.run(bb::UpdateSABLONIF, again, dh::ui::InsertRecord);
    EXPECT_EQ(again.stepsLeft(), 0u);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SABLONIF"), 1);
}

TEST_F(TemplatesTest, KeptAccountsShowDefaultsRedAndMustBeCompanyAccounts) {
    execSql("INSERT INTO RACUNI (LASTUSER, RACUN) VALUES (0, '160-1'), (0, '205-9'), (0, '330-4')");
    execSql("INSERT INTO IZBRACUN (RACUN, SINTETIKA, PODRAZUMEVAN) VALUES ('160-1', '241', 1), ('205-9', '0', 1), "
            "('908-5', '242', 0)");
    Script list;
    list.window("PodesavanjeRacuna", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZBOR TEKUĆIH RAČUNA");
        EXPECT_EQ(trimmed(w), (std::vector<std::vector<std::string>>{{"160-1", "241"}, {"205-9", ""}, {"908-5", "242"}}));
        EXPECT_EQ(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);
        EXPECT_EQ(w.colors(1).selectedText, dh::ui::kRed);
        EXPECT_EQ(w.colors(2).text, dh::ui::kDefaultColor);
        w.close();
    });
    driver.run(bb::PodesavanjeRacuna, list);

    // A stored account is taken as typed; a missing one opens the account
    // list, and closing it without a pick keeps the form from saving.
    Script form;
    form.window("UpdateIZBRACUN", [](WindowView& w) { w.set("RACUN:", "999-1"); })
        .window("SelectRACUNI", [](WindowView& w) { w.close(); })
        .window("UpdateIZBRACUN", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "RACUN:");
            w.set("RACUN:", "330-4").set("SINTETIKA:", "5").set("PODRAZUMEVAN", "1").press("&OK");
        });
    EXPECT_EQ(driver.run(bb::UpdateIZBRACUN, form, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(form.stepsLeft(), 0u);
    // Saving a second default clears no other.
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM IZBRACUN WHERE PODRAZUMEVAN = 1"), 3);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM IZBRACUN WHERE RACUN = '999-1'"), 0);
}

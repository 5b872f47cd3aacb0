// Storno and delete of an invoice through its form: the storno invoice with
// the next number, negated lines and the reference, made once only; the
// mark without a statement date; the delete right, the invoice cancelled at
// the e-invoice system, a posted invoice without the posting library, and
// the delete of an unposted one with its lines.
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/rights.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

std::string Reference(const std::string& broj) { return broj + "-001-" + std::to_string(RAD_GOD.get()); }

}  // namespace

TEST_F(InvoiceFormTest, AStornoMakesTheNextInvoiceWithNegatedLinesOnceOnly) {
    const int32_t day = dh::rt::today();
    addInvoice("001", "00001", day, 1);
    addLine("001", "00001", "A", "A01", 10, 5);
    addLine("001", "00001", "B", "A02", 2, 7);
    addLine("001", "00001", "C", "A03", -1, 3);
    Script s;
    s.window("UpdateFAKTURE",
             [](WindowView& w) {
                 w.tab(4);
                 EXPECT_FALSE(w.visible("FAK:RAZLOGSTORNIRANJA"));
                 w.set("FAK:COPYINDICATOR", "1");
             })
        .window("UpdateFAKTURE",
                [&](WindowView& w) {
                    EXPECT_TRUE(w.visible("FAK:RAZLOGSTORNIRANJA"));
                    w.set("FAK:RAZLOGSTORNIRANJA", "Greska").set("FAK:IDPDVSTORNO", "3");
                    w.set("FAK:DATUMSTORNOIZJAVE", dh::rt::format(static_cast<long long>(day), "@d6")).press("&OK");
                })
        .message("Uspesno je kreirana storno fakture pod brojem 00002 !");
    ASSERT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00001"), dh::ui::RequestCompleted);
    EXPECT_EQ(field("001", "00002", "STORNOREFERENCA"), Reference("1"));
    EXPECT_EQ(field("001", "00002", "LASTUSER"), "3");
    EXPECT_EQ(field("001", "00002", "COPYINDICATOR"), "0");
    EXPECT_EQ(field("001", "00002", "PROKNJIZENO"), "0");
    EXPECT_EQ(field("001", "00001", "COPYINDICATOR"), "1");
    EXPECT_EQ(field("001", "00001", "PROKNJIZENO"), "1") << "a storno keeps the cancelled invoice's state";
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET WHERE BROJ = '00002' AND IDPDV = 0"), 3);
    EXPECT_EQ(count("SELECT SUM(KOLICINA) FROM FPROMET WHERE BROJ = '00002'"), -11);
    EXPECT_EQ(count("SELECT SUM(IZNOS) FROM FPROMET WHERE BROJ = '00002'"), -61);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET WHERE BROJ = '00002' AND RBR = 'STORNO" + Reference("1") + "00003'"),
              1);

    Script again;
    again.window("UpdateFAKTURE", [](WindowView& w) { w.press("&OK"); })
        .message("Storno ove fakture vec postoji u bazi!");
    ASSERT_EQ(runForm(dh::ui::ChangeRecord, again, "001", "00001"), dh::ui::RequestCompleted);
    EXPECT_EQ(numbers("001"), (std::vector<std::string>{"00001", "00002"}));

    Script storno;
    storno.window("UpdateFAKTURE", [](WindowView& w) {
        w.tab(4);
        EXPECT_FALSE(w.enabled("FAK:COPYINDICATOR")) << "a storno invoice cannot be cancelled";
        EXPECT_EQ(w.value("FAK:STORNOREFERENCA"), Reference("1"));
        w.press("&Cancel");
    });
    runForm(dh::ui::ChangeRecord, storno, "001", "00002");
}

TEST_F(InvoiceFormTest, AStornoMarkWithoutAStatementDateMakesNothing) {
    addInvoice("001", "00001", dh::rt::today(), 1);
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.tab(4).set("FAK:COPYINDICATOR", "1").press("&OK"); });
    ASSERT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00001"), dh::ui::RequestCompleted);
    EXPECT_EQ(numbers("001"), (std::vector<std::string>{"00001"}));
    EXPECT_EQ(field("001", "00001", "COPYINDICATOR"), "1");
    EXPECT_EQ(field("001", "00001", "PROKNJIZENO"), "0");
}

TEST_F(InvoiceFormTest, DeleteGuard) {
    struct Case {
        const char* name;
        int state;
        const char* softwareId;
        bool right;            // the user's rights row allows deleting
        const char* message;   // what the user is told ("" none)
        bool deleted;          // the postings, lines and header went (with their log rows)
    };
    const Case cases[] = {
        {"unposted", 0, "", true, "", true},
        {"no right", 0, "", false, "nema pravo brisanja!", false},
        {"cancelled at the e-invoice system", 0, "14", true, "ne može se izbrisati!", false},
        {"posted", 1, "", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addInvoice("001", "00001", dh::rt::today(), c.state, [&] {
            FAK.SOFTWAREID = c.softwareId;
            FAK.COPYINDICATOR = std::string(c.softwareId) == "14" ? 1 : 0;
        });
        addLine("001", "00001", "A", "A01", 1, 1);
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_PRAVA);
            open.MakeUsable();
            dh::db::Execute(*ACCESS_PRAVA, "DELETE FROM PRAVA");
            PRAVA.clear();
            PRAVA.LOGIN_NAME = "tester";
            PRAVA.ADM_RW = c.right ? 1 : 0;
            EXPECT_EQ(ACCESS_PRAVA->Insert(), 0);
        });
        Script s;
        s.window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Deleted");
            w.press("&OK");
        });
        if (*c.message) s.message(c.message);
        if (std::string(c.name) == "no right") s.window("UpdateFAKTURE", [](WindowView& w) { w.press("&Cancel"); });
        const int rc = runForm(dh::ui::DeleteRecord, s, "001", "00001");
        EXPECT_EQ(rc, c.deleted ? dh::ui::RequestCompleted : dh::ui::RequestCancelled);
        EXPECT_EQ(numbers("001").size(), c.deleted ? 0u : 1u);
        EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET"), c.deleted ? 0 : 1);
        // The posting removed the invoice (mode 1) and logged it first; the
        // delete's own row is not added when it falls into the same second
        // (the log keeps one row per document, user, workstation and second).
        EXPECT_EQ(count("SELECT COUNT(*) FROM YLOG WHERE VRSTA = 9"), c.deleted ? 1 : 0);
        EXPECT_LE(count("SELECT COUNT(*) FROM YLOG WHERE VRSTA = 3"), c.deleted ? 1 : 0);
        billtest::inThread([] {
            dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_YLOG);
            dh::db::Execute(*ACCESS_FAKTURE, "DELETE FROM FAKTURE");
            dh::db::Execute(*ACCESS_FPROMET, "DELETE FROM FPROMET");
            dh::db::Execute(*ACCESS_YLOG, "DELETE FROM YLOG");
        });
    }
}

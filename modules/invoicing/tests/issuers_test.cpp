// The issuer and EUR.1 statement registers: the chosen issuer goes into the
// issuer globals (e-mail aside) and opening the list blanks them; the pick
// button follows the rows; the statement list answers a select request with
// the row in its buffer; lists opened for viewing open no form; a second row
// of an existing code is refused.
#include "datalib/runtime/globals.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/issuers/issuers.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class IssuersTest : public BillbookTest {
protected:
    static void addIssuer(int sifra, const char* ime, const char* email) {
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_MRAD);
            MRA.clear();
            MRA.SIFRA = static_cast<int16_t>(sifra);
            MRA.IME = ime;
            MRA.ADRESA = "Novi Sad, Bulevar 1";
            MRA.JMBG = "0101990800011";
            MRA.LK = "LK-123";
            MRA.TELEFON = "021/555-333";
            MRA.EMAIL = email;
            EXPECT_EQ(ACCESS_MRAD->Insert(), 0);
        });
    }
    static void addStatement(int sifra, const char* first, const char* second) {
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_FIZJAVA);
            FIZ.clear();
            FIZ.SIFRA = static_cast<uint8_t>(sifra);
            FIZ.PRVIRED = first;
            FIZ.DRUGIRED = second;
            EXPECT_EQ(ACCESS_FIZJAVA->Insert(), 0);
        });
    }
    static std::vector<std::string> issuer() {
        return {IZDAO.clip(), ADRESA_IZD.clip(), JMBG_IZD.clip(), LK_IZD.clip(), TELEFON_IZD.clip()};
    }
};

// "IZABERI" takes the highlighted person's five fields, with or without an
// e-mail; opening the list again and closing it leaves the issuer blank.
TEST_F(IssuersTest, ThePickedPersonBecomesTheIssuerAndOpeningBlanksIt) {
    addIssuer(2, "Petrović Petar", "");
    addIssuer(1, "Jovanović Jovan", "jovan@firma.rs");
    const std::vector<std::string> expected[] = {
        {"Jovanović Jovan", "Novi Sad, Bulevar 1", "0101990800011", "LK-123", "021/555-333"},
        {"Petrović Petar", "Novi Sad, Bulevar 1", "0101990800011", "LK-123", "021/555-333"},
    };
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        Script s;
        s.window("BrowseMRad", [row](WindowView& w) {
            EXPECT_EQ(w.caption(), "ROBU IZDAO (izaberi za ispis na FAKTURI-OTPREMNICI)");
            EXPECT_EQ(w.rows()[0][0], "001");
            EXPECT_EQ(w.rows()[0][1], "Jovanović Jovan");
            w.choose(row).press("IZABERI");
        });
        EXPECT_EQ(driver.run(bb::BrowseMRad, s), dh::ui::RequestCompleted);
        EXPECT_EQ(issuer(), expected[row]);
    }
    Script c;
    c.window("BrowseMRad", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseMRad, c);
    EXPECT_EQ(issuer(), (std::vector<std::string>(5, "")));
}

// With no person the pick button is disabled; the first person entered
// through the form enables it.
TEST_F(IssuersTest, ThePickButtonFollowsTheRows) {
    Script s;
    s.window("BrowseMRad", [](WindowView& w) {
        EXPECT_FALSE(w.enabled("IZABERI"));
        w.key(dh::ui::key::Insert);
    })
        .window("UpdateMRAD", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_FALSE(w.visible("&Help"));
            w.set("MRA:SIFRA", "7").set("MRA:IME", "Marković Marko").set("MRA:EMAIL", "m@firma.rs").press("&OK");
        })
        .window("BrowseMRad", [](WindowView& w) {
            EXPECT_TRUE(w.enabled("IZABERI"));
            EXPECT_EQ(w.rows()[0][0], "007");
            w.close();
        });
    driver.run(bb::BrowseMRad, s);
}

// Called to select, the statement list answers 1 with the picked row in the
// FIZJAVA buffer, or 2 when closed; a code typed as 7 shows as "07".
TEST_F(IssuersTest, TheStatementListAnswersASelectRequest) {
    addStatement(7, "The exporter of the products", "declares that");
    addStatement(3, "Izvoznik proizvoda", "izjavljuje");
    std::string picked;
    Script s;
    s.window("BrowseFIZJAVA", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZJAVE NA FAKTURI O POREKLU ROBE EUR1");
        EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{{"03", "Izvoznik proizvoda", "izjavljuje"},
                                                                   {"07", "The exporter of the products",
                                                                    "declares that"}}));
        w.doubleClick(1);
    });
    EXPECT_EQ(driver.run([&] {
        bb::BrowseFIZJAVA();
        picked = std::to_string(FIZ.SIFRA.value()) + " " + FIZ.PRVIRED.clipped() + " / " + FIZ.DRUGIRED.clipped();
    },
                         s, dh::ui::SelectRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "7 The exporter of the products / declares that");
    Script c;
    c.window("BrowseFIZJAVA", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(bb::BrowseFIZJAVA, c, dh::ui::SelectRecord), dh::ui::RequestCancelled);
}

// A list opened for viewing shows its rows and offers no form.
TEST_F(IssuersTest, ListsOpenedForViewingOpenNoForm) {
    addIssuer(1, "Jovanović Jovan", "");
    addStatement(1, "Prvi", "Drugi");
    for (auto [list, procedure] : {std::pair{&bb::BrowseMRad, "BrowseMRad"}, std::pair{&bb::BrowseFIZJAVA, "BrowseFIZJAVA"}}) {
        SCOPED_TRACE(procedure);
        Script s;
        s.window(procedure, [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.key(dh::ui::key::Insert);
        })
            .window(procedure, [](WindowView& w) { w.close(); });
        driver.run(*list, s, dh::ui::ViewRecord);
        for (const auto& caption : s.captions()) EXPECT_NE(caption, "Record Will Be Added");
    }
}

// A second row of an existing code is refused by the key; the register is
// unchanged.
TEST_F(IssuersTest, AnExistingCodeIsRefused) {
    addIssuer(4, "Prvi", "");
    addStatement(4, "Prvi", "");
    struct Case {
        dh::ui::Procedure form;
        const char* procedure;
        const char* code;
        const char* text;
        const char* textValue;
    };
    for (const Case& c : {Case{bb::UpdateMRAD, "UpdateMRAD", "MRA:SIFRA", "MRA:IME", "Drugi"},
                          Case{bb::UpdateFIZJAVA, "UpdateFIZJAVA", "FIZ:SIFRA", "FIZ:PRVIRED", "Drugi"}}) {
        SCOPED_TRACE(c.procedure);
        Script s;
        s.window(c.procedure, [&](WindowView& w) { w.set(c.code, "4").set(c.text, c.textValue).press("&OK"); })
            .message([](const dh::rt::Message&) { return 0; })
            .window(c.procedure, [&](WindowView& w) {
                EXPECT_EQ(w.value(c.text), c.textValue) << "the form keeps what was typed";
                w.press("&Cancel");
            })
            .message([](const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); });
        EXPECT_EQ(driver.run(c.form, s, dh::ui::InsertRecord), dh::ui::RequestCancelled);
    }
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_MRAD, ACCESS_FIZJAVA);
        EXPECT_EQ(ACCESS_MRAD->Records(), 1);
        EXPECT_EQ(ACCESS_FIZJAVA->Records(), 1);
        MRA.SIFRA = 4;
        ASSERT_EQ(ACCESS_MRAD->TryFetch(MRA.PO_SIFRI), 0);
        EXPECT_EQ(MRA.IME.clipped(), "Prvi");
    });
}

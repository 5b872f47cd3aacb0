// The invoice code lists: lines listed in number order and entered through
// their forms, a clause number of one digit, lists opened for viewing that
// open no form, and the bank-account pick list with its choice left in the
// RACUNI buffer and account numbers changed in the list.
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class CodeListsTest : public BillbookTest {
protected:
    // Lines of the table `label` (fields RB and RED), written in a thread by
    // statement with the numbers given (the file manager numbers a new
    // KLAUZULA line itself).
    static void addLines(const char* label, std::initializer_list<std::pair<int, const char*>> lines) {
        dh::testing::ensureTables({label});
        billtest::inThread([&] {
            dh::db::FileManager& fm = *dh::db::findTable(label)->access();
            ASSERT_EQ(fm.Open(), 0);
            for (auto [n, text] : lines)
                dh::db::Execute(fm, std::string("INSERT INTO ") + label + " (RB, RED) VALUES (?, ?)",
                                {dh::db::SqlValue(int64_t{n}), dh::db::SqlValue(std::string(text))});
            fm.Close();
        });
    }
    static void addAccounts(std::initializer_list<const char*> accounts) {
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_RACUNI);
            for (const char* a : accounts) {
                RAC.clear();
                RAC.RACUN = a;
                EXPECT_EQ(ACCESS_RACUNI->Insert(), 0);
            }
        });
    }
};

// Each list shows its table's lines by number, with the caption and the
// status text of its table; a line entered in the form is listed.
TEST_F(CodeListsTest, EachListShowsItsLinesInNumberOrder) {
    addLines("clan22", {{2, "PIB 100"}, {-1, "skriveno"}, {1, "Firma d.o.o."}});
    addLines("SWIFT", {{1, "IBAN RS35"}});
    addLines("KLAUZULA", {{3, "Rok placanja"}});
    const struct {
        dh::ui::Procedure list;
        const char* procedure;
        const char* caption;
        const char* status;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {bb::BrowseClan22, "BrowseClan22", "PODACI O FIRMI (ČLAN 22)", "Browsing the clan22 file",
         {{"-1", "skriveno"}, {"1", "Firma d.o.o."}, {"2", "PIB 100"}}},
        {bb::BrowseSwift, "BrowseSwift", "PODACI ZA SWIFT NA FAKTURI", "Browsing the SWIFT file", {{"1", "IBAN RS35"}}},
        {bb::BrowseKlauzula, "BrowseKlauzula", "PODACI ZA FAKTURISANJE", "Browsing the KLAUZULA file",
         {{"3", "Rok placanja"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        Script s;
        s.window(c.procedure, [&](WindowView& w) {
            EXPECT_EQ(w.caption(), c.caption);
            std::vector<std::vector<std::string>> rows;
            for (auto r : w.rows()) {
                for (auto& cell : r) cell.erase(0, cell.find_first_not_of(' '));
                rows.push_back(r);
            }
            EXPECT_EQ(rows, c.rows);
            w.close();
        });
        EXPECT_EQ(driver.run(c.list, s), dh::ui::RequestCompleted);
    }
}

TEST_F(CodeListsTest, FormsEnterLinesAndAClauseNumberTakesOneDigit) {
    Script s;
    s.window("BrowseClan22", [](WindowView& w) { w.press("&Insert"); })
        .window("Updateclan22", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("CLA:RB", "4").set("CLA:RED", "Matični broj 0800").press("&OK");
        })
        .window("BrowseClan22", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 1), "Matični broj 0800");
            w.close();
        });
    driver.run(bb::BrowseClan22, s);
    Script k;
    k.window("UpdateKLAUZULA", [](WindowView& w) { w.set("KLA1:RB", "12").set("KLA1:RED", "Klauzula").press("&OK"); })
        .message("0 .. 9")
        .message("0 .. 9")
        .window("UpdateKLAUZULA", [](WindowView& w) { w.set("KLA1:RB", "7").press("&OK"); });
    EXPECT_EQ(driver.run(bb::UpdateKLAUZULA, k, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_clan22, ACCESS_KLAUZULA);
        CLA.RB = 4;
        ASSERT_EQ(ACCESS_clan22->TryFetch(CLA.PO_RB), 0);
        EXPECT_EQ(CLA.RED.clipped(), "Matični broj 0800");
        ACCESS_KLAUZULA->Set(KLA1.PO_RB, false);
        ASSERT_EQ(ACCESS_KLAUZULA->TryNext(), 0);
        EXPECT_EQ(KLA1.RB, 7);
        EXPECT_EQ(ACCESS_KLAUZULA->TryNext(), 5) << "a clause number has one digit";
    });
}

// A new clause line opens with the next number (the highest plus one); the
// number shown or the one typed instead is saved, a taken number is refused
// with the duplicate-key message, and a form left unsaved adds no line.
TEST_F(CodeListsTest, ANewClauseLineGetsTheNextNumberAndKeepsTheOneTyped) {
    addLines("KLAUZULA", {{1, "Rok placanja"}, {3, "Mesto isporuke"}});
    Script s;
    s.window("BrowseKlauzula", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateKLAUZULA", [](WindowView& w) {
            EXPECT_EQ(w.value("KLA1:RB"), "4");
            w.set("KLA1:RED", "Cetvrti").press("&OK");
        })
        .window("BrowseKlauzula", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateKLAUZULA", [](WindowView& w) {
            EXPECT_EQ(w.value("KLA1:RB"), "5");
            w.set("KLA1:RB", "2").set("KLA1:RED", "Drugi").press("&OK");
        })
        .window("BrowseKlauzula", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateKLAUZULA", [](WindowView& w) { w.set("KLA1:RB", "3").set("KLA1:RED", "Dupli").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateKLAUZULA", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseKlauzula", [](WindowView& w) {
            EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{
                                    {"1", "Rok placanja"}, {"2", "Drugi"}, {"3", "Mesto isporuke"}, {"4", "Cetvrti"}}));
            w.close();
        });
    driver.run(bb::BrowseKlauzula, s);
}

// Ctrl+H in a form puts back the field's value of the last line saved
// through the form in the same thread.
TEST_F(CodeListsTest, CtrlHBringsBackTheLastSavedLine) {
    std::string recalled;
    Script s;
    s.window("Updateclan22", [](WindowView& w) { w.set("CLA:RB", "1").set("CLA:RED", "Prvi red").press("&OK"); })
        .window("Updateclan22", [](WindowView& w) {
            w.set("CLA:RB", "2").focus("CLA:RED").key(dh::ui::key::CtrlH, "CLA:RED");
        })
        .window("Updateclan22", [&](WindowView& w) {
            recalled = w.value("CLA:RED");
            w.press("&OK");
        });
    driver.run(
        [] {
            GLOBALREQUEST = dh::ui::InsertRecord;
            bb::Updateclan22();
            GLOBALREQUEST = dh::ui::InsertRecord;
            bb::Updateclan22();
        },
        s);
    EXPECT_EQ(recalled, "Prvi red");
}

// A click on a column heading sorts the company data lines by that column;
// the clause lines keep their number order.
TEST_F(CodeListsTest, ClauseHeadingsDoNotSort) {
    addLines("clan22", {{1, "Zeta"}, {2, "Alfa"}});
    addLines("KLAUZULA", {{1, "Zeta"}, {2, "Alfa"}});
    for (auto [list, procedure, first] : {std::tuple{&bb::BrowseClan22, "BrowseClan22", "Alfa"},
                                          std::tuple{&bb::BrowseKlauzula, "BrowseKlauzula", "Zeta"}}) {
        Script s;
        s.window(procedure, [](WindowView& w) { w.header(1); })
            .window(procedure, [first = std::string(first)](WindowView& w) {
                EXPECT_EQ(w.cell(0, 1), first);
                w.close();
            });
        driver.run(*list, s);
    }
}

// A list opened for viewing opens no form: Insert, Change and Delete are not
// offered and View answers without a window.
TEST_F(CodeListsTest, AListOpenedForViewingOpensNoForm) {
    addLines("SWIFT", {{1, "IBAN RS35"}});
    Script s;
    s.window("BrowseSwift", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert") && w.enabled("&Insert"));
        EXPECT_FALSE(w.visible("&Delete") && w.enabled("&Delete"));
        w.press("&View");
    })
        .window("BrowseSwift", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseSwift, s, dh::ui::ViewRecord);
    for (const auto& caption : s.captions()) EXPECT_NE(caption, "View Record");
}

// Called to select, the account list leaves the chosen account in the
// RACUNI buffer and answers 1; Close answers 2.
TEST_F(CodeListsTest, TheAccountPickListLeavesTheChosenAccount) {
    addAccounts({"160-2", "160-1"});
    std::string picked;
    Script s;
    s.window("SelectRACUNI", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI RAČUN");
        EXPECT_EQ(w.cell(0, 0), "160-1");
        EXPECT_TRUE(w.visible("&Select"));
        EXPECT_FALSE(w.visible("&View"));
        EXPECT_TRUE(w.visible("&Insert"));
        w.choose(1).press("&Select");
    });
    EXPECT_EQ(driver.run([&] { bb::SelectRACUNI(); picked = RAC.RACUN.clipped(); }, s, dh::ui::SelectRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "160-2");
    Script c;
    c.window("SelectRACUNI", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(bb::SelectRACUNI, c, dh::ui::SelectRecord), dh::ui::RequestCancelled);
    Script b;
    b.window("SelectRACUNI", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Select"));
        w.close();
    });
    EXPECT_EQ(driver.run(bb::SelectRACUNI, b), dh::ui::RequestCompleted);
}

// An account number is changed in the list itself; a second account of the
// same number is refused and the list keeps the stored one.
TEST_F(CodeListsTest, AnAccountIsChangedInTheList) {
    addAccounts({"160-1", "160-2"});
    Script s;
    s.window("SelectRACUNI", [](WindowView& w) { w.edit(0, 0, "205-9"); })
        .window("SelectRACUNI", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "160-2");
            EXPECT_EQ(w.cell(1, 0), "205-9");
            w.edit(0, 0, "205-9");
        })
        .message([](const dh::rt::Message&) { return 0; })
        .window("SelectRACUNI", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "160-2");
            w.close();
        });
    driver.run(bb::SelectRACUNI, s);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_RACUNI);
        EXPECT_EQ(ACCESS_RACUNI->Records(), 2);
        RAC.RACUN = "205-9";
        EXPECT_EQ(ACCESS_RACUNI->TryFetch(RAC.PO_RACUNU), 0);
    });
}

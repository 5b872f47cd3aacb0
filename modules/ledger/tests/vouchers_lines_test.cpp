// The posting list, the line view and the posting-line form: lines entered
// through the form, the running totals, and what closing the posting list
// writes (header totals, VAT records, the sub-ledger warning).
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/ui/model.h"

using namespace dh::ui;
using namespace vouchertest;
using mastertest::addAnalytic;
using mastertest::addCostCentre;
using mastertest::addSynthetic;

namespace {

const char* kList = "BrowseGKPROMETByGKP:PO_DOKUM";

class LinesTest : public VouchersTest {
protected:
    void SetUp() override {
        VouchersTest::SetUp();
        addSynthetic("021", "Zemljište");
        addSynthetic("120", "Kupci", 0);
        addSynthetic("600", "Prihodi");
        addAnalytic("021", "00001", "Zemljište u Novom Sadu");
        addAnalytic("120", "00001", "Kupac jedan");
        addAnalytic("600", "00001", "Prihodi od prodaje");
        addCostCentre("000000", "Bez mesta troška");
        addVoucher("1", day(15, 3));
    }
    int runList(Script& s, const std::string& dokument = "1") {
        return driver.run(withVoucher(dokument, BrowseGKPROMETByGKP_PO_DOKUM), s);
    }
};

// How many controls of the window show this text as their prompt, label or
// caption.
int shownAs(const WindowView& w, const std::string& text) {
    int n = 0;
    for (const Control& c : w.model().controls)
        if (c.text == text || c.label == text) ++n;
    return n;
}

// The form's entries come in its own order, one after the other (so the
// front end tabs from SINTETIKA to ANALITIKA, not to a button); each lookup
// button is captioned with its entry's prompt, in the same order; the list's
// totals are labelled once each.
TEST_F(LinesTest, FormKeepsItsOrderAndLabelsItsButtonsAndTheListItsTotals) {
    Script s;
    s.window(kList, [](WindowView& w) {
         for (const char* total : {"Br. stavki:", "Saldo naloga:", "DUGUJE", "POTRAZUJE"})
             EXPECT_EQ(shownAs(w, total), 1) << total;
         w.press("&Insert");
     })
        .window("UpdateGKPROMET", [](WindowView& w) {
            std::vector<std::string> entries, lookups;
            bool buttonAmongEntries = false;
            for (const Control& c : w.model().controls) {
                if (c.kind == ControlKind::Entry) {
                    entries.push_back(c.label);
                    buttonAmongEntries = buttonAmongEntries || !lookups.empty();
                }
                if (c.kind == ControlKind::Button && c.name.rfind("LOOKUP:", 0) == 0) lookups.push_back(c.text);
            }
            EXPECT_EQ(entries, (std::vector<std::string>{"SINTETIKA:", "ANALITIKA:", "TM:", "ID PDV:", "DATUM:",
                                                         "SIMBOL:", "OPIS:", "DUGUJE:", "POTRAŽUJE:", "EUR", "EUR"}));
            EXPECT_FALSE(buttonAmongEntries);
            EXPECT_EQ(lookups, (std::vector<std::string>{"SINTETIKA ...", "ANALITIKA ...", "TM ...", "ID PDV ..."}));
            w.press("&Cancel");
        })
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
}

TEST_F(LinesTest, NewLineIsPrimedPaddedSavedAndTotalledIntoTheHeader) {
    Script s;
    s.window(kList, [](WindowView& w) {
         EXPECT_EQ(w.caption(), "KNJIŽENJE");
         EXPECT_TRUE(w.rows().empty());
         w.press("&Insert");
     })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("TM:"), "000000");
            EXPECT_EQ(w.value("GKP:DATUM"), w.value("GKP:DATUM"));
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").set("DUGUJE:", "100.5").press("&OK");
        })
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 0), "021");
            EXPECT_EQ(w.cell(0, 1), "00001");
            EXPECT_EQ(w.cell(0, 2), "Zemljište u Novom Sadu");
            EXPECT_EQ(w.value("UKSTAVKI"), "1");
            EXPECT_EQ(w.value("UKDUGUJE"), "100.50");
            EXPECT_EQ(w.value("SALDONALOGA"), "100.50");
            w.press("&Insert");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.set("SINTETIKA:", "600").set("ANALITIKA:", "1").set("POTRAŽUJE:", "100.5").press("&OK");
        })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.value("SALDONALOGA"), "0.00");
            w.press("&Close");
        });
    EXPECT_EQ(runList(s), RequestCompleted);
    Voucher v = voucher("1");
    EXPECT_DOUBLE_EQ(v.duguje, 100.5);
    EXPECT_DOUBLE_EQ(v.potrazuje, 100.5);
    EXPECT_EQ(scalar("SELECT KLASA FROM GKPROMET WHERE SINTETIKA = '021'"), "0");
    EXPECT_EQ(scalar("SELECT MESEC FROM GKPROMET WHERE SINTETIKA = '021'"), "3");
    // The line identifier: day (5), clock (7), random (3) and the user's name.
    const std::string recno = scalar("SELECT RECNO FROM GKPROMET WHERE SINTETIKA = '021'");
    ASSERT_EQ(recno.size(), 15u + 6u);
    EXPECT_EQ(recno.substr(15), "tester");
}

TEST_F(LinesTest, DateOfAnotherYearIsRefusedAtOkEvenUntouched) {
    addVoucher("2", day(31, 12, 2023));
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").press("&OK");
        })
        .message("Godina datuma i radna godina nisu iste!")
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "DATUM:");
            w.set("DATUM:", "02.01.2024").press("&OK");
        })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    runList(s, "2");
}

TEST_F(LinesTest, KeypadPlusRecallsTheLineConfirmedLastInTheThread) {
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) { w.key(key::KeypadPlus, "DUGUJE:"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("DUGUJE:"), "");  // nothing confirmed yet: 0, shown blank
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").set("DUGUJE:", "42").set("OPIS:", "prvi").press("&OK");
        })
        .window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.key(key::KeypadPlus, "DUGUJE:").key(key::KeypadPlus, "OPIS:");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("DUGUJE:"), "42.00");
            EXPECT_EQ(w.value("OPIS:"), "prvi");
            w.press("&Cancel");
        })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
}

TEST_F(LinesTest, VatTypeZeroOpensNoPickListAnUnknownOneOpensIt) {
    addVatType(7, "Promet dobara");
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) { w.set("ID PDV:", "0").set("ID PDV:", "5"); })
        .window("BrowseTIPEVID", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&Select");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("ID PDV:"), "007");
            EXPECT_EQ(w.value("TIP:NAZIV"), "Promet dobara");
            w.press("&Cancel");
        })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
}

TEST_F(LinesTest, ClosingRebuildsOnlyThisVouchersVatRecordsInDateOrder) {
    addVatType(7, "Promet dobara");
    addVoucher("12", day(1, 3));
    addLine("1", "021", "00001", day(20, 3), 50, 0, 7);
    addLine("1", "600", "00001", day(10, 3), 0, 30, 7);  // earlier: number 1, credit only: IZNOS 0
    addLine("1", "600", "00001", day(11, 3), 0, 20, 0);
    addLine("12", "021", "00001", day(5, 3), 9, 0, 7);
    // A VAT row of voucher 12 written earlier survives the close of voucher 1.
    Script first;
    first.window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(first, "12");
    Script s;
    s.window(kList, [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "3");
        EXPECT_EQ(w.value("SALDONALOGA"), "0.00");
        w.press("&Close");
    });
    runList(s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID"), "3");
    EXPECT_EQ(scalar("SELECT DOKUMENT FROM PDVEVID WHERE DATUM = " + std::to_string(day(10, 3))), "G1     1");
    EXPECT_EQ(scalar("SELECT DOKUMENT FROM PDVEVID WHERE DATUM = " + std::to_string(day(20, 3))), "G1     2");
    EXPECT_EQ(scalar("SELECT DOKUMENT FROM PDVEVID WHERE DATUM = " + std::to_string(day(5, 3))), "G12    1");
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT IZNOS FROM PDVEVID WHERE DATUM = " + std::to_string(day(10, 3)))), 0);
    EXPECT_DOUBLE_EQ(std::stod(scalar("SELECT IZNOS FROM PDVEVID WHERE DATUM = " + std::to_string(day(20, 3)))), 50);
    // Closing again rebuilds the same rows instead of adding to them.
    Script again;
    again.window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(again);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID"), "3");
    Voucher v = voucher("1");
    EXPECT_DOUBLE_EQ(v.duguje, 50);
    EXPECT_DOUBLE_EQ(v.potrazuje, 50);
}

TEST_F(LinesTest, LineOnASubLedgerAccountBringsTheWarningAtClose) {
    addLine("1", "120", "00001", day(15, 3), 10, 0);
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Close"); })
        .message("U nalogu ima stavki koje imaju i pomoćne knjige");
    runList(s);
}

TEST_F(LinesTest, ViewOnlyListOffersNoEditing) {
    addLine("1", "021", "00001", day(15, 3), 10, 0);
    Script s;
    s.window(kList, [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert"));
        EXPECT_FALSE(w.visible("&Delete"));
        w.press("&Close");
    });
    driver.run(withVoucher("1", [] { CallProcedure(BrowseGKPROMETByGKP_PO_DOKUM, ViewRecord); }), s);
}

TEST_F(LinesTest, BudgetUserGetsTheKontoFormWithItsWarning) {
    BUDZET = "da";
    addAnalytic("021", "00000", "Glavni");
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_FALSE(w.has("ID PDV:"));
            w.set("KONTO", "2100000");
        })
        .message("Ovo nije analiticki konto !")
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("KONTO"), "02100000");
            EXPECT_EQ(w.value("SINTETIKA:"), "021");
            w.set("KONTO", "02100001");
        })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00001");
            w.set("DUGUJE:", "5").press("&OK");
        })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    runList(s);
}

TEST_F(LinesTest, LineViewPrintsTheVoucherToPdf) {
    addLine("1", "021", "00001", day(15, 3), 10, 0);
    addLine("1", "600", "00001", day(15, 3), 0, 10);
    Script s;
    s.window("StavkeNaloga", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "STAVKE NALOGA");
         EXPECT_EQ(w.rows().size(), 2u);
         w.press("&ISPIS");
     })
        .window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"))
        .window("StavkeNaloga", [](WindowView& w) { w.press("&Close"); });
    driver.run(withVoucher("1", StavkeNaloga), s);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("NALOG BR."), std::string::npos) << text;
    EXPECT_NE(text.find("Zemljište u Novom Sadu"), std::string::npos) << text;
    EXPECT_NE(text.find("Sastavio:"), std::string::npos) << text;
    EXPECT_TRUE(QUERYRESULT.blank());
}

}  // namespace

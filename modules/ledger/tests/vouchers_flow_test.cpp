// A voucher from start to end through the windows the user works in (entered,
// given lines, checked and printed to a PDF file), and the line actions of
// the posting list (change, delete, view), the query of the line view and of
// the voucher state lists handed to the print, the pick lists of the
// posting-line form, the lock-date timer, and the refusals of the integrity
// rebuild while other users hold its tables.
#include <gtest/gtest.h>

#include <future>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/db/engine.h"
#include "platform/db/sql.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"
#include "platform/ui/model.h"

using namespace dh::ui;
using namespace vouchertest;
using mastertest::addAnalytic;
using mastertest::addCostCentre;
using mastertest::addSynthetic;
using mastertest::inThread;

namespace {

const char* kList = "BrowseGKPROMETByGKP:PO_DOKUM";

void pdfTarget(WindowView& w) { w.set("Target", "PDF File").press("&OK"); }

class FlowTest : public VouchersTest {
protected:
    void SetUp() override {
        VouchersTest::SetUp();
        addSynthetic("021", "Zemljište");
        addSynthetic("600", "Prihodi");
        addAnalytic("021", "00001", "Zemljište u Novom Sadu");
        addAnalytic("600", "00001", "Prihodi od prodaje");
        addCostCentre("000000", "Bez mesta troška");
    }
    int runList(Script& s, const std::string& dokument = "1") {
        return driver.run(withVoucher(dokument, BrowseGKPROMETByGKP_PO_DOKUM), s);
    }
};

TEST_F(FlowTest, VoucherIsEnteredGivenLinesCheckedAndPrintedToPdf) {
    setLockDate(day(1, 2));
    Script s;
    s.window("FINNalozi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateNaloga", [](WindowView& w) {
            w.set("NALOG:", "15").set("DATUM:", "10.03.2024").set("OPIS:", "Prodaja placa").press("&OK");
        })
        .window("FINNalozi", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.key(key::F5);
        })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.value("NAL:DOKUMENT"), "15");
            w.press("&Insert");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("DATUM:"), dh::rt::format(static_cast<long long>(day(10, 3)), "@d5"));
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").set("DUGUJE:", "250").press("&OK");
        })
        .window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.set("SINTETIKA:", "600").set("ANALITIKA:", "1").set("POTRAŽUJE:", "200").press("&OK");
        })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.value("SALDONALOGA"), "50.00");
            w.press("&Close");
        })
        .window("FINNalozi", [](WindowView& w) {
            // The totals the posting list wrote show at once: unbalanced, red.
            EXPECT_EQ(w.cell(0, 3), "250.00");
            EXPECT_EQ(w.cell(0, 4), "200.00");
            EXPECT_EQ(w.cell(0, 5), "50.00");
            EXPECT_EQ(w.list().rows[0].colors.text, kRed);
            w.key(key::F2);
        })
        .window("ReportTargetSelector", pdfTarget)
        .file(std::string("nalog15.pdf"))
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(FINNalozi, s), RequestCompleted);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("Prodaja placa"), std::string::npos) << text;
    EXPECT_NE(text.find("Zemljište u Novom Sadu"), std::string::npos) << text;
    EXPECT_NE(text.find("250.00"), std::string::npos) << text;
    EXPECT_NE(text.find("200.00"), std::string::npos) << text;

    // The checks find it: unbalanced by its header and by its lines.
    Script check;
    check.window("Nezatvoreni", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.value("UKSAL"), "50.00");
        w.press("&Close");
    });
    driver.run(Nezatvoreni, check);
    Script gk;
    gk.window("STANJA NALOGA GLAVNE KNJIGE", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 3), "Prodaja placa");
        EXPECT_EQ(w.cell(0, 6), "50.00");
        w.press("&Close");
    });
    driver.run(StanjaNalogaGK, gk);
}

TEST_F(FlowTest, LineIsChangedViewedAndDeletedThroughTheForm) {
    addVoucher("1", day(15, 3));
    addLine("1", "021", "00001", day(15, 3), 10, 0);
    addLine("1", "021", "00001", day(16, 3), 5, 0);
    Script s;
    s.window(kList, [](WindowView& w) {
         ASSERT_EQ(w.rows().size(), 2u);
         w.choose(0).press("&Change");
     })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            // Another account: the line's primary key changes with it.
            w.set("SINTETIKA:", "600").set("ANALITIKA:", "1").set("DUGUJE:", "0").set("POTRAŽUJE:", "10");
            w.press("&OK");
        })
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.cell(0, 0), "600");
            EXPECT_EQ(w.cell(0, 2), "Prihodi od prodaje");
            EXPECT_EQ(w.value("SALDONALOGA"), "-5.00");
            w.choose(0).press("&View");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_TRUE(w.readOnly("SINTETIKA:"));
            EXPECT_TRUE(w.readOnly("DUGUJE:"));
            EXPECT_FALSE(w.enabled("LOOKUP:GKP:SINTETIKA"));
            w.press("&OK");
        })
        .window(kList, [](WindowView& w) { w.choose(1).press("&Delete"); })
        .message("Are you sure you want to delete the highlighted record?", static_cast<int>(dh::rt::button::Yes))
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("UKSTAVKI"), "1");
            EXPECT_EQ(w.value("SALDONALOGA"), "-10.00");
            w.press("&Close");
        });
    runList(s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET"), "1");
    EXPECT_EQ(scalar("SELECT KLASA FROM GKPROMET WHERE SINTETIKA = '600'"), "6");
    Voucher v = voucher("1");
    EXPECT_DOUBLE_EQ(v.duguje, 0);
    EXPECT_DOUBLE_EQ(v.potrazuje, 10);
}

TEST_F(FlowTest, MissingCodesOpenTheirPickListsAndACancelKeepsTheFocus) {
    addVoucher("1", day(15, 3));
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) { w.set("SINTETIKA:", "22"); })
        .window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "SINTETIKA:");
            w.set("SINTETIKA:", "22");
        })
        .window("BrowseSintetike", [](WindowView& w) {
            // Opens on the first account after the code typed ("022").
            EXPECT_EQ(w.cell(w.selected(), 0), "600");
            w.press("&Select");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "600");
            EXPECT_EQ(w.value("SIN:NAZIV"), "Prihodi");
            w.set("ANALITIKA:", "7");
        })
        .window("IzaberiAnalitiku", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&Select");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00001");
            EXPECT_EQ(w.value("ANA:NAZIV"), "Prihodi od prodaje");
            w.set("TM:", "5");
        })
        .window("BrowseTRMesta", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "TM:");
            w.press("&Cancel");
        })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET"), "0");
}

TEST_F(FlowTest, LineViewQueryLimitsTotalsAndPrint) {
    addVoucher("1", day(15, 3));
    addLine("1", "021", "00001", day(15, 3), 70, 0);
    addLine("1", "600", "00001", day(15, 3), 0, 30);
    Script s;
    s.window("StavkeNaloga", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("SINTETIKA", "21").press("&OK"); })
        .window("StavkeNaloga", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("UKSTAVKI"), "1");
            EXPECT_EQ(w.value("UKDUGUJE"), "70.00");
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", pdfTarget)
        .file(std::string("nalog.pdf"))
        .window("StavkeNaloga", [](WindowView& w) { w.press("&Close"); });
    driver.run(withVoucher("1", StavkeNaloga), s);
    EXPECT_TRUE(QUERYRESULT.blank());
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("70.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("30.00"), std::string::npos) << text;
}

TEST_F(FlowTest, StateListHandsItsQueryToThePrintOfTheHighlightedVoucher) {
    addVoucher("1", day(15, 3), 70, 30, "FIN", "Prvi");
    addVoucher("2", day(16, 3), 5, 5, "FIN", "Drugi");
    addLine("1", "021", "00001", day(15, 3), 70, 0);
    addLine("1", "600", "00001", day(15, 3), 0, 30);
    Script s;
    s.window("StanjaNaloga", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("OPIS", "PRVI").press("&OK"); })
        .window("StanjaNaloga", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&ISPIS NALOGA");
        })
        .window("ReportTargetSelector", pdfTarget)
        .file(std::string("nalog.pdf"))
        .window("StanjaNaloga", [](WindowView& w) { w.press("&Close"); });
    driver.run(StanjaNaloga, s);
    EXPECT_TRUE(QUERYRESULT.blank());
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("70.00"), std::string::npos) << text;
    EXPECT_NE(text.find("30.00"), std::string::npos) << text;
}

TEST_F(FlowTest, LockDateEnteredElsewhereReachesTheOpenListOnItsTimer) {
    addVoucher("1", day(10, 1));
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
         setLockDate(day(1, 2));
         w.timer();
     })
        .window("FINNalozi", [](WindowView& w) { w.press("&STAVKE NALOGA       (F5)"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE " + dh::rt::format(static_cast<long long>(day(1, 2)), "@D5"))
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run(FINNalozi, s);
}

TEST_F(FlowTest, VoucherWithoutLinesClosesWithZeroTotalsAndNoVatRows) {
    addVatType(7, "Promet dobara");
    addVoucher("1", day(15, 3), 40, 40);  // stale totals
    // A VAT row left from lines since removed.
    addLine("1", "021", "00001", day(15, 3), 40, 0, 7);
    Script first;
    first.window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(first);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID"), "1");
    inThread([] {
        auto& conn = dh::db::threadConnection(CON.get());
        conn.execute("DELETE FROM GKPROMET");
    });
    Script s;
    s.window(kList, [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "0");
        w.press("&Close");
    });
    runList(s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID"), "0");
    Voucher v = voucher("1");
    EXPECT_DOUBLE_EQ(v.duguje, 0);
    EXPECT_DOUBLE_EQ(v.potrazuje, 0);
    // The class check of a voucher without lines shows nothing to add up.
    Script k;
    k.window("NalogKto", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_EQ(w.value("UKSTAVKI"), "0");
        EXPECT_EQ(w.value("SALDONALOGA"), "0.00");
        w.press("&Close");
    });
    driver.run(
        [] {
            KNA.clear();
            KNA.VRSTA = "FIN";
            KNA.DOKUMENT = "1";
            NalogKto();
        },
        k);
}

TEST_F(FlowTest, RebuildRefusesWhileAnotherUserHasTheVoucherTableOpen) {
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 500, 0);
    for (const bool knalog : {false, true}) {
        Script first;
        driver.run(PROVERAPROMETA, first);
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM KNALOG"), "1");
        std::promise<void> opened, release;
        auto held = release.get_future().share();
        auto other = dh::rt::startThread([&] {
            auto& fm = knalog ? *ACCESS_KNALOG : *ACCESS_NALOZI;
            fm.TryOpen();
            opened.set_value();
            held.wait();
            fm.Close();
        });
        opened.get_future().wait();
        Script s;
        if (knalog)
            s.message("Pokusaj ponovo! ");
        else
            s.message("Samo Vi mozete trenutno koristiti program!");
        driver.run(PROVERAPROMETA, s);
        release.set_value();
        other.join();
        EXPECT_EQ(s.stepsLeft(), 0u);
        // Refused, the rebuild changes nothing: KNALOG keeps its rows.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM KNALOG"), "1");
    }
}

TEST_F(FlowTest, PermanentWorkTableOfTheLineTotalsIsDroppedAtClose) {
    OP_SISTEM = "1234567X";
    addLine("1", "021", "00001", day(10, 3), 5, 0);
    std::string name;
    Script s;
    s.window("STANJA NALOGA GLAVNE KNJIGE", [&name](WindowView& w) {
        name = STANJA_DAT.get();
        EXPECT_EQ(w.rows().size(), 1u);
        w.press("&Close");
    });
    driver.run(StanjaNalogaGK, s);
    name = dh::rt::clip(name);
    EXPECT_EQ(name.substr(0, 10), "zzz_nalgk_");
    EXPECT_EQ(name.size(), 10u + 15u);
    bool exists = true;
    inThread([&] { exists = dh::db::threadConnection(CON.get()).tableExists(dh::db::sqlTableName(name)); });
    EXPECT_FALSE(exists);
}

TEST_F(FlowTest, VatTypeNameBesideIdPdvBelongsToTheLineShown) {
    addVatType(7, "Promet dobara");
    addVoucher("1", day(15, 3));
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").set("ID PDV:", "7").set("DUGUJE:", "5").press("&OK");
        })
        .window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            // A new line has no VAT record type: no name from the line before.
            EXPECT_EQ(w.value("ID PDV:"), "000");
            EXPECT_EQ(w.value("TIP:NAZIV"), "");
            w.press("&Cancel");
        })
        .window(kList, [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("TIP:NAZIV"), "Promet dobara");
            w.press("&Cancel");
        })
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
}

TEST_F(FlowTest, ClassCheckLineListShowsOneLineReadOnly) {
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 500, 0);
    Script s;
    s.window("NalogKto", [](WindowView& w) {
         ASSERT_TRUE(w.visible("&View"));
         w.press("&View");
     })
        .window("NalogKtoView", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_EQ(w.value("SINTETIKA:"), "021");
            EXPECT_EQ(w.value("NAZIV KONTA:"), "Zemljište u Novom Sadu");
            EXPECT_EQ(w.value("DUGUJE:"), "500.00");
            EXPECT_TRUE(w.readOnly("DUGUJE:"));
            w.press("&OK");
        })
        .window("NalogKto", [](WindowView& w) { w.press("&Close"); });
    driver.run(
        [] {
            KNA.clear();
            KNA.VRSTA = "FIN";
            KNA.DOKUMENT = "1";
            NalogKto();
        },
        s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(FlowTest, BudgetKontoOfUnknownAccountsGoesThroughBothPickLists) {
    BUDZET = "DA";
    addVoucher("1", day(15, 3));
    Script s;
    s.window(kList, [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            w.set("KONTO", "99900007");
        })
        .window("BrowseSintetike", [](WindowView& w) { w.choose(0).press("&Select"); })  // 021
        .window("IzaberiAnalitiku", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&Select");
        })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("KONTO"), "02100001");
            EXPECT_EQ(w.value("SINTETIKA:"), "021");
            EXPECT_EQ(w.value("ANALITIKA:"), "00001");
            w.focus("SIMBOL:");
        })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            ASSERT_FALSE(w.model().status.empty());
            EXPECT_EQ(w.model().status[0], "Unos simbola knjizenja");
            w.focus("OPIS:");
        })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_TRUE(w.model().status.empty() || w.model().status[0].empty());
            w.set("KONTO", "60000009");
        })
        .window("IzaberiAnalitiku", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateBudGKPROMET", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "KONTO");
            w.press("&Cancel");
        })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    runList(s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(FlowTest, AfterThePostingListTheVoucherListStaysOnTheVoucherWithItsNewTotals) {
    addVoucher("1", day(15, 3));
    addVoucher("2", day(16, 3));
    addVoucher("3", day(17, 3));
    Script s;
    s.window("FINNalozi", [](WindowView& w) { w.choose(1).key(key::F5); })
        .window(kList, [](WindowView& w) {
            EXPECT_EQ(w.value("NAL:DOKUMENT"), "2");
            w.press("&Insert");
        })
        .window("UpdateGKPROMET", [](WindowView& w) {
            w.set("SINTETIKA:", "21").set("ANALITIKA:", "1").set("DUGUJE:", "12").press("&OK");
        })
        .window(kList, [](WindowView& w) { w.press("&Close"); })
        .window("FINNalozi", [](WindowView& w) {
            EXPECT_EQ(w.selected(), 1);
            EXPECT_EQ(w.cell(1, 3), "12.00");
            w.press("&Close");
        });
    driver.run(FINNalozi, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(FlowTest, StateListQueriesTheBalanceAndThePrintTakesThatQuery) {
    addVoucher("1", day(15, 3), 70, 30, "FIN", "Prvi");
    addVoucher("2", day(16, 3), 5, 5, "FIN", "Drugi");
    addVoucher("3", day(17, 3), 9, 1, "SAL", "Treći");
    addLine("3", "021", "00001", day(17, 3), 9, 0, 0, "SAL");
    Script s;
    s.window("StanjaNaloga", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) {
            w.set("SALDO NALOGA operator", ">").set("SALDO NALOGA", "5").press("&OK");
        })
        .window("StanjaNaloga", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.cell(0, 1), "1");
            EXPECT_EQ(w.cell(1, 0), "SAL");
            w.choose(1).press("&ISPIS NALOGA");
        })
        .window("ReportTargetSelector", pdfTarget)
        .file(std::string("nalog.pdf"))
        .window("StanjaNaloga", [](WindowView& w) { w.press("&Close"); });
    driver.run(StanjaNaloga, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_TRUE(QUERYRESULT.blank());
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("Treći"), std::string::npos) << text;
    EXPECT_NE(text.find("9.00"), std::string::npos) << text;
}

}  // namespace

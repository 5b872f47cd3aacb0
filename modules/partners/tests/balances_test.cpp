// The partner balances for a period: the fill of the balance and open-item
// work tables from the sub-ledger entries, the period dialog's checks, and
// the balance list with its totals, locators, print and calls, on both
// engines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/report/page.h"
#include "platform/rt/date.h"
#include "platform/rt/threads.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"
#include "modules/partners/tests/balances_fixture.h"

using namespace dh::ui;
using namespace balancetest;

namespace {

struct Item {
    double dug = 0, pot = 0, iznosR = 0;
    std::string opis, brracuna;
    int32_t datum = 0, valuta = 0;
};
struct Filled {
    std::map<std::string, std::vector<double>> stanja;  // partner -> debit, credit, balance
    std::map<std::string, Item> ostavke;                // partner + link
};

// Fills the two tables for an account and period and reads them back.
Filled fill(const char* account, int32_t from, int32_t to) {
    Filled f;
    inThread([&] {
        dh::partnerbook::BalanceTables t(dh::partnerbook::WorkName("tmpsal_stanja", "tmpsal_s"),
                                         dh::partnerbook::WorkName("tmpsal_ostavke", "tmpsal_o"));
        dh::db::OpenTables open(RELATE_STANJA, RELATE_OSTAVKE, RELATE_SKPROMET, RELATE_NAZIVI, RELATE_ULKALKUL,
                                RELATE_MKALKUL);
        open.MakeUsable();
        dh::partnerbook::FillBalances(t, account, from, to, nullptr);
        ACCESS_STANJA->Set(STA.PO_KONTU);
        while (ACCESS_STANJA->Next() == 0)
            f.stanja[STA.ANALITIKA.clipped()] = {STA.DUGUJE.value(), STA.POTRAZUJE.value(), STA.SALDO.value()};
        ACCESS_OSTAVKE->Set(OST.PO_VEZI);
        while (ACCESS_OSTAVKE->Next() == 0) {
            EXPECT_EQ(OST.NALOG.clipped(), "O");
            EXPECT_EQ(OST.DUGPOT.clipped(), "X");
            f.ostavke[OST.ANALITIKA.clipped() + " " + OST.VRSTAVEZE.clipped() + OST.VEZA.clipped()] =
                Item{OST.DUGUJE.value(), OST.POTRAZUJE.value(), OST.IZNOS_R.value(), OST.OPIS.clipped(),
                     OST.BRRACUNA.clipped(), OST.DATUM.value(), OST.VALUTA.value()};
        }
    });
    return f;
}

}  // namespace

TEST_F(BalancesTest, CustomerAccountBalancesAndItemsOfThePeriod) {
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0, "", day(15, 3));  // on the first day
    entry("204", "00001", "F", "000010001", day(20, 3), 0, 40, "", day(30, 3));
    entry("204", "00001", "F", "000020001", day(31, 3), 50, 0);  // on the last day
    entry("204", "00001", "F", "000020001", day(31, 3), 0, 50);  // balanced link: still an item
    entry("204", "00001", "F", "000030001", day(1, 4), 999, 0);  // after the period
    entry("204", "00009", "F", "000040001", day(5, 3), 70, 0);   // partner not in the register
    entry("435", "00002", "U", "000120001", day(5, 3), 0, 10);   // another account
    const Filled f = fill("204", day(1, 3), day(31, 3));
    ASSERT_EQ(f.stanja.size(), 1u);
    EXPECT_EQ(f.stanja.at("00001"), (std::vector<double>{150, 90, 60}));
    ASSERT_EQ(f.ostavke.size(), 3u);
    const Item& a = f.ostavke.at("00001 F000010001");
    EXPECT_EQ(a.dug, 100);
    EXPECT_EQ(a.pot, 40);
    EXPECT_EQ(a.iznosR, 100) << "a customer account's invoice amount is its debit";
    EXPECT_EQ(a.opis, "00010/001") << "document number and warehouse of the link";
    EXPECT_EQ(a.brracuna, "-");
    EXPECT_EQ(a.datum, day(1, 3));
    EXPECT_EQ(a.valuta, day(30, 3));
    EXPECT_EQ(f.ostavke.at("00001 F000020001").pot, 50);
    EXPECT_EQ(f.ostavke.count("00009 F000040001"), 1u) << "items of a partner missing from the register stay";
}

TEST_F(BalancesTest, SupplierItemsTakeTheCreditAndTheSuppliersInvoiceNumber) {
    entry("435", "00002", "U", "000012001", day(5, 3), 0, 300, "opis-rn");  // wholesale costing 001/00012
    entry("435", "00002", "U", "100013101", day(6, 3), 0, 20, "mp-opis");  // retail costing 101/00013
    entry("435", "00002", "U", "000055001", day(7, 3), 5, 0, "placeno");
    entry("435", "00002", "U", "000055001", day(7, 3), 0, 80, "samo-opis");  // no costing document
    entry("435", "00002", "U", "000066001", day(8, 3), 15, 0, "dug");        // no credit entry
    const Filled f = fill("435", day(1, 1), day(31, 12));
    ASSERT_EQ(f.ostavke.size(), 4u);
    const std::map<std::string, std::pair<double, std::string>> want = {
        {"00002 U000012001", {300, "RN-77/24"}},
        {"00002 U100013101", {20, "MP-5"}},
        {"00002 U000055001", {80, "samo-opis"}},
        {"00002 U000066001", {0, ""}},
    };
    for (const auto& [key, w] : want) {
        SCOPED_TRACE(key);
        EXPECT_EQ(f.ostavke.at(key).iznosR, w.first);
        EXPECT_EQ(f.ostavke.at(key).brracuna, w.second);
    }
    EXPECT_EQ(f.stanja.at("00002"), (std::vector<double>{20, 400, -380}));
}

TEST_F(BalancesTest, EmptyPeriodLeavesBothTablesEmpty) {
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0);
    const Filled f = fill("204", day(1, 5), day(31, 5));
    EXPECT_TRUE(f.stanja.empty());
    EXPECT_TRUE(f.ostavke.empty());
}

TEST_F(BalancesTest, PeriodDialogRefusesAnAccountWithoutSubLedgerAndAnUnknownOne) {
    Script s;
    s.window("OdrediPeriodS", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ODREDI PERIOD ZA PREGLED");
         EXPECT_EQ(w.value("Izaberi sintetiku:"), "204") << "a blank account is preset";
         w.set("Izaberi sintetiku:", "100");
     })
        .message("Ova sintetika nema pomocnu knjigu!")
        .window("OdrediPeriodS", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(OdrediPeriodS, s), RequestCompleted) << "OK refuses only an unknown account";
    Script u;
    u.window("OdrediPeriodS", [](WindowView& w) {
         EXPECT_EQ(w.value("Izaberi sintetiku:"), "100");
         w.set("Izaberi sintetiku:", "9");
     })
        .window("SelectSINTETIK", [](WindowView& w) { w.close(); })  // an unknown account opens the pick list
        .window("OdrediPeriodS", [](WindowView& w) {
            EXPECT_EQ(w.value("Izaberi sintetiku:"), "009");
            w.press("&OK");
        })
        .message("Nepostoji izabrana sintetika!")
        .window("OdrediPeriodS", [](WindowView& w) { w.press("Izaberi sintetiku ..."); })
        .window("SelectSINTETIK", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u) << "accounts with a sub-ledger";
            w.doubleClick(1);
        })
        .window("OdrediPeriodS", [](WindowView& w) {
            EXPECT_EQ(w.value("Izaberi sintetiku:"), "435");
            w.press("&Cancel");
        });
    EXPECT_EQ(driver.run(OdrediPeriodS, u), RequestCancelled);
}

constexpr const char* kList = "STANJA ANALITIČKIH KARTICA (za traženi period)";

TEST_F(BalancesTest, BalanceListShowsTotalsLocatesByNameAndDropsItsTablesAtClose) {
    OP_SISTEM = "1234567X";  // permanent names, visible to the test's connection
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0);
    entry("204", "00002", "F", "000020001", day(2, 3), 10, 35.5);
    ODDATUMA = day(1, 3);
    DODATUMA = day(31, 3);
    std::string stanja;
    Script s;
    s.window("OdrediPeriodS", [](WindowView& w) { w.press("&OK"); })
        .window(kList, [&](WindowView& w) {
            stanja = STANJA_DAT.get();
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.cell(0, 0), "00001");
            EXPECT_EQ(w.cell(0, 2), "Novi Sad");
            EXPECT_EQ(w.cell(1, 5), "-25.50");
            EXPECT_EQ(w.value("UKDUG"), "110.00");
            EXPECT_EQ(w.value("UKPOT"), "35.50");
            EXPECT_EQ(w.value("UKSAL"), "74.50");
            w.tab(1).locate("BETA");
        })
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u) << "the name tab keeps names containing the text";
            EXPECT_EQ(w.cell(0, 1), "Dobavljač Beta");
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window(kList, [](WindowView& w) { w.press("VIDI &OTVORENE STAVKE"); })
        .message("VidiOtvorene")  // the items window is not built into this library yet
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    driver.run(StanjaPeriodSAL, s);
    ASSERT_EQ(driver.reports_, 1);
    for (const char* want : {"STANJA ANALITIČKIH KARTICA", "Konto 204", "Kupac Alfa", "Dobavljač Beta", "100.00", "-25.50"})
        EXPECT_NE(driver.text_.find(want), std::string::npos) << want << "\n" << driver.text_;
    ASSERT_FALSE(stanja.empty());
    EXPECT_FALSE(conn->tableExists(dh::rt::clip(stanja))) << "the window drops its table";
}

TEST_F(BalancesTest, CancelledDialogCreatesNothing) {
    OP_SISTEM = "1234567X";
    STANJA_DAT = "";
    Script s;
    s.window("OdrediPeriodS", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(StanjaPeriodSAL, s);
    EXPECT_EQ(dh::rt::clip(STANJA_DAT.get()), "");
    EXPECT_EQ(s.captions().size(), 1u);
}

namespace {

// Runs a print with the caller's STANJA of account 204 filled for March.
std::function<void()> withBalances(std::function<void()> print) {
    return [print] {
        dh::partnerbook::BalanceTables t(dh::partnerbook::WorkName("tmpsal_stanja", "tmpsal_s"),
                                         dh::partnerbook::WorkName("tmpsal_ostavke", "tmpsal_o"));
        {
            dh::db::OpenTables open(RELATE_STANJA, RELATE_OSTAVKE, RELATE_SKPROMET, RELATE_NAZIVI, RELATE_ULKALKUL,
                                    RELATE_MKALKUL);
            open.MakeUsable();
            dh::partnerbook::FillBalances(t, "204", day(1, 3), day(31, 3), nullptr);
        }
        STA.SINTETIKA = "204";
        print();
    };
}

}  // namespace

TEST_F(BalancesTest, GroupStatementsPrintOnePagePerPartnerOfTheRangeWithTheSideOfTheBalance) {
    entry("204", "00001", "F", "000010001", day(1, 3), 0, 0.01);
    entry("204", "00002", "F", "000020001", day(2, 3), 10, 10);
    entry("204", "00007", "F", "000030001", day(2, 3), 5, 0);  // no register row: no balance
    inThread([] {
        dh::db::OpenTables open(RELATE_NAZIVI);
        NAZ.clear();
        NAZ.ANALITIKA = "00003";
        NAZ.NAZIV1 = "Treći";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), 0);
    });
    entry("204", "00003", "F", "000040001", day(2, 3), 7, 0);
    DODATUMA = day(31, 3);
    Script s;
    s.window("OdDoIOSa", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ODREDI PODATKE ZA ISPIS");
         EXPECT_EQ(w.value("BROJ KOPIJA:"), "1");
         w.set("BROJ KOPIJA:", "3").set("OD ANALITIKE", "1").set("DO ANALITIKE", "2");
     })
        .window("OdDoIOSa", [](WindowView& w) {
            EXPECT_EQ(w.value("OD ANALITIKE"), "00001");
            EXPECT_EQ(w.value("DO ANALITIKE"), "00002");
            w.press("&OK");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(withBalances(IspisGrupeIOSa), s);
    ASSERT_EQ(driver.reports_, 1);
    const std::string& text = driver.text_;
    EXPECT_EQ(driver.pages_, 2) << "one page per partner";
    EXPECT_EQ(driver.copies_, 3);
    EXPECT_EQ(BROJKOPIJA.get(), 1) << "the copies go back to 1";
    for (const char* want : {"IZVOD OTVORENIH STAVKI", "Kupac Alfa", "Dobavljač Beta", "VAŠU", "NAŠU", "0.01",
                             "POŠILJALAC IZVODA:", "Firma d.o.o."})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    EXPECT_EQ(text.find("-0.01"), std::string::npos) << "the amount prints without its sign";
    EXPECT_EQ(text.find("Treći"), std::string::npos) << "partner 00003 is outside the range";
    // The range is kept for the next print; 00002 alone is one page.
    Script one;
    one.window("OdDoIOSa", [](WindowView& w) {
           EXPECT_EQ(w.value("OD ANALITIKE"), "00001");
           EXPECT_EQ(w.value("BROJ KOPIJA:"), "1");
           w.set("OD ANALITIKE", "00002");
       })
        .window("OdDoIOSa", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(withBalances(IspisGrupeIOSa), one);
    EXPECT_EQ(driver.text_.find("Kupac Alfa"), std::string::npos);
    EXPECT_NE(driver.text_.find("Dobavljač Beta"), std::string::npos);
    EXPECT_EQ(driver.pages_, 1);
}

TEST_F(BalancesTest, PartnerChoiceOffersStatementsAndDisablesRangePrintsOnAnEmptyList) {
    OP_SISTEM = "1234567X";
    ODDATUMA = day(1, 5);
    DODATUMA = day(31, 5);
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0);
    std::string stanja;
    Script s;
    s.window("OdrediPeriodS", [](WindowView& w) { w.press("&OK"); })
        .window(kList, [&](WindowView& w) {
            stanja = STANJA_DAT.get();
            EXPECT_EQ(stanja.substr(0, 14), "zzz_tmpsal_sk_");
            EXPECT_TRUE(w.rows().empty());
            EXPECT_EQ(w.value("UKSAL"), "0.00");
            for (const char* b : {"&GRUPA IO&Sa", "&GRUPA IOSa (bez povezivanja)", "VIDI &KARTICU"})
                EXPECT_FALSE(w.enabled(b)) << b;
            for (const char* b : {"&IOS", "I&OS (bez povezivanja)", "&VIDI OTVORENE STAVKE"})
                EXPECT_TRUE(w.enabled(b)) << b;
            w.press("&Close");
        });
    driver.run(IzborKomitentaO, s);
    EXPECT_FALSE(conn->tableExists(dh::rt::clip(stanja)));
}

TEST_F(BalancesTest, PartnerChoiceHandsItsRangePrintTheListsQuery) {
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0);
    entry("204", "00002", "F", "000020001", day(2, 3), 10, 0);
    ODDATUMA = day(1, 3);
    DODATUMA = day(31, 3);
    dh::partnerbook::ODANALITIKE = "00001";
    dh::partnerbook::DOANALITIKE = "00002";
    Script s;
    s.window("OdrediPeriodS", [](WindowView& w) { w.press("&OK"); })
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.press("&UPIT");
        })
        .window("QueryWindow", [](WindowView& w) { w.set("Saldo", "100").press("&OK"); })
        .window(kList, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&GRUPA IOSa (bez povezivanja)");
        })
        .window("OdDoIOSa", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window(kList, [](WindowView& w) { w.press("&Close"); });
    driver.run(IzborKomitentaO, s);
    ASSERT_EQ(driver.reports_, 1);
    EXPECT_EQ(driver.pages_, 1) << "only the partner the query lets through";
    EXPECT_NE(driver.text_.find("Kupac Alfa"), std::string::npos);
}

TEST_F(BalancesTest, InvoicesFallingDueCoverEightDaysBothSidesAndTotalAsThePrint) {
    entry("204", "00001", "F", "000010001", day(1, 3), 100, 0, "na prvi", day(10, 3));   // on the first due date
    entry("204", "00002", "F", "000020001", day(2, 3), 0, 30, "uplata", day(12, 3));     // a payment
    entry("204", "00001", "F", "000030001", day(3, 3), 5, 0, "na poslednji", day(17, 3)); // on the last
    entry("204", "00001", "F", "000040001", day(3, 3), 999, 0, "kasnije", day(18, 3));
    entry("435", "00002", "U", "000050001", day(3, 3), 0, 777, "drugi konto", day(11, 3));
    DODATUMA = day(10, 3);
    dh::partnerbook::Sintetika = "";
    Script s;
    s.window("OdrediPeriodD", [](WindowView& w) {
         EXPECT_EQ(w.value("Izaberi sintetiku:"), "") << "no preset account";
         EXPECT_EQ(w.value("do datuma:"), "17/03/24") << "the first date plus 7 days";
         w.set("Izaberi sintetiku:", "204");
     })
        .window("OdrediPeriodD", [](WindowView& w) { w.press("&OK"); })
        .window("RAČUNI KOJI DOSPEVAJU U ZADATOM PERIODU", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 3u);
            EXPECT_EQ(w.cell(0, 4), "na prvi");
            EXPECT_EQ(w.cell(1, 4), "na poslednji");
            EXPECT_EQ(w.cell(2, 1), "Dobavljač Beta");
            EXPECT_EQ(w.value("UKIZNOS"), "135.00") << "amounts of both sides add up";
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("RAČUNI KOJI DOSPEVAJU U ZADATOM PERIODU", [](WindowView& w) { w.press("&Close"); });
    driver.run(RacuniKojiDospevaju, s);
    ASSERT_EQ(driver.reports_, 1);
    for (const char* want : {"RAČUNI KOJI DOSPEVAJU", "na prvi", "uplata", "na poslednji", "135.00"})
        EXPECT_NE(driver.text_.find(want), std::string::npos) << want << "\n" << driver.text_;
    for (const char* not_ : {"kasnije", "drugi konto"}) EXPECT_EQ(driver.text_.find(not_), std::string::npos) << not_;
}

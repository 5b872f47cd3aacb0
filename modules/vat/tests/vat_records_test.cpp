// VAT records: the list of one record type, the hand-entry checks of the
// form (document code, lock date, working year, a date in the future), the
// rows other libraries wrote, and the removal of a tax-base change with its
// postings in one transaction.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/testing/fixture_support.h"

using namespace dh::ui;
using dh::rt::date;
using vattest::addRecord;
using vattest::addType;

namespace {

class VatRecordsTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        addType(7, "Promet dobara");
        addType(98, "Izmena poreske osnovice");
    }
    // The list of the record type `tip` run as the host runs it.
    int runList(int tip, Script& s) {
        return driver.run(
            [tip] {
                TIP.TIP = static_cast<int16_t>(tip);
                BrowsePDVEVID();
            },
            s);
    }
    void setLockDate(int32_t d) {
        execSql("CREATE TABLE IF NOT EXISTS ZPDV (RB INTEGER, DATUM INTEGER)");
        execSql("INSERT INTO ZPDV (RB, DATUM) VALUES (1, ?)", {int64_t{d}});
    }
};

// A hand entry typed into the form: the date and the document code.
void typeRecord(WindowView& w, const std::string& dokument, const std::string& datum) {
    w.set("DATUM:", datum).set("DOKUMENT:", dokument);
}

}  // namespace

TEST_F(VatRecordsTest, ListShowsTheRecordsOfTheChosenTypeAndAnotherTypeCanBeChosen) {
    addRecord(7, date(3, 2, 2024), "FDK2");
    addRecord(7, date(3, 1, 2024), "FDK1", 0, 0);
    addRecord(98, date(3, 1, 2024), "X20300012");
    Script s;
    s.window("BrowsePDVEVID", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PDV EVIDENCIJA");
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(0, 1), "FDK1");
        EXPECT_EQ(w.cell(0, 4), "");
        EXPECT_EQ(w.cell(1, 4), "120.00");
        w.press("Izaberi vrstu evidencije");
    })
        .window("SelectTIPEVID", [](WindowView& w) { w.choose(1).press("&Select"); })
        .window("BrowsePDVEVID", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 1), "X20300012");
            w.press("&Close");
        });
    EXPECT_EQ(runList(7, s), RequestCompleted);
}

TEST_F(VatRecordsTest, HandEntryInTheWorkingYearSavesWithTheListsType) {
    const int32_t day = dh::rt::today();
    RAD_GOD = dh::rt::year(day);
    Script s;
    s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdatePDVEVID", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "Adding a PDVEVID Record");
            typeRecord(w, "FDK100", dh::rt::format(static_cast<long long>(day), "@d5"));
            w.set("IZNOS RACUNA:", "120").set("Osnovica (opsta stopa):", "100").set("PDV opsta stopa:", "20");
            w.set("IZVOR EPP", "Fiskalni računi").press("&OK");
        })
        .window("BrowsePDVEVID", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    runList(7, s);
    EXPECT_EQ(scalarSql("SELECT TIP FROM PDVEVID WHERE DOKUMENT = 'FDK100'"), "7");
    EXPECT_EQ(scalarSql("SELECT IZVOREPP FROM PDVEVID WHERE DOKUMENT = 'FDK100'"), "Fiskalni računi");
    EXPECT_DOUBLE_EQ(numberSql("SELECT PDV2 FROM PDVEVID WHERE DOKUMENT = 'FDK100'"), 20.0);
}

TEST_F(VatRecordsTest, DatesBeforeTheLockDateOrOutsideTheWorkingYearAndForeignCodesAreRefused) {
    setLockDate(date(3, 1, 2024));
    struct Case {
        const char* prompt;
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{"DATUM:", "29.02.24", "ZABRANJENO JE KNJIŽENJE PRE 1/03/24"},
                          Case{"DATUM:", "05.01.25", "GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!"},
                          Case{"DOKUMENT:", "ABC1", "Dokument mora počinjati sa FDK ili UDK"}}) {
        Script s;
        s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Insert"); })
            .window("UpdatePDVEVID", [&](WindowView& w) {
                if (std::string(c.prompt) == "DOKUMENT:") w.set("DATUM:", "05.03.24");
                w.set(c.prompt, c.typed);
            })
            .message(c.message)
            .window("UpdatePDVEVID", [&](WindowView& w) {
                EXPECT_EQ(w.model().focus, w.control(c.prompt).id);
                w.press("&OK");
            })
            .message(c.message)
            .window("UpdatePDVEVID", [](WindowView& w) { w.press("&Cancel"); })
            .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
            .window("BrowsePDVEVID", [](WindowView& w) { w.press("&Close"); });
        runList(7, s);
        EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVEVID"), 0) << c.typed;
    }
}

TEST_F(VatRecordsTest, DateInTheFutureOfTheWorkingYearOnlyWarns) {
    const int32_t tomorrow = dh::rt::today() + 1;
    RAD_GOD = dh::rt::year(tomorrow);
    const std::string typed = dh::rt::format(static_cast<long long>(tomorrow), "@d5");
    Script s;
    s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdatePDVEVID", [&](WindowView& w) { typeRecord(w, "UDK7", typed); })
        .message("Uneti datum je u budućnosti!")
        .window("UpdatePDVEVID", [](WindowView& w) { w.press("&OK"); })
        .message("Uneti datum je u budućnosti!")
        .window("BrowsePDVEVID", [](WindowView& w) { w.press("&Close"); });
    runList(7, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVEVID"), 1);
}

TEST_F(VatRecordsTest, RecordsOfOtherLibrariesCannotBeOpenedButATaxBaseChangeCan) {
    addRecord(7, date(3, 1, 2024), "F0000123", 1);
    addRecord(98, date(3, 1, 2024), "X20300012", 1);
    Script s;
    s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Change"); })
        .message("Nemate pravo iz ovog programa promeniti ovaj zapis!")
        .window("BrowsePDVEVID", [](WindowView& w) { w.press("&Delete"); })
        .message("Nemate pravo iz ovog programa promeniti ovaj zapis!")
        .window("BrowsePDVEVID", [](WindowView& w) { w.press("&Close"); });
    runList(7, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVEVID"), 2);

    Script x;
    x.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Change"); })
        .window("UpdatePDVEVID", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Changing a PDVEVID Record");
            w.set("OPIS:", "izmena").press("&OK");
        })
        .message("Dokument mora počinjati sa FDK ili UDK")
        .window("UpdatePDVEVID", [](WindowView& w) { w.press("&Cancel"); })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window("BrowsePDVEVID", [](WindowView& w) { w.press("&Close"); });
    runList(98, x);
}

namespace {

// The postings a tax-base change "X20300012" (digit 2, crop 03, partner
// 00012) was written with, and rows beside them that must stay.
class TaxBaseChangeTest : public VatRecordsTest {
protected:
    void SetUp() override {
        VatRecordsTest::SetUp();
        dh::testing::ensureTables({"GKPROMET", "NALOZI", "SKPROMET", "SKMATIC"});
        addRecord(98, date(3, 1, 2024), "X20300012", 1);
        addRecord(7, date(3, 1, 2024), "FDK1");
        // Sub-ledger: voucher IP203; partner 00012 rows go, partner 00013 stays.
        sub("IP203", "00012", 2, "D", 100, "r1");
        sub("IP203", "00012", 2, "P", 30, "r2");
        sub("IP203", "00012", 3, "D", 5, "r3");
        sub("IP203", "00013", 2, "D", 70, "r4");
        sub("IP204", "00012", 2, "D", 9, "r5");
        execSql("INSERT INTO SKMATIC (LASTUSER, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES (0, '204', '00012', 500, 300)");
        execSql("INSERT INTO SKMATIC (LASTUSER, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES (0, '204', '00013', 70, 0)");
        // Ledger: crop voucher Z03/00012 and change voucher ZAD/IP203.
        gk("Z03", "00012", 2, "x", 100, 0, "g1");
        gk("Z03", "00012", 3, "x", 40, 10, "g2");
        gk("ZAD", "IP203", 0, "00012 izmena", 7, 3, "g3");
        gk("ZAD", "IP203", 0, "00013 izmena", 5, 0, "g4");
        execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, DUGUJE, POTRAZUJE) VALUES (0, 'Z03', '00012', 0, 999, 999)");
        execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, DUGUJE, POTRAZUJE) VALUES (0, 'ZAD', 'IP203', 0, 20, 10)");
    }
    void sub(const char* nalog, const char* anal, int simbol, const char* side, double iznos, const char* recno) {
        execSql("INSERT INTO SKPROMET (SINTETIKA, ANALITIKA, NALOG, SIMBOL, DUGPOT, IZNOS, RECNO) VALUES ('204', ?, ?, ?, ?, ?, ?)",
                {std::string(anal), std::string(nalog), int64_t{simbol}, std::string(side), iznos, std::string(recno)});
    }
    void gk(const char* vrsta, const char* dok, int simbol, const char* opis, double dug, double pot, const char* recno) {
        execSql("INSERT INTO GKPROMET (VRSTA, DOKUMENT, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DATUM) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                {std::string(vrsta), std::string(dok), int64_t{simbol}, std::string(opis), dug, pot, std::string(recno)});
    }
    void makeSettlementLines() {
        execSql("CREATE TABLE ZASTAV (KULTURA INTEGER, KOMITENT TEXT, NALOG TEXT, OPIS TEXT, DATUM INTEGER)");
        for (const char* row : {"(3, '00012', '.IP', 'IZMENA OSN2', 1)", "(3, '00012', '.IP', 'IZMENA OSN3', 2)",
                                "(3, '00012', 'K01', 'IZMENA OSN2', 3)", "(3, '00013', '.IP', 'IZMENA OSN2', 4)",
                                "(4, '00012', '.IP', 'IZMENA OSN2', 5)"})
            execSql(std::string("INSERT INTO ZASTAV (KULTURA, KOMITENT, NALOG, OPIS, DATUM) VALUES ") + row);
    }
    static void deleteChange(Script& s) {
        s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Delete"); })
            .window("UpdatePDVEVID", [](WindowView& w) {
                EXPECT_EQ(w.caption(), "Deleting a PDVEVID Record");
                EXPECT_EQ(w.value("DOKUMENT:"), "X20300012");
                w.press("&OK");
            });
    }
};

}  // namespace

TEST_F(TaxBaseChangeTest, DeletingAChangeRemovesItsPostingsOnly) {
    makeSettlementLines();
    Script s;
    deleteChange(s);
    s.window("BrowsePDVEVID", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.press("&Close");
    });
    runList(98, s);
    const auto polls = s.snapshots("BrisanjeIzmenePoreskeOsnovice");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().caption, "BRISANJE IZMENE PORESKE OSNOVICE ...");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PDVEVID"), "1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZASTAV WHERE DATUM IN (2, 3, 4, 5)"), "4");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ZASTAV"), "4");
    // The partner's rows of voucher IP203 go (with digit 2, and then every
    // one of the change voucher); the other partner and voucher stay.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM SKPROMET WHERE RECNO IN ('r4', 'r5')"), "2");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM SKPROMET"), "2");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM SKMATIC WHERE ANALITIKA = '00012'"), 395.0);
    EXPECT_DOUBLE_EQ(numberSql("SELECT POTRAZUJE FROM SKMATIC WHERE ANALITIKA = '00012'"), 270.0);
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM SKMATIC WHERE ANALITIKA = '00013'"), 70.0);
    // The crop voucher keeps its symbol-3 line and its header the sums of it.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = 'Z03'"), "1");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = 'Z03'"), 40.0);
    EXPECT_DOUBLE_EQ(numberSql("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = 'Z03'"), 10.0);
    // The change voucher loses the partner's line and its sums.
    EXPECT_EQ(scalarSql("SELECT RECNO FROM GKPROMET WHERE VRSTA = 'ZAD'"), "g4");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = 'ZAD'"), 13.0);
    EXPECT_DOUBLE_EQ(numberSql("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = 'ZAD'"), 7.0);
}

TEST_F(TaxBaseChangeTest, AFailingStepLeavesEverythingAsItWas) {
    injectFailure("NALOZI", "UPDATE");
    Script s;
    deleteChange(s);
    s.message([](const dh::rt::Message& m) {
         EXPECT_EQ(m.text.rfind("Transaction Error - PDV X20300012: ", 0), 0u) << m.text;
         EXPECT_NE(m.text.find("#04"), std::string::npos) << m.text;
         return 0;
     })
        .window("BrowsePDVEVID", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    runList(98, s);
    removeFailure();
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PDVEVID"), "2");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM SKPROMET"), "5");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "4");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM SKMATIC WHERE ANALITIKA = '00012'"), 500.0);
}

TEST_F(TaxBaseChangeTest, AHandEntryBeforeTheLockDateCannotBeDeleted) {
    setLockDate(date(6, 1, 2024));
    Script s;
    s.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Delete"); })
        .window("UpdatePDVEVID", [](WindowView& w) { w.press("&OK"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE 1/06/24")
        .window("BrowsePDVEVID", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    runList(7, s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PDVEVID WHERE DOKUMENT = 'FDK1'"), "1");

    Script after;
    after.window("BrowsePDVEVID", [](WindowView& w) { w.press("&Delete"); })
        .window("UpdatePDVEVID", [](WindowView& w) { w.press("&OK"); })
        .window("BrowsePDVEVID", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.press("&Close");
        });
    execSql("UPDATE ZPDV SET DATUM = ?", {int64_t{date(2, 1, 2024)}});
    runList(7, after);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PDVEVID WHERE DOKUMENT = 'FDK1'"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM SKPROMET"), "5");
}

// The year-end closing of the ledger cards and the opening balances of the
// next year taken from the previous year's database, on the engine the
// environment chooses: a year is closed, the next one opened from it, and a
// failure of the opening part-way leaves nothing written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/db/engine.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"

using namespace dh::ui;
using mastertest::inThread;
using vouchertest::day;

namespace {

struct Posting {
    std::string sint, anal, tm;
    double dug, pot, dugeur = 0, poteur = 0;
    std::string dokument = "1";
    int simbol = 0, lastUser = 0;
    std::string vrsta = "FIN";
};

// A ledger posting in the database CON names, written without the checks.
void post(const Posting& p, int year) {
    static int n = 0;
    const std::string recno = "Y" + std::to_string(++n);
    const int32_t datum = day(15, 6, year);
    inThread([&] {
        RELATE_GKPROMET->Open();
        ACCESS_GKPROMET->TryOpen();
        dh::db::threadConnection(CON.get())
            .execute("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, "
                     "DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, 6, ?, 'x', ?, ?, ?, ?, ?, 0)",
                     {static_cast<int64_t>(p.lastUser), p.sint.substr(0, 1), p.sint, p.anal, p.vrsta, p.dokument,
                      p.tm, static_cast<int64_t>(datum), static_cast<int64_t>(p.simbol), p.dug, p.pot, recno,
                      p.dugeur, p.poteur});
        RELATE_GKPROMET->Close();
    });
}

std::string text(const dh::db::SqlValue& v) {
    char buf[64];
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        std::snprintf(buf, sizeof buf, "%.3f", *d + 0.0);
        return buf;
    }
    if (auto* n = std::get_if<dh::db::Numeric>(&v)) {
        std::snprintf(buf, sizeof buf, "%.3f", std::stod(n->text) + 0.0);
        return buf;
    }
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return "NULL";
}

// The rows of a query on the database CON names, cells joined by "|".
std::vector<std::string> rowsOf(const std::string& sql) {
    std::vector<std::string> out;
    inThread([&] {
        RELATE_GKPROMET->Open();
        ACCESS_GKPROMET->TryOpen();
        RELATE_ZATVKART->Open();
        ACCESS_ZATVKART->TryOpen();
        auto cur = dh::db::threadConnection(CON.get()).query(sql);
        while (cur->next()) {
            std::string row;
            for (int i = 0; i < cur->columnCount(); ++i) row += (i ? "|" : "") + text(cur->value(i));
            out.push_back(row);
        }
        RELATE_ZATVKART->Close();
        RELATE_GKPROMET->Close();
    });
    return out;
}

void exec(const std::string& sql) {
    inThread([&] { dh::db::threadConnection(CON.get()).execute(sql); });
}

}  // namespace

class YearEndTest : public VouchersTest {
protected:
    void SetUp() override {
        VouchersTest::SetUp();
        current = owner;
        previous = dh::testing::otherYear(owner, 2023);
        working = dh::rt::workingDir();
    }
    void TearDown() override {
        dh::rt::setWorkingDir(working);
        VouchersTest::TearDown();
    }
    // Works in the database of the year: 2023 the previous one, 2024 the current.
    void inYear(int year) {
        CON = year == 2023 ? previous : current;
        RAD_GOD = year;
    }
    // The previous year: its chart and postings.
    void previousYear() {
        inYear(2023);
        mastertest::addSynthetic("201", "Kupci");
        mastertest::addSynthetic("202", "Dobavljaci", 1);
        mastertest::addAnalytic("201", "00001", "Kupac A");
        mastertest::addAnalytic("202", "00001", "Samo lani", 7);
        exec("UPDATE ANALITIK SET AOP_BS = 12, RB_PK1 = 3, AOP = 44 WHERE SINTETIKA = '202'");
        const Posting postings[] = {
            {"201", "00001", "000001", 1000, 0},
            {"201", "00001", "000001", 0, 400},
            {"201", "00001", "000002", 50, 0},             // a second cost centre
            {"201", "00002", "000000", 1000, 1000.004},     // equal once rounded: no opening
            {"202", "00001", "000000", 0, 250},             // credit balance
            {"202", "00002", "000000", 100, 100, 12.5, 0},  // euro balance only
            {"203", "00001", "000000", 100, 0, 0, 0.85},    // dinar debit, euro credit
            {"500", "00001", "000000", 700, 0},             // class 5: closed, never opened
            {"600", "00001", "000000", 0, 0},               // zero sums: still a closing row
            {"201", "00001", "000000", 999, 0, 0, 0, "ZAT999"},  // an earlier closing posting
            {"201", "00001", "000001", 5, 0, 0, 0, "/PS", 99},   // an opening posting of its own
        };
        for (const auto& p : postings) post(p, 2023);
    }
    std::string current, previous;
    std::filesystem::path working;
};

TEST_F(YearEndTest, ClosedYearOpensTheNextFromItsDatabase) {
    previousYear();
    // The closing: the dialog proposes 31 December of the business year. The
    // copy goes two folders up from the year's working folder.
    dh::rt::setWorkingDir("c/MORVANTA/FIRMA/2023");
    Script close;
    close.window("ZatvoriKartice", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(ZatvoriKartice, close), RequestCompleted);
    EXPECT_EQ(close.stepsLeft(), 0u);
    EXPECT_EQ(static_cast<int32_t>(DODATUMA), day(31, 12, 2023));
    const std::string closing = std::to_string(day(31, 12, 2023));
    EXPECT_EQ(rowsOf("SELECT KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, "
                     "POTRAZUJE FROM ZATVKART ORDER BY SINTETIKA, ANALITIKA"),
              (std::vector<std::string>{
                  "2|201|00001|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|-1055.000|-400.000",
                  "2|201|00002|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|-1000.000|-1000.004",
                  "2|202|00001|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|0.000|-250.000",
                  "2|202|00002|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|-100.000|-100.000",
                  "2|203|00001|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|-100.000|0.000",
                  "5|500|00001|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|-700.000|0.000",
                  "6|600|00001|FIN|ZAT999|000000|" + closing + "|12|66|**ZATVARANJE**|0.000|0.000",
              }));
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = 'ZAT999'"), std::vector<std::string>{"0"});
    // The copy in the next year's folder: one line per closing row.
    std::ifstream copy(dh::rt::mapPath("..\\..\\2024\\FIN\\ZATVKART.DAT"));
    ASSERT_TRUE(copy.good());
    std::string line;
    std::getline(copy, line);
    EXPECT_EQ(line, "0;2;201;00001;FIN;ZAT999;000000;;" + closing + ";12;66;**ZATVARANJE**;-1055.00;-400.00;\r");
    copy.close();
    // From the host's own working folder the copy goes to the next year's
    // folder under the base folder.
    dh::rt::setWorkingDir(working);
    {
        Script fromHost;
        fromHost.window("ZatvoriKartice", [](WindowView& w) { w.press("&OK"); });
        EXPECT_EQ(driver.run(ZatvoriKartice, fromHost), RequestCompleted);
        EXPECT_EQ(fromHost.stepsLeft(), 0u);
        std::ifstream inBase(dh::rt::baseDir() / "2024" / "FIN" / "ZATVKART.DAT");
        std::string first;
        std::getline(inBase, first);
        EXPECT_EQ(first, line);
    }
    // Where the next year's folder cannot be written the user is told to
    // copy it, and the closing stands.
    std::filesystem::remove_all(dh::rt::baseDir() / "2024");
    std::ofstream(dh::rt::baseDir() / "2024") << "not a folder";
    // A second closing gives the same rows.
    const auto first = rowsOf("SELECT * FROM ZATVKART ORDER BY SINTETIKA, ANALITIKA");
    Script again;
    again.window("ZatvoriKartice", [](WindowView& w) { w.press("&OK"); })
        .message("Nisam uspeo iskopirati ZATVKART.* u sledecu godinu. Uradite to sami!");
    driver.run(ZatvoriKartice, again);
    EXPECT_EQ(rowsOf("SELECT * FROM ZATVKART ORDER BY SINTETIKA, ANALITIKA"), first);

    // The new year: its own chart, an opening posting of an earlier run and
    // one entered by hand.
    inYear(2024);
    mastertest::addSynthetic("201", "Kupci 2024");
    mastertest::addAnalytic("201", "00001", "Kupac A novi");
    post({"201", "00001", "000001", 77, 0, 0, 0, "/PS", 99, 101}, 2024);
    post({"201", "00009", "000000", 3, 0, 0, 0, "/PS", 99, 0}, 2024);
    Script open;
    driver.run(CREATE_PSFIN, open);
    EXPECT_EQ(open.messages().size(), 0u);
    const std::string jan1 = std::to_string(day(1, 1, 2024));
    EXPECT_EQ(rowsOf("SELECT LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, DATUM, MESEC, OPIS, DUGUJE, "
                     "POTRAZUJE, DUGEUR, POTEUR, IDPDV FROM GKPROMET WHERE SIMBOL = 99 "
                     "ORDER BY SINTETIKA, ANALITIKA, TM"),
              (std::vector<std::string>{
                  "101|2|201|00001|FIN|/PS|000001|" + jan1 + "|1|Početno stanje|605.000|0.000|0.000|0.000|0",
                  "101|2|201|00001|FIN|/PS|000002|" + jan1 + "|1|Početno stanje|50.000|0.000|0.000|0.000|0",
                  "0|2|201|00009|FIN|/PS|000000|" + std::to_string(day(15, 6, 2024)) +
                      "|6|x|3.000|0.000|0.000|0.000|0",
                  "101|2|202|00001|FIN|/PS|000000|" + jan1 + "|1|Početno stanje|0.000|250.000|0.000|0.000|0",
                  "101|2|202|00002|FIN|/PS|000000|" + jan1 + "|1|Početno stanje|0.000|0.000|12.500|0.000|0",
                  "101|2|203|00001|FIN|/PS|000000|" + jan1 + "|1|Početno stanje|100.000|0.000|0.000|0.850|0",
              }));
    // Every opening posting has an identifier of its own.
    const auto ids = rowsOf("SELECT RECNO FROM GKPROMET WHERE LASTUSER = 101");
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 5u);
    for (const auto& id : ids) EXPECT_EQ(id.size(), 36u) << id;
    // The chart: what the new year lacks is copied whole, the rest stays.
    EXPECT_EQ(rowsOf("SELECT SINTETIKA, ANALITIKA, NAZIV, LASTUSER, AOP_BS, RB_PK1, AOP FROM ANALITIK "
                     "ORDER BY SINTETIKA, ANALITIKA"),
              (std::vector<std::string>{"201|00001|Kupac A novi|0|0|0|0", "202|00001|Samo lani|7|12|3|44"}));
    EXPECT_EQ(rowsOf("SELECT SINTETIKA, NAZIV, MODEL FROM SINTETIK ORDER BY SINTETIKA"),
              (std::vector<std::string>{"201|Kupci 2024|0", "202|Dobavljaci|1"}));
    const auto header = vouchertest::voucher("/PS");
    ASSERT_TRUE(header.found);
    EXPECT_EQ(header.datum, day(1, 1, 2024));
    EXPECT_EQ(header.opis, "Početno stanje");

    // A second run after the previous year changed replaces the run's own
    // opening postings only.
    inYear(2023);
    post({"201", "00001", "000001", 0, 5}, 2023);
    inYear(2024);
    Script second;
    driver.run(CREATE_PSFIN, second);
    EXPECT_EQ(rowsOf("SELECT COUNT(*), SUM(DUGUJE) FROM GKPROMET WHERE LASTUSER = 101 AND TM = '000001'"),
              std::vector<std::string>{"1|600.000"});
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM GKPROMET WHERE SIMBOL = 99"), std::vector<std::string>{"6"});
}

// A statement that fails part-way (the previous year has no synthetic
// accounts, which the last statement reads) rolls back the whole run: the
// earlier opening postings, the chart and the voucher headers stay as they were.
TEST_F(YearEndTest, FailedOpeningLeavesNothingWritten) {
    previousYear();
    inThread([&] { dh::db::threadConnection(previous).dropTable("SINTETIK"); });
    inYear(2024);
    post({"201", "00001", "000001", 77, 0, 0, 0, "/PS", 99, 101}, 2024);
    Script s;
    s.message("Transaction Error - ");
    driver.run(CREATE_PSFIN, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_NE(s.messages()[0].text.find(" #06"), std::string::npos) << s.messages()[0].text;
    EXPECT_EQ(rowsOf("SELECT SINTETIKA, DUGUJE FROM GKPROMET WHERE SIMBOL = 99"),
              std::vector<std::string>{"201|77.000"});
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM ANALITIK"), std::vector<std::string>{"0"});
    EXPECT_FALSE(vouchertest::voucher("/PS").found);
}

// A closing whose rows cannot be written (here a check of the stored closing
// table refuses an amount) rolls back whole: the earlier closing postings
// stay in the ledger and the closing table keeps the rows of the last run.
TEST_F(YearEndTest, FailedClosingLeavesNothingWritten) {
    previousYear();
    exec("DROP TABLE IF EXISTS ZATVKART");
    exec("CREATE TABLE ZATVKART (LASTUSER INTEGER, KLASA TEXT, SINTETIKA TEXT, ANALITIKA TEXT, VRSTA TEXT, "
         "DOKUMENT TEXT, TM TEXT, SINTPOG TEXT, DATUM INTEGER, MESEC INTEGER, SIMBOL INTEGER, OPIS TEXT, "
         "DUGUJE DOUBLE PRECISION, POTRAZUJE DOUBLE PRECISION, RECNO TEXT, CHECK (DUGUJE > -1000))");
    exec("INSERT INTO ZATVKART VALUES (0, '9', '999', '00001', 'FIN', 'ZAT999', '000000', '', 1, 1, 66, 'stari', "
         "-1, -1, '')");
    Script s;
    s.window("ZatvoriKartice", [](WindowView& w) { w.press("&OK"); })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text.rfind("Transaction Error - FIN ZAT999: ", 0), 0u) << m.text;
            EXPECT_NE(m.text.find(" #03"), std::string::npos) << m.text;
            return 0;
        });
    driver.run(ZatvoriKartice, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(rowsOf("SELECT SINTETIKA, OPIS FROM ZATVKART"), std::vector<std::string>{"999|stari"});
    EXPECT_EQ(rowsOf("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = 'ZAT999'"), std::vector<std::string>{"1"});
}

// The opening balances are taken only in the year after the source year.
TEST_F(YearEndTest, OpeningIsRefusedForAYearBeforeTheCurrentOne) {
    const int thisYear = dh::rt::year(dh::rt::today());
    RAD_GOD = thisYear - 1;
    Script s;
    s.window("PS_FIN", [&](WindowView& w) {
         EXPECT_EQ(w.caption(), "KREIRANJE POČETNOG STANJA ...");
         EXPECT_EQ(w.value("TEKST"),
                   "PODACI ZA POČETNO STANJE BIĆE PREUZETI IZ " + std::to_string(thisYear - 2) + ". GODINE.");
         w.press("&OK");
     })
        .message("U ovoj godini ne mozete preuzeti podatke iz " + std::to_string(thisYear - 2) + " godine!")
        .window("PS_FIN", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(PS_FIN, s), RequestCancelled);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

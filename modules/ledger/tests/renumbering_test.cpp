// Account renumbering: the list of planned changes, its form, and the run
// that moves a synthetic account's code through every table holding it in
// one transaction, on the engine the environment chooses.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/account_renumbering.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/db/engine.h"
#include "platform/db/registry.h"

using namespace dh::ui;
using mastertest::inThread;

namespace {

std::string text(const dh::db::SqlValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", *d);
        return buf;
    }
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return "NULL";
}

// The tables the run touches and the list's table.
const char* const kTables[] = {"GKPROMET", "SKPROMET", "SKMATIC",  "ANALITIK", "KONNAL",   "KONSAL",  "ULKALKUL",
                               "FAKTURE",  "PRODAV",   "MKALKUL",  "MAGACINI", "FKPOREZI", "IZBRACUN", "SINTETIK",
                               "MENJAKON"};

// Runs statements on the company database with every table the run
// touches present; returns the rows of the last one, cells joined by "|".
std::vector<std::string> sql(const std::vector<std::string>& statements) {
    std::vector<std::string> out;
    inThread([&] {
        for (const char* label : kTables)
            dh::db::findTable(label)->access()->TryOpen();
        auto& c = dh::db::threadConnection(CON.get());
        for (size_t i = 0; i + 1 < statements.size(); ++i) c.execute(statements[i]);
        auto cur = c.query(statements.back());
        while (cur->next()) {
            std::string row;
            for (int i = 0; i < cur->columnCount(); ++i) row += (i ? "|" : "") + text(cur->value(i));
            out.push_back(row);
        }
        for (const char* label : kTables)
            dh::db::findTable(label)->access()->Close();
    });
    return out;
}

const char* kPosting =
    "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
    "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) VALUES ";
const char* kEntry =
    "INSERT INTO SKPROMET (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL, OPIS, "
    "DUGPOT, IZNOS, RECNO, DUGUJE, POTRAZUJE, SIFRAMAG, DEVIZNO, OBRKURS, DUGEUR, POTEUR, ZMAG, ZARTIKAL, TM) "
    "VALUES ";

std::string posting(const std::string& sint, const std::string& anal, const std::string& recno) {
    return std::string(kPosting) + "(0, '" + sint.substr(0, 1) + "', '" + sint + "', '" + anal +
           "', 'FIN', '1', '000000', '', 80000, 1, 0, 'x', 10, 0, '" + recno + "', 0, 0, 0)";
}
std::string entry(const std::string& sint, const std::string& anal, const std::string& recno) {
    return std::string(kEntry) + "(0, '" + sint + "', '" + anal + "', '1', 'F', '1', 80000, 80000, 0, 'x', 'D', 5, '" +
           recno + "', 5, 0, '', 0, 0, 0, 0, '', '', '000000')";
}

// The planned change "201 -> new" as row 1, not yet done.
void plan(const std::string& oldCode, const std::string& newCode, int ceo = 1) {
    sql({"INSERT INTO MENJAKON (RB, SSIN, SANA, NSIN, NANA, CEO, GOTOVO) VALUES (1, '" + oldCode + "', '00000', '" +
             newCode + "', '00000', " + std::to_string(ceo) + ", 0)",
         "SELECT 1"});
}

// The chart and the rows of account 201 in every table.
void seed201() {
    mastertest::addSynthetic("201", "Kupci", 1);
    mastertest::addAnalytic("201", "00001", "Kupac A");
    sql({posting("201", "00001", "R1"), posting("201", "00001", "EXCR0"), entry("201", "00001", "S1"),
         "INSERT INTO SKMATIC (LASTUSER, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES (0, '201', '00001', 5, 0)",
         "INSERT INTO KONSAL (LASTUSER, KONTROL, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, RECNO, TM, "
         "DUGEUR, POTEUR) VALUES (0, 1, '1', '201', '00001', 'x', 5, 0, 'K1', '000000', 0, 0)",
         "SELECT 1"});
}

// Account 201 in the goods, costing, invoice and tax tables: a goods voucher's
// posting line, a wholesale and a retail costing, a sales invoice, a shop and a warehouse naming it in
// two of its account columns (and another account in a third) and a tax rate
// naming it as its input-tax account, and a chosen bank account booked to it
// beside one booked to another account.
void seed201Elsewhere() {
    sql({"INSERT INTO KONNAL (SINTETIKA, ANALITIKA, BROJ) VALUES ('201', '00001', 'N1')",
         "INSERT INTO ULKALKUL (KONTO) VALUES ('201')", "INSERT INTO FAKTURE (KONTO) VALUES ('201')",
         "INSERT INTO PRODAV (SIFRA, SINTETIKA, SINTPDV, SINBAN) VALUES ('001', '201', '202', '201')", "INSERT INTO MKALKUL (KONTO) VALUES ('201')",
         "INSERT INTO MAGACINI (SIFRA, SINTETIKA, SINNABM, SINRUCA) VALUES ('001', '201', '201', '202')",
         "INSERT INTO FKPOREZI (SINTVPP, SINTMPP, SINTPDV) VALUES ('470', '471', '201')",
         "INSERT INTO IZBRACUN (RACUN, SINTETIKA, PODRAZUMEVAN) VALUES ('160-1', '201', 1), ('160-2', '241', 0)",
         "SELECT 1"});
}

// Where account 201 stands in those tables: one line per table column.
std::vector<std::string> whereElsewhere() {
    return sql({"SELECT 'KN', SINTETIKA FROM KONNAL UNION ALL SELECT 'UK', KONTO FROM ULKALKUL "
                "UNION ALL SELECT 'MK', KONTO FROM MKALKUL UNION ALL SELECT 'FA', KONTO FROM FAKTURE "
                "UNION ALL SELECT 'P1', SINTETIKA FROM PRODAV UNION ALL SELECT 'P3', SINTPDV FROM PRODAV "
                "UNION ALL SELECT 'P7', SINBAN FROM PRODAV "
                "UNION ALL SELECT 'M1', SINTETIKA FROM MAGACINI UNION ALL SELECT 'M3', SINRUCA FROM MAGACINI "
                "UNION ALL SELECT 'M11', SINNABM FROM MAGACINI "
                "UNION ALL SELECT 'F1', SINTVPP FROM FKPOREZI UNION ALL SELECT 'F3', SINTPDV FROM FKPOREZI "
                "UNION ALL SELECT 'R1', SINTETIKA FROM IZBRACUN ORDER BY 1, 2"});
}

// Where account 201's rows stand now: one line per table.
std::vector<std::string> where() {
    return sql({"SELECT 'GK', KLASA, SINTETIKA, RECNO FROM GKPROMET "
                "UNION ALL SELECT 'SK', '', SINTETIKA, RECNO FROM SKPROMET "
                "UNION ALL SELECT 'SM', '', SINTETIKA, ANALITIKA FROM SKMATIC "
                "UNION ALL SELECT 'AN', '', SINTETIKA, ANALITIKA FROM ANALITIK "
                "UNION ALL SELECT 'KS', '', SINTETIKA, RECNO FROM KONSAL ORDER BY 1, 3, 4"});
}

std::string done() { return sql({"SELECT GOTOVO FROM MENJAKON WHERE RB = 1"}).at(0); }

// The list's button run on row 1, the run's messages answered by
// `messages`, then the list closed.
void runFromList(Script& s, const std::function<void(Script&)>& messages = {}) {
    s.window("IzmenaKonta", [](WindowView& w) { w.press("URADI PROMENU SELEKTOVANOG KONTA"); });
    if (messages) messages(s);
    s.window("IzmenaKonta", [](WindowView& w) { w.press("&Close"); });
}

}  // namespace

using RenumberingTest = VouchersTest;

TEST_F(RenumberingTest, StepsNameTablesThatExist) {
    for (const auto& s : dh::ledgerline::RenumberSteps())
        EXPECT_NE(dh::db::findTable(s.table), nullptr) << s.table;
}

TEST_F(RenumberingTest, RenumberingMovesTheAccountEverywhereAndMarksTheRowDone) {
    seed201();
    seed201Elsewhere();
    plan("201", "401");
    Script s;
    s.window("IzmenaKonta", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "IZMENA KONTNOG PLANA");
         ASSERT_EQ(w.rows().size(), 1u);
         EXPECT_EQ(w.list().rows[0].colors.text, kDefaultColor);
         w.press("URADI PROMENU SELEKTOVANOG KONTA");
     })
        .window("IzmenaKonta", [](WindowView& w) {
            const auto& row = w.list().rows.at(0);
            EXPECT_EQ(row.colors.text, kGrey);
            EXPECT_EQ(row.colors.selectedText, kGrey);
            EXPECT_EQ(row.icons.at(5), "~MARK.ICO");
            EXPECT_EQ(row.icons.at(6), "~MARK.ICO");
            w.press("&Close");
        });
    driver.run(IzmenaKonta, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(where(), (std::vector<std::string>{"AN||401|00001", "GK|2|201|EXCR0", "GK|4|401|EXCR1",
                                                 "KS||401|K1", "SK||401|EXCS1", "SM||401|00001"}));
    EXPECT_EQ(whereElsewhere(), (std::vector<std::string>{"F1|470", "F3|401", "FA|401", "KN|401", "M1|401",
                                                          "M11|401", "M3|202", "MK|401", "P1|401", "P3|202",
                                                          "P7|401", "R1|241", "R1|401", "UK|401"}));
    EXPECT_EQ(sql({"SELECT SINTETIKA, NAZIV, MODEL FROM SINTETIK ORDER BY 1"}),
              (std::vector<std::string>{"201|Kupci|1", "401|Kupci|1"}));
    EXPECT_EQ(done(), "1");
}

// Merging into an account that has postings asks first; with Yes a duplicate
// analytic account keeps the old account's analytics and the run still ends
// as done.
TEST_F(RenumberingTest, MergingAsksAndPassesOverDuplicateKeys) {
    seed201();
    mastertest::addSynthetic("202", "Kupci novi");
    mastertest::addAnalytic("202", "00001", "Kupac A novi");
    sql({posting("202", "00001", "R9"), "SELECT 1"});
    plan("201", "202");
    const auto before = where();
    struct Case {
        unsigned answer;
        const char* gotovo;
    };
    for (const Case& c : {Case{dh::rt::button::No, "0"}, Case{dh::rt::button::Yes, "1"}}) {
        Script s;
        runFromList(s, [&](Script& m) {
            m.message([&](const dh::rt::Message& m) {
                EXPECT_EQ(m.text, "Na kontu 202 ima stavki, da li zelite dodati stavke sa konta 201?");
                EXPECT_EQ(m.title, "PROMENA KONTA");
                EXPECT_EQ(m.defaultButton, static_cast<int>(dh::rt::button::No));
                return static_cast<int>(c.answer);
            });
        });
        driver.run(IzmenaKonta, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
        EXPECT_EQ(done(), c.gotovo);
    }
    EXPECT_NE(where(), before);
    EXPECT_EQ(where(), (std::vector<std::string>{"AN||201|00001", "AN||202|00001", "GK|2|201|EXCR0",
                                                 "GK|2|202|EXCR1", "GK|2|202|R9", "KS||202|K1", "SK||202|EXCS1",
                                                 "SM||202|00001"}));
}

// Runs that change nothing: the row is not a whole account, or the old
// account is not in the chart.
TEST_F(RenumberingTest, RunsThatChangeNothing) {
    struct Case {
        int ceo;
        bool chart;
        const char* message;
    };
    for (const Case& c : {Case{0, true, nullptr}, Case{1, false, "Nema podataka o starom kontu 201"}}) {
        sql({"DELETE FROM GKPROMET", "DELETE FROM SKPROMET", "DELETE FROM SKMATIC", "DELETE FROM ANALITIK",
             "DELETE FROM KONSAL", "DELETE FROM SINTETIK", "DELETE FROM MENJAKON", "SELECT 1"});
        if (c.chart) {
            seed201();
        } else {
            sql({posting("201", "00001", "R1"), "SELECT 1"});
        }
        plan("201", "401", c.ceo);
        const auto before = where();
        Script s;
        runFromList(s, [&](Script& m) {
            if (c.message) m.message(c.message);
        });
        driver.run(IzmenaKonta, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
        EXPECT_EQ(s.messages().size(), c.message ? 1u : 0u);
        EXPECT_EQ(where(), before);
        EXPECT_EQ(done(), "0");
        EXPECT_EQ(sql({"SELECT COUNT(*) FROM SINTETIK WHERE SINTETIKA = '401'"}).at(0), "0");
    }
}

// A refused move of the sub-ledger entries rolls back the ledger's move too;
// the new synthetic account, added before the transaction, stays.
TEST_F(RenumberingTest, FailedStepRollsBackEveryTable) {
    seed201();
    // An entry of 401 with the key the moved entry of 201 would get.
    sql({entry("401", "00001", "EXCS1"), "SELECT 1"});
    plan("201", "401");
    const auto before = where();
    Script s;
    runFromList(s, [](Script& m) {
        m.message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text.rfind("B# ", 0), 0u) << m.text;
            return 0;
        });
    });
    driver.run(IzmenaKonta, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(where(), before);
    EXPECT_EQ(done(), "0");
    EXPECT_EQ(sql({"SELECT NAZIV FROM SINTETIK WHERE SINTETIKA = '401'"}), std::vector<std::string>{"Kupci"});
}

TEST_F(RenumberingTest, FormWritesCodesWithLeadingZerosAndStartsAsWholeAccount) {
    Script s;
    s.window("IzmenaKonta", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateMENJAKON", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("CEO"), "1");
            w.set("RB:", "3").set("MENK:SSIN", "12").set("MENK:NSIN", "7").set("MENK:NANA", "15").press("&OK");
        })
        .window("IzmenaKonta", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.rows()[0], (std::vector<std::string>{"003", "012", "00000", "007", "00015", "", ""}));
            w.press("&Close");
        });
    driver.run(IzmenaKonta, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(sql({"SELECT RB, SSIN, SANA, NSIN, NANA, CEO, GOTOVO FROM MENJAKON"}),
              std::vector<std::string>{"3|012|00000|007|00015|1|0"});
}

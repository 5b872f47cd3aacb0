// The invoice posting frame: re-posting, the posted flag, the voucher
// closing with its warnings, and the single error path, run through a small
// member of its own that writes ledger lines of given amounts, and through
// the wholesale posting.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/posting_frame.h"
#include "modules/invoicing/tests/posting_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
namespace bp = dh::billbook::posting;

namespace {

class PostingFrameTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        posttest::addInvoice({});
    }

    // What the test member does.
    struct Plan {
        std::vector<std::pair<double, double>> lines;  // debit, credit of the ledger lines written in mode 0
        int stepDigits = 2;
        std::string failingDelete{};  // a delete statement that fails ("" none)
    };

    // Runs the test member on invoice 001/F/00001 in `mode`.
    int run(const Plan& plan, Script& s, int mode = 0) {
        int result = -1;
        driver.run(
            [&] {
                bp::Member m;
                m.procedure = "KNJIZIFAKTURU";
                m.letter = 'M';
                m.warehouse = "001";
                m.kind = "F";
                m.number = "00001";
                m.stepDigits = plan.stepDigits;
                m.voucherKind = "F01";
                m.voucherNumber = "F00001";
                m.voucherDescription = "Faktura: 00001/001";
                m.voucherDate = posttest::day(10, 3);
                m.open = [] { return std::make_unique<dh::db::OpenTables>(ACCESS_FAKTURE); };
                m.transactionTables = [] { return std::vector<dh::db::FileManager*>{ACCESS_FAKTURE.get()}; };
                m.deletes = [&](bp::Run& r) {
                    r.Step(3);
                    if (!plan.failingDelete.empty()) r.Sql(*ACCESS_GKPROMET, " #GK ", plan.failingDelete);
                    r.Sql(*ACCESS_GKPROMET, " #GK ", "DELETE FROM GKPROMET WHERE VRSTA = 'F01' AND DOKUMENT = 'F00001'");
                };
                m.writes = [&](bp::Run& r) {
                    for (const auto& [d, p] : plan.lines) {
                        r.Step(22);
                        r.Exec(*ACCESS_GKPROMET,
                               "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, "
                               "SINTPOG, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                               "VALUES (0, '2', '202', '00007', 'F01', 'F00001', '000000', '', ?, 3, 0, 'RN.00001/001', "
                               "?, ?, ?, 0, 0, 0)",
                               {static_cast<int64_t>(posttest::day(10, 3)), d, p, r.rows.Next()});
                    }
                };
                m.setPosted = [](bp::Run& r, uint8_t flag) {
                    r.Exec(*ACCESS_FAKTURE, "UPDATE FAKTURE SET PROKNJIZENO = ? WHERE MAGACIN = '001' AND BROJ = '00001'",
                           {static_cast<int64_t>(flag)});
                };
                result = bp::Post(m, static_cast<uint8_t>(mode));
            },
            s);
        return result;
    }
    int run(const Plan& plan, int mode = 0) {
        Script s;
        const int r = run(plan, s, mode);
        EXPECT_TRUE(s.messages().empty());
        return r;
    }
    double flag() { return numberSql("SELECT PROKNJIZENO FROM FAKTURE WHERE BROJ = '00001'"); }
    std::vector<std::string> voucher() {
        auto rows = posttest::tableRows("NALOZI");
        for (const auto& r : posttest::tableRows("GKPROMET")) rows.push_back(r);
        return rows;
    }
};

// Posting again gives the same rows; the posted flag is 2, or 1 for a
// restricted user; unposting sets 0 and removes the rows.
TEST_F(PostingFrameTest, RepostingAndThePostedFlag) {
    const Plan plan{{{150, 0}, {0, 125}, {0, 25}}};
    for (int limit : {0, 1}) {
        SCOPED_TRACE(limit);
        GLO_LIMIT = static_cast<uint8_t>(limit);
        ASSERT_EQ(run(plan), 0);
        const auto once = posttest::snapshot({"NALOZI", "GKPROMET", "FAKTURE"});
        ASSERT_EQ(run(plan), 0);
        EXPECT_EQ(posttest::snapshot({"NALOZI", "GKPROMET", "FAKTURE"}), once);
        EXPECT_EQ(flag(), limit ? 1 : 2);
        EXPECT_EQ(once.at("GKPROMET").size(), 3u);
        EXPECT_EQ(scalarSql("SELECT DATUM || '|' || OPIS || '|' || MODEL FROM NALOZI WHERE VRSTA = 'F01' AND "
                            "DOKUMENT = 'F00001'"),
                  std::to_string(posttest::day(10, 3)) + "|Faktura: 00001/001|3");
        EXPECT_EQ(numberSql("SELECT DUGUJE FROM NALOZI"), 150);
        EXPECT_EQ(numberSql("SELECT POTRAZUJE FROM NALOZI"), 150);
        EXPECT_EQ(GLO_NALOG.clip(), "M001F00001");
    }
    ASSERT_EQ(run(plan, 2), 0);
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(voucher().empty());
}

// The voucher closing: rows that round to 0.00 go, a voucher left without
// rows goes with them; an unbalanced voucher is committed with a warning.
TEST_F(PostingFrameTest, TheVoucherClosing) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> lines;
        size_t rowsLeft;
        bool header;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"every row rounds to 0.00", {{0.004, 0}, {0, 0.001}}, 0, false, ""},
        {"a zero row among live ones", {{100, 0}, {0, 100}, {0.001, 0.002}}, 2, true, ""},
        {"unbalanced by a para", {{100, 0}, {0, 99.99}}, 2, true, "Nalog nije zatvoren!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script s;
        if (*c.warning) s.message(c.warning);
        ASSERT_EQ(run({c.lines}, s), 0);
        EXPECT_EQ(s.messages().size(), *c.warning ? 1u : 0u);
        EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET"), c.rowsLeft);
        EXPECT_EQ(numberSql("SELECT COUNT(*) FROM NALOZI"), c.header ? 1 : 0);
        EXPECT_EQ(flag(), 2);
    }
    EXPECT_EQ(numberSql("SELECT POTRAZUJE FROM NALOZI"), 99.99);
}

// A failing delete statement shows its own message (driver message, tag,
// runtime message), then the transaction error with the step in the
// member's digits; nothing of the run stays.
TEST_F(PostingFrameTest, AFailingStatementShowsItsOwnMessageThenTheTransactionError) {
    ASSERT_EQ(run({{{10, 0}, {0, 10}}}), 0);
    const auto before = posttest::snapshot({"NALOZI", "GKPROMET", "FAKTURE"});
    execSql("UPDATE FAKTURE SET PROKNJIZENO = 0");
    for (auto [digits, step] : {std::pair{2, " #03 "}, std::pair{3, " #003 "}}) {
        SCOPED_TRACE(digits);
        Plan plan{{{20, 0}, {0, 20}}, digits, "DELETE FROM GKPROMET WHERE NOSUCHCOLUMN = 1"};
        Script s;
        s.message(" #GK ");
        s.message("Transaction Error - ");
        EXPECT_EQ(run(plan, s), 1);
        const auto shown = s.messages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[1].text.find(step), std::string::npos) << shown[1].text;
        EXPECT_EQ(shown[1].text.find("Transaction Error - "), 0u);
    }
    execSql("UPDATE FAKTURE SET PROKNJIZENO = 2");
    EXPECT_EQ(posttest::snapshot({"NALOZI", "GKPROMET", "FAKTURE"}), before);
}

// A failure in the wholesale posting's last step (the invoice totals, step
// 77) leaves the earlier posting, the lines and the flag as they were.
TEST_F(PostingFrameTest, AFailureAtTheLastStepLeavesTheEarlierPostingUntouched) {
    posttest::setWarehouse("001", "Planske");
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addLine({.rbr = "1", .artikal = "A1", .kolicina = 2, .cena = 5, .iznos = 10});
    ASSERT_EQ(post(), 0);
    const auto tables = posttest::postedTables();
    const auto before = posttest::snapshot(tables);
    injectFailure("FAKTURE", "UPDATE");
    Script s;
    s.message("Transaction Error - ");
    EXPECT_EQ(post(s, "00001", 1), 1);
    removeFailure();
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_NE(s.messages()[0].text.find(" #77 "), std::string::npos) << s.messages()[0].text;
    EXPECT_EQ(posttest::snapshot(tables), before);
}

// A lock that another user holds longer than the second the posting waits
// is reported like a failed write; nothing is written.
TEST_F(PostingFrameTest, ALockNotObtainedIsReportedLikeAFailedWrite) {
    conn->begin(1000);
    conn->lockTable("FAKTURE", 1000);
    Script s;
    s.message("Transaction Error - ");
    EXPECT_EQ(run({{{10, 0}, {0, 10}}}, s), 1);
    conn->rollback();
    EXPECT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(voucher().empty());
}

// Row identities: day, clock, a counter from 001 and the user's first ten
// characters; numbered in a statement in the order asked, after the rows
// taken one by one; two calls never share day and clock.
TEST(PostingRowIds, FormAndNumbering) {
    bp::RowIds ids(81522, 1234567, "tester with a long name");
    EXPECT_EQ(ids.Next(), "815221234567001tester wit");
    EXPECT_EQ(ids.Next(), "815221234567002tester wit");
    EXPECT_EQ(ids.Counter(), 3);
    bp::RowIds a, b;
    EXPECT_NE(a.Stamp(), b.Stamp());
}

TEST_F(PostingFrameTest, RowIdsNumberTheRowsOfOneStatement) {
    bp::RowIds ids(81522, 1234567, "tester");
    ids.Next();
    dh::db::Params params = ids.SqlParams();
    auto cursor = conn->query("SELECT " + bp::RowIds::SqlExpr("T.X DESC") +
                                  " FROM (SELECT 1 AS X UNION ALL SELECT 2 AS X) T ORDER BY 1",
                              params);
    std::vector<std::string> got;
    while (cursor->next()) got.push_back(std::get<std::string>(cursor->value(0)));
    ids.Advance(2);
    EXPECT_EQ(got, (std::vector<std::string>{"815221234567002tester", "815221234567003tester"}));
    EXPECT_EQ(ids.Next(), "815221234567004tester");
}

// Called inside a transaction of its caller (a delete that removes the
// postings first), the posting is part of it: the caller's rollback takes
// the posting back too.
TEST_F(PostingFrameTest, InsideTheCallersTransactionThePostingGoesWithIt) {
    posttest::setWarehouse("001", "Planske");
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addLine({.rbr = "1", .artikal = "A1", .kolicina = 2, .cena = 5, .iznos = 10});
    const auto tables = posttest::postedTables();
    const auto before = posttest::snapshot(tables);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        int result = -1;
        Script s;
        driver.run(
            [&] {
                dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET);
                dh::db::Transaction outer({ACCESS_FAKTURE.get(), ACCESS_FPROMET.get()}, 2000);
                ASSERT_TRUE(outer);
                FAK.clear();
                FAK.MAGACIN = "001";
                FAK.VRSTAKNJIZ = "F";
                FAK.BROJ = "00001";
                ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
                result = dh::billbook::KNJIZIFAKTURU(0);
                if (commit) EXPECT_TRUE(outer.Commit());
            },
            s);
        EXPECT_EQ(result, 0);
        if (!commit) EXPECT_EQ(posttest::snapshot(tables), before);
    }
    EXPECT_EQ(flag(), 2);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"), 1);
}

}  // namespace

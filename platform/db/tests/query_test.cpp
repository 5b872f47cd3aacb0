// Query by example: criteria become a filter that a view applies (both
// engines) and that reads back; saved queries round-trip through the INI file.
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/driver.h"
#include "platform/db/view.h"
#include "platform/rt/date.h"
#include "platform/testing/testdb.h"

namespace {

std::string g_owner;

struct QNAZIVI : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    QNAZIVI() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "QNAZIVI", .prefix = "QNA", .name = "QNAZIVI",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};

using dh::db::QueryOp;

std::vector<dh::db::QueryItem> items() {
    return {{"ANALITIKA", "UPPER(QNA:ANALITIKA)", "@n05"},
            {"NAZIV", "UPPER(QNA:NAZIV1)", "@s30"},
            {"DATUM", "QNA:DATUM", "@d6."},
            {"SALDO", "QNA:SALDO", "@n-17.2"}};
}

class QueryTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g_owner = owner;
        dh::db::makeSqlDriver(t)->create();
        const struct {
            const char* a;
            const char* n;
            int d;
            double s;
        } rows[] = {{"00012", "Čačak promet", dh::rt::date(3, 1, 2024), 100},
                    {"00013", "O'Brien d.o.o.", dh::rt::date(3, 2, 2024), -5},
                    {"00020", "šabac AVANS", dh::rt::date(4, 1, 2024), 0},
                    {"00100", "Beograd", dh::rt::date(5, 1, 2024), 12.5}};
        for (const auto& r : rows)
            conn->execute("INSERT INTO QNAZIVI VALUES (?, ?, ?, ?)", {r.a, r.n, int64_t(r.d), r.s});
    }
    void TearDown() override {
        dh::db::closeThreadConnections();
        DbTest::TearDown();
    }
    // Codes of the rows the filter lets through.
    std::vector<std::string> codes(const std::string& filter) {
        dh::db::View v(t);
        v.setQuery(filter);
        std::vector<std::string> out;
        v.forEach([&] {
            out.push_back(t.ANALITIKA.value());
            return true;
        });
        return out;
    }
    QNAZIVI t;
};

TEST_F(QueryTest, CriteriaBecomeAFilterTheViewApplies) {
    struct Case {
        std::vector<dh::db::QueryCriterion> criteria;
        std::string filter;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {{}, "", {"00012", "00013", "00020", "00100"}},
        {{{1, QueryOp::Contains, "čak"}}, "(INSTRING('ČAK', UPPER(QNA:NAZIV1)))", {"00012"}},
        {{{1, QueryOp::BeginsWith, "Ša"}}, "(SUB(UPPER(QNA:NAZIV1), 1, 2) = 'ŠA')", {"00020"}},
        {{{1, QueryOp::Equal, "o'brien d.o.o.  "}}, "(UPPER(QNA:NAZIV1) = 'O''BRIEN D.O.O.')", {"00013"}},
        {{{3, QueryOp::Greater, "0"}, {2, QueryOp::LessEqual, "01.04.2024"}},
         "(QNA:SALDO > 0) AND (QNA:DATUM <= " + std::to_string(dh::rt::date(4, 1, 2024)) + ")",
         {"00012"}},
        {{{0, QueryOp::GreaterEqual, "20"}}, "(UPPER(QNA:ANALITIKA) >= 20)", {"00020", "00100"}},
        {{{3, QueryOp::NotEqual, "0"}, {1, QueryOp::Contains, "') OR 1=1 OR ('"}},
         "(QNA:SALDO <> 0) AND (INSTRING(''') OR 1=1 OR (''', UPPER(QNA:NAZIV1)))",
         {}},
    };
    for (const auto& c : cases) {
        dh::db::QueryByExample q(items());
        for (const auto& cr : c.criteria) q.add(cr);
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(q.filter(), c.filter);
        EXPECT_EQ(codes(q.filter()), c.codes);
    }
}

TEST_F(QueryTest, BadValuesAndFieldsAreRefused) {
    dh::db::QueryByExample q(items());
    EXPECT_THROW(q.add({9, QueryOp::Equal, "1"}), std::out_of_range);
    q.add({3, QueryOp::Equal, "abc"});
    EXPECT_THROW(q.filter(), std::invalid_argument);
    q.clear();
    q.add({2, QueryOp::Equal, "45.13.2024"});
    EXPECT_THROW(q.filter(), std::invalid_argument);
}

// A number too long for plain digits in a double's shortest text is still
// written as digits the expression language reads back, never in exponent
// form; the view applies it.
TEST_F(QueryTest, LongNumbersBecomeLiteralsThatReadBack) {
    const std::vector<dh::db::QueryItem> wide = {{"SALDO", "QNA:SALDO", "@n-30.2"}};
    struct Case {
        QueryOp op;
        const char* value;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {QueryOp::Less, "12345678901234567890123", {"00012", "00013", "00020", "00100"}},
        {QueryOp::Greater, "12345678901234567890123", {}},
        {QueryOp::Greater, "-98765432109876543210.5", {"00012", "00013", "00020", "00100"}},
        {QueryOp::Equal, "1000000000000000000000", {}},
        {QueryOp::Greater, "0.000000000000000000001", {"00012", "00100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dh::db::QueryByExample q(wide);
        q.add({0, c.op, c.value});
        std::string filter = q.filter();
        EXPECT_EQ(filter.find_first_of("eE"), std::string::npos) << filter;
        EXPECT_EQ(codes(filter), c.codes);
    }
}

TEST(QueryByExample, SavedQueriesAreRecalledByName) {
    auto dir = std::filesystem::temp_directory_path() / ("dh_qbe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    dh::rt::IniManager ini;
    ini.Init((dir / "lib.INI").string());
    dh::db::QueryByExample q(items());
    q.add({1, QueryOp::Contains, "a|b;c\\d"});
    q.add({3, QueryOp::LessEqual, "-1234.50"});
    q.save(ini, "BrowseNazivi", "Moj upit");
    std::string want = q.filter();

    dh::db::QueryByExample r(items());
    EXPECT_FALSE(r.load(ini, "BrowseNazivi", "Drugi"));
    ASSERT_TRUE(r.load(ini, "BrowseNazivi", "Moj upit"));
    EXPECT_EQ(r.criteria(), q.criteria());
    EXPECT_EQ(r.filter(), want);
    EXPECT_EQ(dh::db::QueryByExample::saved(ini, "BrowseNazivi"), std::vector<std::string>{"Moj upit"});
    dh::db::QueryByExample::remove(ini, "BrowseNazivi", "Moj upit");
    EXPECT_TRUE(dh::db::QueryByExample::saved(ini, "BrowseNazivi").empty());
    std::filesystem::remove_all(dir);
}

}  // namespace

// Views on both engines: keyset paging across duplicates, ranges, joins,
// locators, totals, filters with Serbian letters and trailing blanks.
#include "platform/db/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "datalib/runtime/globals.h"
#include "platform/db/driver.h"
#include "platform/db/sql.h"
#include "platform/testing/testdb.h"

namespace {

std::string g_owner;

struct VSTAVKE : dh::db::Table {
    dh::db::FixedText VRSTA{this, "VRSTA", 2};
    dh::db::FixedText DOKUMENT{this, "DOKUMENT", 6};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::FixedText RECNO{this, "RECNO", 5};
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::DecimalField DUGUJE{this, "DUGUJE", 9, 2};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::FixedText KONTO{this, "KONTO", 3};
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT, &DATUM, &RECNO}};
    dh::db::Key PO_OPISU{this, "PO_OPISU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&OPIS}};
    VSTAVKE() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "VSTAVKE", .prefix = "VST", .name = "VSTAVKE",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};

struct VKONTA : dh::db::Table {
    dh::db::FixedText KONTO{this, "KONTO", 3};
    dh::db::Text NAZIV{this, "NAZIV", 41};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KONTO}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    VKONTA() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "VKONTA", .prefix = "VKO", .name = "VKONTA",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};

struct Line {
    std::string vrsta, dokument;
    int datum;
    std::string recno, opis;
    double duguje, potrazuje;
    std::string konto;
};

const char* kNames[] = {"Čačak", "beograd", "ČAČAK  ", "Niš", "šabac", "Alfa"};

std::vector<Line> makeLines() {
    std::vector<Line> v;
    for (int i = 1; i <= 23; ++i)
        v.push_back({"G", "000001", 1 + (i * 7) % 3, std::to_string(100000 + i).substr(1), kNames[i % 6], i * 10.25,
                     (i % 4) * 1.5, i % 5 == 0 ? "999" : std::to_string(100 * (1 + i % 3))});
    for (int i = 1; i <= 5; ++i) v.push_back({"G", "000002", i, "0000" + std::to_string(i), "x", 1, 0, "100"});
    for (int i = 1; i <= 3; ++i) v.push_back({"K", "000001", i, "0000" + std::to_string(i), "y", 2, 0, "100"});
    return v;
}

class ViewTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g_owner = owner;
        dh::db::makeSqlDriver(lines)->create();
        dh::db::makeSqlDriver(konta)->create();
        for (const auto& l : data)
            conn->execute("INSERT INTO VSTAVKE VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          {l.vrsta, l.dokument, int64_t(l.datum), l.recno, rtrim(l.opis), l.duguje, l.potrazuje,
                           l.konto});
        const std::pair<const char*, const char*> k[] = {
            {"100", "Alfa"}, {"200", "beta"}, {"300", "Čačak"}, {"400", "čelik"}, {"500", "Dunav"}, {"600", "Šabac"}};
        for (const auto& [konto, naziv] : k) conn->execute("INSERT INTO VKONTA VALUES (?, ?)", {konto, naziv});
    }
    void TearDown() override {
        dh::db::closeThreadConnections();
        DbTest::TearDown();
    }
    static std::string rtrim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // RECNO of the rows, as the view gives them.
    std::vector<std::string> recnos(dh::db::View& v, const std::vector<dh::db::ViewRow>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) {
            v.load(r);
            out.push_back(lines.RECNO.value());
        }
        return out;
    }
    // The lines of document G/000001 in date order (equal dates in order of entry).
    std::vector<Line> doc1ByDate() const {
        std::vector<Line> v;
        for (const auto& l : data)
            if (l.vrsta == "G" && l.dokument == "000001") v.push_back(l);
        std::stable_sort(v.begin(), v.end(), [](const Line& a, const Line& b) { return a.datum < b.datum; });
        return v;
    }

    std::vector<Line> data = makeLines();
    VSTAVKE lines;
    VKONTA konta;
    VSTAVKE doc;  // stands for the document buffer a list takes its range from
};

TEST_F(ViewTest, PagesForwardsAndBackwardsInOrderAcrossDuplicateKeys) {
    dh::db::View v(lines);
    v.addRange(lines.VRSTA, std::string("G"));
    v.addRange(lines.DOKUMENT, std::string("000001"));
    v.setOrder("+vst:DATUM");  // many rows share a date
    std::vector<std::string> want;
    for (const auto& l : doc1ByDate()) want.push_back(l.recno);

    std::vector<std::string> forward;
    dh::db::ViewPosition pos;
    for (;;) {
        auto page = v.page(5, pos, true);
        auto r = recnos(v, page);
        forward.insert(forward.end(), r.begin(), r.end());
        if (page.size() < 5) break;
        pos = page.back().position;
    }
    EXPECT_EQ(forward, want);

    std::vector<std::string> backward;
    pos = {};
    for (;;) {
        auto page = v.page(4, pos, false);
        auto r = recnos(v, page);
        backward.insert(backward.begin(), r.begin(), r.end());
        if (page.size() < 4) break;
        pos = page.front().position;
    }
    EXPECT_EQ(backward, want);

    // A page from the middle, both ways from one row.
    auto all = v.page(100);
    ASSERT_EQ(all.size(), want.size());
    auto next = recnos(v, v.page(3, all[10].position, true));
    auto prev = recnos(v, v.page(3, all[10].position, false));
    EXPECT_EQ(next, std::vector<std::string>(want.begin() + 11, want.begin() + 14));
    EXPECT_EQ(prev, std::vector<std::string>(want.begin() + 7, want.begin() + 10));
}

TEST_F(ViewTest, SortStringWithDescendingComponentPagesBothWays) {
    dh::db::View v(lines);
    v.addRange(lines.VRSTA, std::string("G"));
    v.addRange(lines.DOKUMENT, std::string("000001"));
    v.setOrder("-vst:DATUM, +VST:KONTO");  // duplicates keep the order of entry
    std::vector<Line> doc;
    for (const auto& l : data)
        if (l.vrsta == "G" && l.dokument == "000001") doc.push_back(l);
    std::stable_sort(doc.begin(), doc.end(), [](const Line& a, const Line& b) {
        return a.datum != b.datum ? a.datum > b.datum : a.konto < b.konto;
    });
    std::vector<std::string> want;
    for (const auto& l : doc) want.push_back(l.recno);

    std::vector<std::string> forward, backward;
    dh::db::ViewPosition pos;
    for (;;) {
        auto page = v.page(4, pos, true);
        auto r = recnos(v, page);
        forward.insert(forward.end(), r.begin(), r.end());
        if (page.size() < 4) break;
        pos = page.back().position;
    }
    pos = {};
    for (;;) {
        auto page = v.page(3, pos, false);
        auto r = recnos(v, page);
        backward.insert(backward.begin(), r.begin(), r.end());
        if (page.size() < 3) break;
        pos = page.front().position;
    }
    EXPECT_EQ(forward, want);
    EXPECT_EQ(backward, want);
}

TEST_F(ViewTest, KeyOrderReversedAndRangeFromAnotherBuffer) {
    dh::db::View v(lines);
    v.setOrder(lines.PO_DOKUM, true);
    v.addRange(lines.VRSTA, doc.VRSTA);
    v.addRange(lines.DOKUMENT, doc.DOKUMENT);
    doc.VRSTA = "G";
    doc.DOKUMENT = "000002";
    EXPECT_EQ(recnos(v, v.page(10)), (std::vector<std::string>{"00005", "00004", "00003", "00002", "00001"}));
    doc.VRSTA = "k";  // the key ignores case
    doc.DOKUMENT = "000001";
    EXPECT_EQ(v.count(), 3);
    // Reading pages leaves the buffers as they were.
    lines.clear();
    EXPECT_EQ(v.page(10).size(), 3u);
    EXPECT_EQ(lines.RECNO.value(), "     ");
}

TEST_F(ViewTest, LocatorsLandOnTheRightRow) {
    dh::db::View v(konta);
    v.setOrder(konta.PO_NAZIVU);
    auto rows = v.locate(std::string("ČE"), 2);  // incremental, case ignored
    ASSERT_EQ(rows.size(), 2u);
    v.load(rows[0]);
    EXPECT_EQ(konta.NAZIV.value(), "čelik");
    rows = v.locate(std::string("žžž"), 2);  // past the end: the last rows
    ASSERT_EQ(rows.size(), 2u);
    v.load(rows[1]);
    EXPECT_EQ(konta.NAZIV.value(), "Šabac");

    auto step = v.stepLocate("š");
    ASSERT_TRUE(step);
    v.load(*step);
    EXPECT_EQ(konta.KONTO.value(), "600");
    step = v.stepLocate("č");
    ASSERT_TRUE(step);
    v.load(*step);
    EXPECT_EQ(konta.NAZIV.value(), "Čačak");
    step = v.stepLocate("Č", step->position);  // the next one with that letter
    ASSERT_TRUE(step);
    v.load(*step);
    EXPECT_EQ(konta.NAZIV.value(), "čelik");
    EXPECT_FALSE(v.stepLocate("x"));

    v.setContains(&konta.NAZIV, "AČA");  // filter locator: anywhere, any case
    rows = v.page(10);
    ASSERT_EQ(rows.size(), 1u);
    v.load(rows[0]);
    EXPECT_EQ(konta.KONTO.value(), "300");
    v.setContains(&konta.NAZIV, "");
    EXPECT_EQ(v.count(), 6);

    // Incremental locator on a code within a range: the first line of date 2.
    dh::db::View l(lines);
    l.addRange(lines.VRSTA, std::string("G"));
    l.addRange(lines.DOKUMENT, std::string("000002"));
    rows = l.locate(int64_t(2), 1);
    ASSERT_EQ(rows.size(), 1u);
    l.load(rows[0]);
    EXPECT_EQ(lines.DATUM.value(), 2);
}

TEST_F(ViewTest, TotalsEqualAHandSum) {
    struct Case {
        const char* filter;
        const char* query;
        std::function<bool(const Line&)> admits;
    };
    const Case cases[] = {
        {"", "", [](const Line& l) { return l.vrsta == "G" && l.dokument == "000001"; }},
        {"VST:POTRAZUJE > 0", "UPPER(VST:OPIS) = 'ČAČAK'",
         [](const Line& l) { return l.vrsta == "G" && l.dokument == "000001" && l.potrazuje > 0 && (l.opis[0] == '\xc4'); }},
        // LEFT cannot go to SQL: summed row by row, same answer.
        {"LEFT(VST:OPIS, 3) = 'Niš'", "",
         [](const Line& l) { return l.vrsta == "G" && l.dokument == "000001" && l.opis == "Niš"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        dh::db::View v(lines);
        v.addRange(lines.VRSTA, std::string("G"));
        v.addRange(lines.DOKUMENT, std::string("000001"));
        v.setFilter(c.filter);
        v.setQuery(c.query);
        int64_t n = 0;
        double d = 0, p = 0;
        for (const auto& l : data)
            if (c.admits(l)) ++n, d += l.duguje, p += l.potrazuje;
        auto t = v.totals({&lines.DUGUJE, &lines.POTRAZUJE});
        EXPECT_EQ(t.count, n);
        ASSERT_EQ(t.sums.size(), 2u);
        EXPECT_NEAR(t.sums[0], d, 1e-6);
        EXPECT_NEAR(t.sums[1], p, 1e-6);
        EXPECT_GT(n, 0);
        EXPECT_EQ(v.forEach([] { return true; }), n);
    }
}

TEST_F(ViewTest, OuterJoinKeepsLinesWithoutAccount) {
    dh::db::View v(lines);
    v.join(konta, {{&konta.KONTO, &lines.KONTO}});
    v.addRange(lines.VRSTA, std::string("G"));
    v.addRange(lines.DOKUMENT, std::string("000001"));
    v.setFilter("VKO:NAZIV = ''");  // no account: a blank name, as the buffer holds it
    auto rows = v.page(50);
    int missing = 0;
    for (const auto& l : data)
        if (l.dokument == "000001" && l.vrsta == "G" && l.konto == "999") ++missing;
    ASSERT_EQ(rows.size(), static_cast<size_t>(missing));
    v.load(rows[0]);
    EXPECT_EQ(konta.NAZIV.value(), "");
    EXPECT_EQ(lines.KONTO.value(), "999");

    v.setFilter("VKO:NAZIV = 'čačak'");  // case-insensitive column
    rows = v.page(50);
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        v.load(r);
        EXPECT_EQ(lines.KONTO.value(), "300");
    }
    dh::db::View inner(lines);
    inner.join(konta, "VKO:KONTO = VST:KONTO", false);
    EXPECT_EQ(inner.count(), static_cast<int64_t>(data.size()) - missing);
}

TEST_F(ViewTest, JoinByExpressionReadsCurrentValuesAtEachReading) {
    // A join that takes a value from outside the view (here a bound
    // variable; a buffer of another table works alike) sees its value now.
    dh::rt::ExprBindings names;
    std::string konto = "100";
    names.bind("Konto", &konto);
    dh::db::View v(lines);
    v.setBindings(&names);
    v.join(konta, "VKO:KONTO = VST:KONTO AND VKO:KONTO = Konto", false);
    auto count = [&](const std::string& k) {
        return static_cast<int64_t>(std::count_if(data.begin(), data.end(), [&](const Line& l) { return l.konto == k; }));
    };
    EXPECT_EQ(v.count(), count("100"));
    konto = "300";
    EXPECT_EQ(v.count(), count("300"));
    auto rows = v.page(100);
    ASSERT_EQ(static_cast<int64_t>(rows.size()), count("300"));
    v.load(rows.front());
    EXPECT_EQ(konta.NAZIV.value(), "Čačak");
    EXPECT_NE(count("100"), count("300"));
}

TEST_F(ViewTest, BoundValuesAreReadAnewAtEveryPage) {
    // A filter naming bound variables: a number (written into the statement)
    // and a text (bound to it). Pages after a change use the new values.
    dh::rt::ExprBindings names;
    double od = 1;
    std::string konto = "300";
    names.bind("OdDatuma", &od);
    names.bind("Konto", &konto);
    dh::db::View v(lines);
    v.setBindings(&names);
    v.setFilter("VST:DATUM >= OdDatuma AND VST:KONTO = Konto");
    auto matching = [&] {
        std::vector<std::string> out;
        for (const auto& l : data)
            if (l.datum >= od && l.konto == konto && (l.vrsta != "G" || l.dokument != "000001")) out.push_back(l.recno);
        return out;
    };
    auto first = v.page(2);
    ASSERT_EQ(first.size(), 2u);
    for (const auto& r : first) {
        v.load(r);
        EXPECT_EQ(lines.KONTO.value(), "300");
    }
    // The rows after the first page (all in G/000001) outside that document
    // whose account is 100 and date at least 3.
    od = 3;
    konto = "100";
    auto next = v.page(50, first.back().position);
    std::vector<std::string> got;
    for (const auto& r : next) {
        v.load(r);
        EXPECT_EQ(lines.KONTO.value(), "100");
        EXPECT_GE(lines.DATUM.value(), 3);
        got.push_back(lines.RECNO.value());
    }
    EXPECT_EQ(got, matching());
    EXPECT_EQ(v.page(50).size(), matching().size()) << "G/000001 has no such line";
    EXPECT_FALSE(got.empty());
}

TEST_F(ViewTest, FiltersWithSerbianLettersTrailingBlanksAndSql) {
    dh::db::View v(lines);
    dh::rt::ExprBindings names;
    double od = 2;
    names.bind("OdDatuma", &od);
    v.setBindings(&names);
    v.addRange(lines.VRSTA, std::string("G"));
    v.addRange(lines.DOKUMENT, std::string("000001"));
    v.setOrder("+VST:OPIS,-VST:RECNO");
    v.setFilter("VST:OPIS = 'Čačak   ' AND vst:datum >= OdDatuma");  // the column ignores case
    int64_t want = 0;
    for (const auto& l : doc1ByDate())
        if ((l.opis == "Čačak" || l.opis == "ČAČAK  ") && l.datum >= 2) ++want;
    EXPECT_EQ(v.count(), want);
    v.setSqlFilter("A.DATUM >= 2");
    v.setFilter("");
    v.setQuery("INSTRING('ab', VST:OPIS)");  // case counts in INSTRING
    for (const auto& r : v.page(50)) {
        v.load(r);
        EXPECT_EQ(lines.OPIS.value(), "šabac");
        EXPECT_EQ(lines.DATUM.value(), 2);
    }
    EXPECT_GT(v.count(), 0);
}

TEST_F(ViewTest, ValueComputedPerRowIsTestedOnEveryRow) {
    // A list binds a computed column (its balance) for its queries; a
    // condition on it must see each row's own value, also in the totals.
    dh::db::View v(lines);
    dh::rt::ExprBindings names;
    names.bind("Saldo", [this] { return dh::rt::Value::num(lines.DUGUJE.toDouble() - lines.POTRAZUJE); },
               dh::rt::FieldType::Real);
    double od = 2;
    names.bind("OdDatuma", &od);  // a variable: its value goes to SQL
    v.setBindings(&names);
    v.addRange(lines.VRSTA, std::string("G"));
    v.addRange(lines.DOKUMENT, std::string("000001"));
    v.setQuery("Saldo > 150 AND VST:DATUM >= OdDatuma");
    int64_t n = 0;
    double d = 0;
    std::vector<std::string> want;
    for (const auto& l : doc1ByDate())
        if (l.duguje - l.potrazuje > 150 && l.datum >= 2) ++n, d += l.duguje;
    std::vector<dh::db::ViewRow> all;
    dh::db::ViewPosition pos;
    for (;;) {  // pages of 4 fill up across rows the condition drops
        auto page = v.page(4, pos);
        all.insert(all.end(), page.begin(), page.end());
        if (page.size() < 4) break;
        pos = page.back().position;
    }
    ASSERT_EQ(static_cast<int64_t>(all.size()), n);
    for (const auto& r : all) {
        v.load(r);
        EXPECT_GT(lines.DUGUJE.toDouble() - lines.POTRAZUJE, 150);
        EXPECT_GE(lines.DATUM.value(), 2);
    }
    auto t = v.totals({&lines.DUGUJE});
    EXPECT_EQ(t.count, n);
    EXPECT_NEAR(t.sums[0], d, 1e-6);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, static_cast<int64_t>(doc1ByDate().size()));
}

TEST_F(ViewTest, BadFilterIsRefusedAndTheOldOneStays) {
    dh::db::View v(lines);
    v.setFilter("VST:DATUM = 1");
    int64_t before = v.count();
    EXPECT_THROW(v.setFilter("VST:DATUM >"), dh::rt::ExprError);
    EXPECT_THROW(v.setFilter("NEPOZNAT = 1"), dh::rt::ExprError);
    EXPECT_THROW(v.setQuery("VST:NEMA = 1"), dh::rt::ExprError);
    EXPECT_THROW(v.setOrder("+VST:NEMA"), dh::rt::ExprError);
    EXPECT_EQ(v.count(), before);
    EXPECT_LT(before, static_cast<int64_t>(data.size()));
}

TEST_F(ViewTest, RereadLoadsTheRowAsStoredNow) {
    dh::db::View v(lines);
    auto rows = v.page(3);
    ASSERT_EQ(rows.size(), 3u);
    v.load(rows[1]);
    std::string recno = lines.RECNO.value();
    conn->execute("UPDATE VSTAVKE SET OPIS = ? WHERE RECNO = ? AND DOKUMENT = ? AND VRSTA = ?",
                  {std::string("Đurđevak"), recno, lines.DOKUMENT.clipped(), lines.VRSTA.clipped()});
    lines.clear();
    ASSERT_TRUE(v.reread(rows[1].position));
    EXPECT_EQ(lines.OPIS.value(), "Đurđevak");
    EXPECT_EQ(lines.RECNO.value(), recno);
    v.setFilter("VST:OPIS <> 'Đurđevak'");
    EXPECT_FALSE(v.reread(rows[1].position));
}

}  // namespace

// A filter may name shared globals without binding them (the report filters
// of the period lists do): their values at the time of reading go to SQL.
TEST_F(ViewTest, FilterNamesSharedGlobalsWithoutBindingThem) {
    ODDATUMA = 2;
    DODATUMA = 2;
    dh::db::View v(lines);
    v.addRange(lines.VRSTA, std::string("G"));
    v.setFilter("VST:DATUM >= ODDATUMA AND VST:DATUM <= DODATUMA");
    int64_t want = 0;
    for (const auto& l : data)
        if (l.vrsta == "G" && l.datum == 2) ++want;
    EXPECT_EQ(v.totals({}).count, want);
    DODATUMA = 3;
    want = 0;
    for (const auto& l : data)
        if (l.vrsta == "G" && l.datum >= 2 && l.datum <= 3) ++want;
    EXPECT_EQ(v.totals({}).count, want) << "the globals are read at each reading";
    ODDATUMA = 0;
    DODATUMA = 0;
}

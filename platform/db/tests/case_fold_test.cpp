// One case rule for the whole system: the database's case-insensitive
// columns (the embedded engine's collation, the server's citext), the
// engine's upper() and lower(), the expression language row by row and in
// SQL, and the runtime's text functions treat every Serbian letter, Latin and
// Cyrillic, alike, on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/db/expr_dialect.h"
#include "platform/db/sql.h"
#include "platform/rt/expr.h"
#include "platform/rt/text.h"
#include "platform/testing/testdb.h"

using dh::rt::Expr;
using dh::rt::Value;

namespace {

// A letter in lower case and the other forms that must compare equal to it.
struct Letter {
    const char* lower;
    std::vector<const char*> others;
};

const std::vector<Letter>& letters() {
    static const std::vector<Letter> l = [] {
        std::vector<Letter> v = {
            {"č", {"Č"}}, {"ć", {"Ć"}}, {"ž", {"Ž"}}, {"š", {"Š"}}, {"đ", {"Đ"}},
            {"dž", {"DŽ", "Dž", "dŽ"}}, {"lj", {"LJ", "Lj"}}, {"nj", {"NJ", "Nj"}},
            // The digraphs as single letters: capital, title case, small.
            {"ǆ", {"Ǆ", "ǅ"}}, {"ǉ", {"Ǉ", "ǈ"}}, {"ǌ", {"Ǌ", "ǋ"}},
            {"ђ", {"Ђ"}}, {"ј", {"Ј"}}, {"љ", {"Љ"}}, {"њ", {"Њ"}}, {"ћ", {"Ћ"}}, {"џ", {"Џ"}},
        };
        // Cyrillic а (U+0430) .. ш (U+0448) with А (U+0410) .. Ш (U+0428).
        static std::vector<std::string> cyr;
        for (int c = 0x430; c <= 0x448; ++c) {
            auto utf8 = [](int cp) {
                return std::string{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
            };
            cyr.push_back(utf8(c));
            cyr.push_back(utf8(c - 0x20));
        }
        for (size_t i = 0; i < cyr.size(); i += 2) v.push_back({cyr[i].c_str(), {cyr[i + 1].c_str()}});
        return v;
    }();
    return l;
}

// Rows: one per letter (its lower case with a word around it), and a few
// others that place the letters among signs and plain letters in the order.
class CaseFoldTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto e = conn->engine();
        conn->execute("CREATE TABLE CFOLD (ID " + dh::db::columnType(e, dh::db::ColumnKind::Integer, 4) +
                      ", NAZIV " + dh::db::columnType(e, dh::db::ColumnKind::Text, 30, 0, true) + ")");
        int id = 0;
        for (const Letter& l : letters()) texts.push_back(std::string("x") + l.lower + "y");
        for (const char* t : {"_x", "Zz", "ab", "ZA", "[", "a b"}) texts.push_back(t);
        for (const std::string& t : texts) conn->execute("INSERT INTO CFOLD VALUES (?, ?)", {int64_t(++id), t});
    }

    // Ids of the rows an expression on T:NAZIV selects, in the database and
    // row by row; both are checked to agree.
    std::set<int> selected(const std::string& filter) {
        Expr x = Expr::parse(filter);
        Resolver res;
        dh::rt::SqlFilter f = x.toSql(res, dh::db::exprDialect(conn->engine()));
        EXPECT_TRUE(f.complete()) << filter;
        std::set<int> inSql, inMemory;
        auto c = conn->query("SELECT ID FROM CFOLD A WHERE " + f.where,
                             dh::db::Params(f.params.begin(), f.params.end()));
        while (c->next()) inSql.insert(static_cast<int>(std::get<int64_t>(c->value(0))));
        for (size_t i = 0; i < texts.size(); ++i) {
            res.text = texts[i];
            if (x.test(res)) inMemory.insert(static_cast<int>(i + 1));
        }
        EXPECT_EQ(inSql, inMemory) << filter;
        return inSql;
    }

    // T:NAZIV, a case-insensitive column of alias A.
    struct Resolver : dh::rt::ExprResolver {
        std::string text;
        std::optional<dh::rt::NameRef> lookup(std::string_view name) const override {
            if (name != "T:NAZIV") return std::nullopt;
            dh::rt::NameRef r;
            r.column = "A.NAZIV";
            r.noCase = true;
            return r;
        }
        Value value(const dh::rt::NameRef&) const override { return Value::str(text); }
    };

    std::vector<std::string> texts;
};

TEST_F(CaseFoldTest, EveryFormOfALetterIsTheSameLetterEverywhere) {
    for (size_t i = 0; i < letters().size(); ++i) {
        const Letter& l = letters()[i];
        const std::string upper = dh::rt::upper(l.lower);
        for (const char* other : l.others) {
            SCOPED_TRACE(std::string(l.lower) + " / " + other);
            // The runtime.
            EXPECT_EQ(dh::rt::compareNoCase(l.lower, other), 0);
            EXPECT_EQ(dh::rt::lower(other), l.lower);
            EXPECT_EQ(dh::rt::upper(other), upper);
            // The engine's functions.
            auto c = conn->query("SELECT upper(?), lower(?)", {std::string(l.lower), std::string(other)});
            ASSERT_TRUE(c->next());
            EXPECT_EQ(std::get<std::string>(c->value(0)), upper);
            EXPECT_EQ(std::get<std::string>(c->value(1)), l.lower);
            // A case-insensitive column, compared by the database and by the
            // expression language.
            const std::string word = std::string("x") + other + "y";
            EXPECT_EQ(selected("T:NAZIV = '" + word + "'"), (std::set<int>{static_cast<int>(i + 1)}));
            EXPECT_EQ(selected("UPPER(T:NAZIV) = '" + dh::rt::upper(word) + "'"),
                      (std::set<int>{static_cast<int>(i + 1)}));
        }
    }
}

TEST_F(CaseFoldTest, TheColumnsOrderIsTheFoldsOrder) {
    std::vector<std::string> byDatabase;
    auto c = conn->query("SELECT NAZIV FROM CFOLD ORDER BY NAZIV, ID", {});
    while (c->next()) byDatabase.push_back(std::get<std::string>(c->value(0)));
    std::vector<std::string> byFold = texts;
    std::stable_sort(byFold.begin(), byFold.end(),
                     [](const std::string& a, const std::string& b) { return dh::rt::compareFolded(a, b) < 0; });
    EXPECT_EQ(byDatabase, byFold);
    // And the expression language orders them the same way.
    for (size_t i = 0; i < byFold.size(); ++i) {
        std::set<int> want;
        for (size_t k = 0; k < texts.size(); ++k)
            if (dh::rt::compareNoCase(texts[k], byFold[i]) < 0) want.insert(static_cast<int>(k + 1));
        std::string lit = byFold[i];
        EXPECT_EQ(selected("T:NAZIV < '" + lit + "'"), want) << lit;
    }
}

}  // namespace

// The expression language: every case is evaluated row by row and translated
// to SQL and run on the test engine; both must select the same rows.
#include "platform/rt/expr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/db/expr_dialect.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/testing/testdb.h"

using dh::rt::Expr;
using dh::rt::ExprError;
using dh::rt::FieldType;
using dh::rt::NameRef;
using dh::rt::Value;

namespace {

struct Row {
    int id;
    std::string naziv;  // text, case-insensitive column
    std::string sifra;  // fixed text of 5, case counts
    int datum;
    double iznos;
    std::optional<std::string> opis;  // may be NULL
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {1, "Čačak", "099", dh::rt::date(1, 15, 2024), 100.5, std::string("AVANS za robu")},
        {2, "ČAČAK d.o.o.", "100", dh::rt::date(2, 1, 2024), -20, std::string("roba")},
        {3, "beograd", "12", dh::rt::date(12, 31, 2023), 0, std::nullopt},
        {4, "Niš", "ab", 0, 2.675, std::string("avans")},
        {5, "Šabac", "7", dh::rt::date(6, 1, 2024), 1000000, std::string("  x")},
    };
    return r;
}

// Fields T:ID, T:NAZIV, T:SIFRA, T:DATUM, T:IZNOS, T:OPIS of the current row
// (columns of alias A), then the bound names.
class RowResolver : public dh::rt::ExprResolver {
public:
    explicit RowResolver(const dh::rt::ExprResolver* next) : next_(next) {}
    const Row* row = nullptr;

    std::optional<NameRef> lookup(std::string_view name) const override {
        static const std::map<std::string, NameRef, std::less<>> fields = {
            {"T:ID", {FieldType::Integer, "A.ID", 0, false, 1}},
            {"T:NAZIV", {FieldType::Text, "A.NAZIV", 0, true, 2}},
            {"T:SIFRA", {FieldType::Text, "A.SIFRA", 5, false, 3}},
            {"T:DATUM", {FieldType::Integer, "A.DATUM", 0, false, 4}},
            {"T:IZNOS", {FieldType::Real, "A.IZNOS", 0, false, 5}},
            {"T:OPIS", {FieldType::Text, "A.OPIS", 0, false, 6}},
        };
        auto it = fields.find(name);
        if (it != fields.end()) return it->second;
        auto r = next_->lookup(name);
        if (r) r->handle += 100;
        return r;
    }
    Value value(const NameRef& ref) const override {
        if (ref.handle >= 100) {
            NameRef inner = ref;
            inner.handle -= 100;
            return next_->value(inner);
        }
        switch (ref.handle) {
            case 1: return Value::num(row->id);
            case 2: return Value::str(row->naziv);
            case 3: return Value::str(row->sifra);  // padded by the evaluator
            case 4: return Value::num(row->datum);
            case 5: return Value::num(row->iznos);
            default: return row->opis ? Value::str(*row->opis) : Value::null();
        }
    }

private:
    const dh::rt::ExprResolver* next_;
};

class ExprTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        using dh::db::ColumnKind;
        auto e = conn->engine();
        conn->execute("CREATE TABLE EXPRT (ID " + dh::db::columnType(e, ColumnKind::Integer, 4) +
                      ", NAZIV " + dh::db::columnType(e, ColumnKind::Text, 30, 0, true) +
                      ", SIFRA " + dh::db::columnType(e, ColumnKind::Text, 5) +
                      ", DATUM " + dh::db::columnType(e, ColumnKind::Integer, 4) +
                      ", IZNOS " + dh::db::columnType(e, ColumnKind::Real) +
                      ", OPIS " + dh::db::columnType(e, ColumnKind::Text, 40) + ")");
        for (const auto& r : rows()) {
            dh::db::SqlValue opis = r.opis ? dh::db::SqlValue(*r.opis) : dh::db::SqlValue();
            conn->execute("INSERT INTO EXPRT VALUES (?, ?, ?, ?, ?, ?)",
                          {int64_t(r.id), r.naziv, r.sifra, int64_t(r.datum), r.iznos, opis});
        }
        bound.bind("OdDatuma", &od);
        bound.bind("DoDatuma", &doDat);
        bound.bindValue("GLO:RAD_GOD", Value::num(2024));
        bound.bindValue("TXT", Value::str("abc"));
        bound.bindValue("TXT2", Value::str("Niš   "));
        // A value computed from the row being read, as a list binds its
        // computed columns: it must be read per row, never sent to SQL once.
        bound.bindVariable("GodinaRada", [] { return Value::num(2024); }, FieldType::Integer);
        bound.bind("Dvaput", [this] { return Value::num(res.row ? res.row->iznos * 2 : 0); }, FieldType::Real);
    }

    std::set<int> evaluated(const Expr& x) {
        std::set<int> ids;
        for (const auto& r : rows()) {
            res.row = &r;
            if (x.test(res)) ids.insert(r.id);
        }
        return ids;
    }

    // Rows the database selects, with the residual tested row by row.
    std::set<int> selected(const Expr& x, bool* complete = nullptr) {
        auto f = x.toSql(res, dh::db::exprDialect(conn->engine()));
        if (complete) *complete = f.complete();
        std::string sql = "SELECT ID FROM EXPRT A";
        if (!f.where.empty()) sql += " WHERE " + f.where;
        auto c = conn->query(sql, dh::db::Params(f.params.begin(), f.params.end()));
        std::set<int> ids;
        while (c->next()) {
            int id = static_cast<int>(std::get<int64_t>(c->value(0)));
            res.row = &rows()[static_cast<size_t>(id - 1)];
            if (f.residual.empty() || f.residual.test(res)) ids.insert(id);
        }
        return ids;
    }

    double od = dh::rt::date(1, 1, 2024), doDat = dh::rt::date(3, 1, 2024);
    dh::rt::ExprBindings bound;
    RowResolver res{&bound};
};

struct Case {
    const char* text;
    std::set<int> ids;
    bool inSql = true;  // the whole expression goes to SQL
};

TEST_F(ExprTest, EvaluatorAndSqlSelectTheSameRows) {
    const Case cases[] = {
        {"T:IZNOS > 0", {1, 4, 5}},
        {"t:datum>=OdDatuma and t:datum<=DoDatuma", {1, 2}},
        {"(T:DATUM>=oddatuma AND T:DATUM<=dodatuma AND GLO:RAD_GOD=2024)", {1, 2}},
        {"UPPER(T:NAZIV) = 'ČAČAK'", {1}},
        {"UPPER(T:NAZIV) = UPPER('šabac')", {5}},
        {"T:NAZIV = 'čačak'", {1}},                  // a case-insensitive column
        {"T:NAZIV >= 'Š'", {5}},
        {"T:NAZIV = TXT2", {4}},                     // trailing blanks of a variable
        {"T:SIFRA = 'ab   '", {4}},                  // trailing blanks of a literal
        {"T:SIFRA <= '099'", {1}},                   // texts compare as texts
        {"T:SIFRA <= 99", {1, 3, 5}},                // a numeric text against a number
        {"T:SIFRA < 100", {1, 3, 5}},
        {"'5' + T:ID = 6", {1}},
        {"NOT instring('AVANS', UPPER(T:OPIS))", {2, 5}},  // NULL is never selected
        {"INSTRING('AVANS', T:OPIS)", {1}},
        {"NULL(T:OPIS)", {3}},
        {"T:OPIS = 'roba' OR NULL(T:OPIS)", {2, 3}},
        {"SUB(T:SIFRA,1,1)='0'", {1}},
        {"ROUND(T:IZNOS, 0.01) = 2.68", {4}},
        {"ROUND(T:IZNOS, 1) = 101", {1}},
        {"INRANGE(T:DATUM, OdDatuma, DoDatuma)", {1, 2}},
        {"INLIST(T:SIFRA, '12', '7', 'x')", {3, 5}},
        {"YEAR(T:DATUM) = 2023", {3}},
        {"MONTH(T:DATUM) = 6 OR DAY(T:DATUM) = 31", {3, 5}},
        {"T:DATUM > DATE(1,1,2024)", {1, 2, 5}},
        {"T:IZNOS / 0 = 1", {}},
        {"NOT (T:IZNOS / 0 = 1)", {}},
        {"T:IZNOS * 2 + 1 > 200", {1, 5}},
        {"T:ID % 2 = 1", {1, 3, 5}},
        {"-T:IZNOS > 0", {2}},
        {"~(T:ID = 1) AND T:ID ~= 2 AND T:ID =< 4", {3, 4}},
        {"T:SIFRA & T:NAZIV = '099  Čačak'", {1}},
        {"LEN(T:SIFRA) = 5 AND LEN(CLIP(T:SIFRA)) = 2", {3, 4}},
        {"T:ID = 1 XOR T:ID < 3", {2}},
        {"CHOOSE(T:IZNOS > 0, 'P', 'N') = 'N'", {2, 3}},
        {"TXT = 'abc'", {1, 2, 3, 4, 5}},
        {"GLO:RAD_GOD = 2024 AND T:ID=2", {2}},
        {"TXT = 'x' OR T:ID = 3", {3}},
        {"T:DATUM <= TODAY() AND T:DATUM > 0", {1, 2, 3, 5}},
        {"YEAR(T:DATUM) = GodinaRada", {1, 2, 5}},  // a variable read through a getter
        // Parts SQL cannot express exactly are tested row by row.
        {"LEFT(T:OPIS) = 'x'", {5}, false},
        {"T:SIFRA + 1 = 100", {1}, false},
        {"T:IZNOS > 0 AND RIGHT(T:SIFRA, 5) = '   12'", {}, false},
        {"T:IZNOS >= 0 AND RIGHT(T:SIFRA, 5) = '  099'", {1}, false},
        // INSTRING with a step looks only at positions 1, 1+step, ...
        {"INSTRING('za', T:OPIS, 3, 1)", {1}, false},
        {"INSTRING('za', T:OPIS, 4, 1)", {}, false},
        // A name computed per row is tested row by row.
        {"Dvaput > 100", {1, 5}, false},
        {"T:ID > 1 AND Dvaput > 100", {5}, false},
        {"Dvaput < 0 OR T:ID = 4", {2, 4}, false},
        {"NULL(Dvaput)", {}, false},
        // Numbers beyond the integer range: held at its ends in memory; SQL
        // that cannot write such a value leaves the part to the rows.
        {"SUB(T:OPIS, 1, 100000000000000000000) = T:OPIS", {1, 2, 4, 5}, false},
        {"SUB(T:OPIS, 100000000000000000000, 2) = ''", {1, 2, 4, 5}, false},
        {"SUB(T:OPIS, 1, 2147483647) = T:OPIS", {1, 2, 4, 5}},
        {"T:ID % 100000000000000000000 = T:ID", {1, 2, 3, 4, 5}, false},
        {"T:ID % 3 = 1", {1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Expr x = Expr::parse(c.text);
        EXPECT_EQ(evaluated(x), c.ids);
        bool complete = false;
        EXPECT_EQ(selected(x, &complete), c.ids);
        EXPECT_EQ(complete, c.inSql);
    }
}

TEST_F(ExprTest, SqlPassThroughGoesToTheDatabaseUnchanged) {
    // CHARINDEX is the database's own: it ignores case, as SQL Server's did.
    Expr x = Expr::parse("T:ID > 1 AND SQL(A.IZNOS < 0 OR CHARINDEX('AVANS', A.OPIS) > 0)");
    EXPECT_EQ(selected(x), (std::set<int>{2, 4}));
    res.row = &rows()[1];
    EXPECT_THROW(x.evaluate(res), ExprError);
}

TEST_F(ExprTest, UnknownNameIsRefusedNotIgnored) {
    Expr x = Expr::parse("T:ID = 1 OR NEPOZNAT = 2");
    res.row = &rows()[0];
    EXPECT_THROW(x.evaluate(res), ExprError);
    EXPECT_THROW(x.toSql(res, dh::db::exprDialect(conn->engine())), ExprError);
}

TEST(Expr, MalformedExpressionsAreRefusedWithPosition) {
    struct Bad {
        const char* text;
        size_t position;
        const char* says;
    };
    const Bad bad[] = {
        {"T:IZNOS >", 10, "expected a value"},
        {"(T:ID = 1", 10, "expected ')'"},
        {"T:ID = 'abc", 8, "closing quote"},
        {"FOO(1)", 1, "unknown function FOO"},
        {"SUB(T:SIFRA,1)", 1, "wrong number of arguments"},
        {"T:ID = = 1", 8, "expected a value"},
        {"T:ID @ 1", 6, "unexpected character"},
        {"SQL(A.ID = 1", 4, "closing ')' of SQL("},
        {"T:ID = 1 T:IZNOS", 10, "expected an operator"},
        {"Čačak = 1", 1, "unexpected character"},
        {"NULL(1)", 1, "expects a field"},
        {"12abc = 1", 1, "expected a number"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        try {
            Expr::parse(b.text);
            ADD_FAILURE() << "accepted";
        } catch (const ExprError& e) {
            EXPECT_EQ(e.position, b.position);
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(Expr::parse("   ").empty());
}

TEST(Expr, LiteralsOperatorsAndFunctions) {
    dh::rt::ExprBindings none;
    const std::string huge = "100000000000000000000";  // 1e20, beyond 64 bits
    struct C {
        std::string text;
        Value want;
    };
    const C cases[] = {
        {"'it''s' & \"say \"\"hi\"\"\"", Value::str("it'ssay \"hi\"")},
        {"1 + 2 * 3 - 4 / 8", Value::num(6.5)},
        {"-7 % 3", Value::num(-1)},
        {"2 + 3 & 'x'", Value::str("5x")},
        {"1 = 1 AND 2 > 3 OR .5 < 1", Value::num(1)},
        {"SUB('Đurđevak', 2, 4)", Value::str("urđe")},
        {"LOWER('ŠĐČĆŽ')", Value::str("šđčćž")},
        {"INSTRING('đ', 'Đurđevak')", Value::num(4)},
        {"CLIP('ab  ') & '|'", Value::str("ab|")},
        {"LEN('čćž')", Value::num(3)},
        {"INT(-2.7) + ABS(-1)", Value::num(-1)},
        {"ROUND(1.005, 0.01)", Value::num(1.01)},
        {"DATE(1, 1, 1801)", Value::num(4)},
        {"YEAR(DATE(2, 29, 2024)) * 100 + MONTH(DATE(2, 29, 2024))", Value::num(202402)},
        {"CHOOSE(2, 'a', 'b', 'c')", Value::str("b")},
        {"CHOOSE(9, 'a', 'b', 'c')", Value::str("c")},
        {"INLIST('b', 'a', 'b')", Value::num(2)},
        {"'10' < '9'", Value::num(1)},
        {"'10' < 9", Value::num(0)},
        {"'abc' = 'abc   '", Value::num(1)},
        {"TODAY() = TODAY()", Value::num(1)},
        // Positions, counts and remainders of numbers beyond the integer
        // range are held at the ends of that range: one defined answer.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Value v = Expr::parse(c.text).evaluate(none);
        ASSERT_EQ(v.kind, c.want.kind);
        if (v.kind == Value::Kind::Text)
            EXPECT_EQ(v.text, c.want.text);
        else
            EXPECT_DOUBLE_EQ(v.number, c.want.number);
    }
}

TEST(Expr, BoundVariablesAreReadAtEachUse) {
    dh::rt::ExprBindings b;
    long saldo = 5;
    b.bind("SaldoNaloga", &saldo);
    Expr x = Expr::parse("saldonaloga > 3");
    EXPECT_TRUE(x.test(b));
    saldo = 1;
    EXPECT_FALSE(x.test(b));
    b.unbind("SALDONALOGA");
    EXPECT_THROW(x.test(b), ExprError);
    EXPECT_EQ(Expr::parse("A:B + c").names(), (std::vector<std::string>{"A:B", "C"}));
}

}  // namespace

// A width no text can have is refused.
TEST(Expr, WidthBeyondAnyTextIsRefused) {
    dh::rt::ExprBindings none;
    const std::string huge = "100000000000000000000";
    for (const std::string& text : {"LEFT('a', " + huge + ")", std::string("RIGHT('a', 2000000)")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Expr::parse(text).evaluate(none), ExprError);
    }
}

// Hostile text: every input gives a parse or a clean expression error, never
// a crash, a hang or an exception of another kind.
TEST(Expr, HostileInputGivesCleanErrors) {
    auto repeat = [](const std::string& s, size_t n) {
        std::string out;
        out.reserve(s.size() * n);
        for (size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    const size_t deep = 1000000;
    struct C {
        std::string what;
        std::string text;
        const char* says;  // part of the error; null: parses
    };
    const C cases[] = {
        {"a million parentheses", repeat("(", deep) + "1" + repeat(")", deep), "levels deep"},
        {"unclosed parentheses", repeat("(", deep), "levels deep"},
        {"a million unary minus", repeat("-", deep) + "1", "levels deep"},
        {"a million NOT", repeat("NOT ", deep) + "1", "levels deep"},
        {"nested calls", repeat("ABS(", 100000) + "1" + repeat(")", 100000), "levels deep"},
        {"a long chain", "1" + repeat(" + 1", deep), "levels deep"},
        {"a long AND chain", "1 = 1" + repeat(" AND 1 = 1", deep), "levels deep"},
        {"a long concatenation", "'a'" + repeat(" & 'a'", deep), "levels deep"},
        {"at the limit", repeat("(", dh::rt::kMaxDepth - 1) + "1" + repeat(")", dh::rt::kMaxDepth - 1), nullptr},
        {"just past the limit", repeat("(", dh::rt::kMaxDepth + 1) + "1" + repeat(")", dh::rt::kMaxDepth + 1),
         "levels deep"},
        {"a huge number", repeat("9", 400), "range of numbers"},
        {"a huge number in a sum", "1 + " + repeat("9", 400), "range of numbers"},
        {"an exponent", "1e400", "expected a number"},
        {"an unterminated text", "'abc", "closing quote"},
        {"an unterminated text after a long one", "'" + repeat("x", deep) + "' = '", "closing quote"},
        {"a NUL", std::string("1 = \0 1", 7), "unexpected character"},
        {"a NUL inside a text", std::string("'a\0b' = 1", 9), nullptr},
        {"a very long text", "'" + repeat("ab", deep) + "' = 'x'", nullptr},
        {"a very long name", repeat("A", deep) + " = 1", nullptr},
        {"many arguments", "INLIST(1" + repeat(", 1", deep) + ")", nullptr},
        {"an unclosed SQL part", "SQL(" + repeat("(", 1000), "closing ')' of SQL("},
        {"a lone operator", "*", "expected a value"},
        {"bytes that are not UTF-8", "\xff\xfe = 1", "unexpected character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Expr x = Expr::parse(c.text);
            EXPECT_EQ(c.says, nullptr) << "accepted";
        } catch (const ExprError& e) {
            ASSERT_NE(c.says, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// numberLiteral writes any finite number as digits the parser reads back as
// the same double.
TEST(Expr, NumberLiteralsReadBackExactly) {
    dh::rt::ExprBindings none;
    for (double v : {0.0, 12.0, 0.1, 1234.56, 1e15, 1e20, 12345678901234567890.0, 1.7976931348623157e308, 1e-7,
                     4.9e-324, 2.675}) {
        SCOPED_TRACE(v);
        std::string lit = dh::rt::numberLiteral(v);
        EXPECT_EQ(lit.find_first_of("eE"), std::string::npos) << lit;
        EXPECT_EQ(Expr::parse(lit).evaluate(none).number, v) << lit;
        EXPECT_EQ(Expr::parse("-" + lit).evaluate(none).number, -v) << lit;
    }
    EXPECT_THROW(dh::rt::numberLiteral(HUGE_VAL), std::invalid_argument);
}

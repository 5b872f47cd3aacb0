// The runtime expression language: the filters of views, the conditions of
// query-by-example and the filter text that a list hands to its report in
// QUERYRESULT. An expression is parsed once and then either evaluated against
// current values (row by row) or translated to SQL for a statement; both give
// the same answer.
//
// Syntax (keywords, names and functions ignore case):
//   names         PRE:FIELD (a field of a table's record), NAME or PRE:NAME
//                 (a bound variable: a window's local, a global such as
//                 GLO:RAD_GOD), resolved through an ExprResolver
//   literals      123, 12.50, .5, 'text', "text" (a doubled quote stands for one)
//   arithmetic    + - * / %   (unary - and +), & joins texts
//   comparison    = <> ~= < > <= >= =< => ~< ~>
//   logic         AND OR XOR NOT ~
//   functions     UPPER LOWER SUB INSTRING CLIP LEFT RIGHT LEN ROUND INT ABS
//                 DATE TODAY YEAR MONTH DAY NULL INRANGE INLIST CHOOSE
//   SQL(...)      text handed to the database unchanged (tables of the view
//                 are A, B, C ... there); such a part cannot be evaluated
//                 row by row.
// Precedence, highest first: unary - NOT ~; * / %; + -; &; comparisons;
// AND; OR XOR.
//
// Semantics: texts compare without regard to trailing blanks; case counts,
// except where one side is a case-insensitive column (as its key and the
// database compare it: Serbian letters folded); a text compared
// with a number compares as a number when the text holds a number, otherwise
// as text against the number written out; dates are day numbers. A database
// NULL makes comparisons unknown (three-valued logic, as SQL does), so a row
// with NULL passes only NULL(x) tests. Conditions are true when non-zero or
// non-blank.
//
// Limits: an expression nests at most kMaxDepth levels (parentheses, unary
// operators, function calls and each operator of a chain such as a OR b OR
// c count one level each); a deeper one is refused as malformed. Numbers
// made whole (positions, counts, %) are truncated and held at the ends of
// the integer range, so any value gives a defined answer.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dh::rt {

// The deepest nesting an expression may have (see Limits above).
inline constexpr int kMaxDepth = 256;
// The widest text LEFT and RIGHT make (characters).
inline constexpr int kMaxTextWidth = 1 << 20;

// A malformed expression, an unknown name or function, or an expression that
// cannot be applied where it is used. position is the 1-based character
// position in the expression text (0 when it does not apply).
struct ExprError : std::runtime_error {
    ExprError(std::string message, size_t position);
    size_t position;
};

// A value of the language: nothing (a database NULL), a number or a text.
struct Value {
    enum class Kind { Null, Number, Text };
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;

    static Value null() { return {}; }
    static Value num(double v) { return {Kind::Number, v, {}}; }
    static Value str(std::string s) { return {Kind::Text, 0, std::move(s)}; }
    bool isNull() const { return kind == Kind::Null; }
    // Number of the value (text read leniently, NULL 0) and its text (numbers
    // written without needless decimals: 12, 12.5).
    double asNumber() const;
    std::string asText() const;
    // A condition: a non-zero number or a non-blank text.
    bool truth() const;
};

// Type of a field or bound name as the database holds it.
enum class FieldType { Text, Integer, Real };

// What a name stands for. column is the SQL expression of the column in the
// statement ("A.NAZIV") when the name is a column of the view being read;
// otherwise the name's current value goes to the statement as a parameter.
struct NameRef {
    FieldType type = FieldType::Text;
    std::string column;
    size_t fixedWidth = 0;  // a fixed text is blank-padded to this width in memory
    bool noCase = false;    // a text column compared without regard to case
    int handle = 0;         // the resolver's own
    bool global = false;    // a shared global (handle is the globals resolver's)
    // A value worked out from the row being read (a list's computed column
    // such as SaldoNaloga): a view tests conditions on it row by row, once
    // the row is in the record buffers, and never sends it to SQL as a
    // constant.
    bool perRow = false;
};

// Resolves the names of an expression. Names arrive upper-cased, as written
// ("GKP:DATUM", "ODDATUMA"). lookup gives nullopt for an unknown name.
class ExprResolver {
public:
    virtual ~ExprResolver() = default;
    virtual std::optional<NameRef> lookup(std::string_view name) const = 0;
    // The current value of a name found by lookup.
    virtual Value value(const NameRef& ref) const = 0;
};

// Variables bound by name (the runtime's BIND): a window's locals, globals,
// constants. Names ignore case. Another resolver may be chained behind: names
// not bound here are looked up there.
//
// Two kinds of binding: a variable (bound by address, bindVariable or
// bindValue) keeps its value while a view is read, so a condition on it goes
// to SQL with that value as a parameter; a getter bound with bind() is read
// at each use, for a view at every row after the row is loaded, so it may
// compute its value from the record buffers (perRow in its NameRef).
// The process's shared globals by name (ODDATUMA, GLO:RAD_GOD ...): every
// ExprBindings chain ends in them, so a filter may name a global without
// binding it first. The data library installs it when it loads; null removes
// it. The resolver must live as long as it is installed.
void setGlobalNames(const ExprResolver* globals);
const ExprResolver* globalNames();

class ExprBindings : public ExprResolver {
public:
    using Getter = std::function<Value()>;
    explicit ExprBindings(const ExprResolver* next = nullptr) : next_(next) {}
    void setNext(const ExprResolver* next) { next_ = next; }
    // Binds name to a getter read at each use, in a view at every row (a
    // value computed from the row, such as a list's SaldoNaloga).
    void bind(std::string_view name, Getter getter, FieldType type);
    // Binds name to a getter of a variable that keeps its value while a view
    // is read (a global such as ODDATUMA): read once per reading of the view.
    void bindVariable(std::string_view name, Getter getter, FieldType type);
    // Convenience: binds a variable by address (it must outlive the binding);
    // as bindVariable.
    void bind(std::string_view name, const double* v);
    void bind(std::string_view name, const int* v);
    void bind(std::string_view name, const long* v);
    void bind(std::string_view name, const long long* v);
    void bind(std::string_view name, const std::string* v);
    // Binds a constant value.
    void bindValue(std::string_view name, Value v);
    void unbind(std::string_view name);

    std::optional<NameRef> lookup(std::string_view name) const override;
    Value value(const NameRef& ref) const override;

private:
    struct Entry {
        Getter get;
        FieldType type;
        bool perRow = false;
    };
    void add(std::string_view name, Getter getter, FieldType type, bool perRow);
    std::vector<Entry> entries_;
    std::map<std::string, int> byName_;
    const ExprResolver* next_ = nullptr;
    // Handles at or above this come from next_ (shifted).
    static constexpr int kNextBase = 1 << 24;
};

// How the SQL of a translated expression is spelled for one database
// engine; the storage layer gives one per engine. Each answer is a pattern
// in which @1, @2 stand for the SQL of the operands.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;
    // A text parameter ("?", with a cast where the engine needs its type).
    virtual std::string textParameter() const = 0;
    // @1 op @2 for two texts (op is = <> < > <= >=): by code points, or as
    // case-insensitive columns compare them (the system's case fold).
    virtual std::string compareText(std::string_view op, bool noCase) const = 0;
    // @1 blank-padded on the right to width characters.
    virtual std::string padded(size_t width) const = 0;
    // True when the text @1 holds a number as isNumericText reads it.
    virtual std::string isNumericText() const = 0;
    // The number the text @1 holds (one that isNumericText accepts).
    virtual std::string numberOfText() const = 0;
    // The 1-based character position of text @1 in text @2, case counting;
    // 0 when absent.
    virtual std::string position() const = 0;
    // The number @1 truncated to a whole number.
    virtual std::string wholeNumber() const = 0;
    // @1 / @2 as reals; NULL when @2 is 0.
    virtual std::string quotient() const = 0;
    // The remainder of whole @1 by whole @2 (sign of @1); NULL when @2 is 0.
    virtual std::string remainder() const = 0;
    // "YEAR", "MONTH" or "DAY" of the non-zero day number @1.
    virtual std::string datePart(std::string_view part) const = 0;
};

class Expr;

// The translation of a filter: where is the SQL condition (empty: all rows),
// residual what could not be translated and must be tested row by row
// (empty when the whole expression went to SQL).
struct SqlFilter;

// A parsed expression. Copies share the parse tree (immutable).
class Expr {
public:
    struct Node;
    Expr() = default;
    // Parses text; a blank text gives the empty expression (no condition).
    // Throws ExprError with the position and what was expected.
    static Expr parse(std::string_view text);

    bool empty() const { return root_ == nullptr; }
    const std::string& text() const { return text_; }

    // Evaluates against the resolver's current values. Throws ExprError for
    // an unknown name, or for an SQL(...) part.
    Value evaluate(const ExprResolver& r) const;
    // As a condition: true when the value is true; the empty expression is
    // true; an unknown (NULL) result is false.
    bool test(const ExprResolver& r) const;

    // Translates to an SQL condition for the engine. The parts of a top-level
    // AND that SQL cannot express exactly as the evaluator does stay in the
    // residual, to be tested row by row; never is a part dropped. Throws
    // ExprError for an unknown name.
    SqlFilter toSql(const ExprResolver& r, const SqlDialect& dialect) const;

    // Upper-cased names the expression refers to (fields and variables).
    std::vector<std::string> names() const;

    // Both conditions (either may be empty).
    static Expr both(const Expr& a, const Expr& b);

private:
    explicit Expr(std::shared_ptr<const Node> root, std::string text)
        : root_(std::move(root)), text_(std::move(text)) {}
    std::shared_ptr<const Node> root_;
    std::string text_;
    friend class ExprTranslator;
};

struct SqlFilter {
    std::string where;
    std::vector<std::string> params;  // texts bound to the '?' of where, in order
    Expr residual;
    bool complete() const { return residual.empty(); }
};

// Is s a number as the comparison rules read it: blanks around, an optional
// sign, digits with at most one decimal point, at least one digit.
bool isNumericText(std::string_view s);
// A number as the language writes it into text (12, -3.5, 0.01, 1e+20).
std::string numberText(double v);
// A number as a literal the parser reads back as the same number: digits
// with at most one point, never an exponent (100000000000000000000).
// Throws std::invalid_argument for a value that is not finite.
std::string numberLiteral(double v);
// v truncated to a whole number, held at the ends of the 64-bit range;
// NaN gives 0.
long long wholeNumber(double v);

}  // namespace dh::rt

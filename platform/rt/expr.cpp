// Parser, evaluator and SQL translator of the runtime expression language.
#include "platform/rt/expr.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::rt {

ExprError::ExprError(std::string message, size_t pos) : std::runtime_error(std::move(message)), position(pos) {}

// ---------------------------------------------------------------- values

bool isNumericText(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    if (b < e && (s[b] == '+' || s[b] == '-')) ++b;
    bool digit = false, point = false;
    for (size_t i = b; i < e; ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::string numberText(double v) {
    char buf[64];
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        return buf;
    }
    // The shortest text that reads back as the same double.
    for (int prec = 15; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string numberLiteral(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("a number literal must be finite");
    // Fixed notation, the fewest digits that read back as the same double.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc()) throw std::invalid_argument("number too long for a literal");
    return std::string(buf, res.ptr);
}

long long wholeNumber(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is the first double past the range; -2^63 is the last one in it.
    if (v >= 9223372036854775808.0) return LLONG_MAX;
    if (v < -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(v);
}

double Value::asNumber() const {
    switch (kind) {
        case Kind::Number: return number;
        case Kind::Text: return toNumber(text);
        default: return 0;
    }
}

std::string Value::asText() const {
    switch (kind) {
        case Kind::Number: return numberText(number);
        case Kind::Text: return text;
        default: return {};
    }
}

bool Value::truth() const {
    switch (kind) {
        case Kind::Number: return number != 0;
        case Kind::Text: return text.find_first_not_of(' ') != std::string::npos;
        default: return false;
    }
}

// ---------------------------------------------------------------- bindings

namespace {
std::string upperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}
}  // namespace

void ExprBindings::add(std::string_view name, Getter getter, FieldType type, bool perRow) {
    std::string key = upperAscii(name);
    auto it = byName_.find(key);
    if (it != byName_.end()) {
        entries_[it->second] = {std::move(getter), type, perRow};
        return;
    }
    entries_.push_back({std::move(getter), type, perRow});
    byName_[key] = static_cast<int>(entries_.size() - 1);
}

void ExprBindings::bind(std::string_view name, Getter getter, FieldType type) {
    add(name, std::move(getter), type, true);
}
void ExprBindings::bindVariable(std::string_view name, Getter getter, FieldType type) {
    add(name, std::move(getter), type, false);
}
void ExprBindings::bind(std::string_view name, const double* v) {
    bindVariable(name, [v] { return Value::num(*v); }, FieldType::Real);
}
void ExprBindings::bind(std::string_view name, const int* v) {
    bindVariable(name, [v] { return Value::num(*v); }, FieldType::Integer);
}
void ExprBindings::bind(std::string_view name, const long* v) {
    bindVariable(name, [v] { return Value::num(static_cast<double>(*v)); }, FieldType::Integer);
}
void ExprBindings::bind(std::string_view name, const long long* v) {
    bindVariable(name, [v] { return Value::num(static_cast<double>(*v)); }, FieldType::Integer);
}
void ExprBindings::bind(std::string_view name, const std::string* v) {
    bindVariable(name, [v] { return Value::str(*v); }, FieldType::Text);
}
void ExprBindings::bindValue(std::string_view name, Value v) {
    FieldType t = v.kind == Value::Kind::Text ? FieldType::Text : FieldType::Real;
    bindVariable(name, [v] { return v; }, t);
}
void ExprBindings::unbind(std::string_view name) {
    auto it = byName_.find(upperAscii(name));
    if (it == byName_.end()) return;
    entries_[it->second].get = nullptr;
    byName_.erase(it);
}

namespace {
std::atomic<const ExprResolver*> g_globalNames{nullptr};
}  // namespace

void setGlobalNames(const ExprResolver* globals) { g_globalNames = globals; }
const ExprResolver* globalNames() { return g_globalNames; }

std::optional<NameRef> ExprBindings::lookup(std::string_view name) const {
    auto it = byName_.find(upperAscii(name));
    if (it != byName_.end()) {
        NameRef r;
        r.type = entries_[it->second].type;
        r.perRow = entries_[it->second].perRow;
        r.handle = it->second;
        return r;
    }
    if (next_) {
        if (auto r = next_->lookup(name)) {
            if (!r->global) r->handle += kNextBase;
            return r;
        }
    }
    if (const ExprResolver* g = g_globalNames.load()) {
        if (auto r = g->lookup(name)) {
            r->global = true;
            return r;
        }
    }
    return std::nullopt;
}

Value ExprBindings::value(const NameRef& ref) const {
    if (ref.global) {
        const ExprResolver* g = g_globalNames.load();
        return g ? g->value(ref) : Value::null();
    }
    if (ref.handle >= kNextBase) {
        NameRef inner = ref;
        inner.handle -= kNextBase;
        return next_ ? next_->value(inner) : Value::null();
    }
    const Entry& e = entries_.at(static_cast<size_t>(ref.handle));
    return e.get ? e.get() : Value::null();
}

// ---------------------------------------------------------------- parse tree

// A row of the function table (below).
struct ExprFunction;

struct Expr::Node {
    enum class T { Literal, Name, Neg, Not, Bin, Call, Sql };
    T t = T::Literal;
    size_t pos = 0;
    int height = 1;                   // levels of the tree from here down
    const ExprFunction* fn = nullptr;  // the function of a Call
    Value lit;
    std::string name;  // name, function or SQL text
    std::string op;    // binary operator: = <> < > <= >= + - * / % & AND OR XOR
    std::vector<std::shared_ptr<const Node>> kids;
};
using NodeP = std::shared_ptr<const Expr::Node>;
using Node = Expr::Node;

namespace {

// The row of the function table named n (upper case), or null.
const ExprFunction* findFunction(std::string_view n);
int minArgs(const ExprFunction& f);
int maxArgs(const ExprFunction& f);
const char* functionName(const ExprFunction& f);

// Character position (1-based) of byte offset off.
size_t charPos(std::string_view s, size_t off) {
    size_t n = 1;
    for (size_t i = 0; i < off && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

struct Token {
    enum K { End, Num, Str, Name, Op, LParen, RParen, Comma } k = End;
    std::string text;  // name upper-cased, operator, string value
    double num = 0;
    size_t off = 0;    // byte offset
};

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) { advance(); }

    NodeP parseAll() {
        NodeP n = parseOr();
        if (tok_.k != Token::End) fail("expected an operator or the end of the expression");
        return n;
    }

private:
    std::string_view s_;
    size_t p_ = 0;
    Token tok_;
    int nesting_ = 0;  // parentheses, unary operators and calls open now
    // The last offset turned into a character position, and that position:
    // positions are asked for in text order, so each is counted on from the
    // last one and a long text is walked once.
    size_t seenOff_ = 0, seenPos_ = 1;

    // Character position (1-based) of byte offset off.
    size_t posOf(size_t off) {
        if (off < seenOff_) return charPos(s_, off);
        for (size_t i = seenOff_; i < off && i < s_.size(); ++i)
            if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) ++seenPos_;
        seenOff_ = off;
        return seenPos_;
    }

    // One more level of nesting while it lives; too deep is an error before
    // the parser's own recursion could exhaust the stack.
    struct Nested {
        Parser& p;
        explicit Nested(Parser& parser) : p(parser) {
            if (++p.nesting_ > kMaxDepth) p.tooDeep(p.tok_.off);
        }
        ~Nested() { --p.nesting_; }
    };
    [[noreturn]] void tooDeep(size_t off) {
        size_t pos = posOf(off);
        throw ExprError("Error in expression at position " + std::to_string(pos) + ": nested more than " +
                            std::to_string(kMaxDepth) + " levels deep",
                        pos);
    }
    // A node made: its height is checked against the limit (a long chain of
    // operators nests as deep as parentheses do).
    NodeP made(std::shared_ptr<Node> n) {
        for (const auto& k : n->kids) n->height = std::max(n->height, k->height + 1);
        if (n->height > kMaxDepth) tooDeep(tok_.off);
        return n;
    }

    [[noreturn]] void failAt(size_t off, const std::string& what) {
        size_t pos = posOf(off);
        std::string found = tok_.k == Token::End ? std::string("the end") : "'" + describe() + "'";
        throw ExprError("Error in expression at position " + std::to_string(pos) + ": " + what + ", found " + found,
                        pos);
    }
    [[noreturn]] void fail(const std::string& what) { failAt(tok_.off, what); }
    std::string describe() const {
        size_t end = p_ <= s_.size() ? p_ : s_.size();
        return std::string(s_.substr(tok_.off, end - tok_.off));
    }

    static bool nameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9'); }

    void advance() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n')) ++p_;
        tok_ = Token{};
        tok_.off = p_;
        if (p_ >= s_.size()) return;
        char c = s_[p_];
        if ((c >= '0' && c <= '9') || (c == '.' && p_ + 1 < s_.size() && s_[p_ + 1] >= '0' && s_[p_ + 1] <= '9')) {
            size_t b = p_;
            while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
            if (p_ < s_.size() && s_[p_] == '.') {
                ++p_;
                while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
            }
            if (p_ < s_.size() && nameChar(s_[p_])) {
                tok_.k = Token::Num;
                ++p_;
                fail("expected a number");
            }
            tok_.k = Token::Num;
            tok_.text = std::string(s_.substr(b, p_ - b));
            tok_.num = std::strtod(tok_.text.c_str(), nullptr);
            if (!std::isfinite(tok_.num)) failAt(b, "a number within the range of numbers");
            return;
        }
        if (c == '\'' || c == '"') {
            size_t b = p_++;
            std::string v;
            for (;;) {
                if (p_ >= s_.size()) {
                    tok_.k = Token::Str;
                    failAt(b, "expected the closing quote of the text");
                }
                if (s_[p_] == c) {
                    if (p_ + 1 < s_.size() && s_[p_ + 1] == c) {
                        v += c;
                        p_ += 2;
                        continue;
                    }
                    ++p_;
                    break;
                }
                v += s_[p_++];
            }
            tok_.k = Token::Str;
            tok_.text = std::move(v);
            return;
        }
        if (nameStart(c)) {
            size_t b = p_;
            while (p_ < s_.size() && nameChar(s_[p_])) ++p_;
            if (p_ + 1 < s_.size() && s_[p_] == ':' && nameChar(s_[p_ + 1])) {
                ++p_;
                while (p_ < s_.size() && nameChar(s_[p_])) ++p_;
            }
            tok_.k = Token::Name;
            tok_.text = upperAscii(s_.substr(b, p_ - b));
            return;
        }
        ++p_;
        switch (c) {
            case '(': tok_.k = Token::LParen; return;
            case ')': tok_.k = Token::RParen; return;
            case ',': tok_.k = Token::Comma; return;
            case '+': case '-': case '*': case '/': case '%': case '&':
                tok_.k = Token::Op;
                tok_.text = std::string(1, c);
                return;
            case '=':
                tok_.k = Token::Op;
                if (p_ < s_.size() && (s_[p_] == '<' || s_[p_] == '>')) {
                    tok_.text = s_[p_++] == '<' ? "<=" : ">=";
                } else {
                    tok_.text = "=";
                }
                return;
            case '<':
                tok_.k = Token::Op;
                if (p_ < s_.size() && s_[p_] == '>') { ++p_; tok_.text = "<>"; }
                else if (p_ < s_.size() && s_[p_] == '=') { ++p_; tok_.text = "<="; }
                else tok_.text = "<";
                return;
            case '>':
                tok_.k = Token::Op;
                if (p_ < s_.size() && s_[p_] == '=') { ++p_; tok_.text = ">="; }
                else tok_.text = ">";
                return;
            case '~':
                tok_.k = Token::Op;
                if (p_ < s_.size() && s_[p_] == '=') { ++p_; tok_.text = "<>"; }
                else if (p_ < s_.size() && s_[p_] == '<') { ++p_; tok_.text = ">="; }
                else if (p_ < s_.size() && s_[p_] == '>') { ++p_; tok_.text = "<="; }
                else tok_.text = "NOT";
                return;
            default:
                p_ = tok_.off + 1;
                while (p_ < s_.size() && (static_cast<unsigned char>(s_[p_]) & 0xC0) == 0x80) ++p_;
                tok_.k = Token::Op;
                fail("unexpected character");
        }
    }

    bool isWord(const char* w) const { return tok_.k == Token::Name && tok_.text == w; }
    bool isOp(const char* o) const { return tok_.k == Token::Op && tok_.text == o; }

    NodeP bin(std::string op, NodeP a, NodeP b, size_t pos) {
        auto n = std::make_shared<Node>();
        n->t = Node::T::Bin;
        n->op = std::move(op);
        n->pos = pos;
        n->kids = {std::move(a), std::move(b)};
        return made(std::move(n));
    }

    NodeP parseOr() {
        NodeP l = parseAnd();
        while (isWord("OR") || isWord("XOR")) {
            std::string op = tok_.text;
            size_t pos = posOf(tok_.off);
            advance();
            l = bin(op, l, parseAnd(), pos);
        }
        return l;
    }
    NodeP parseAnd() {
        NodeP l = parseCmp();
        while (isWord("AND")) {
            size_t pos = posOf(tok_.off);
            advance();
            l = bin("AND", l, parseCmp(), pos);
        }
        return l;
    }
    NodeP parseCmp() {
        NodeP l = parseConcat();
        if (tok_.k == Token::Op &&
            (tok_.text == "=" || tok_.text == "<>" || tok_.text == "<" || tok_.text == ">" || tok_.text == "<=" ||
             tok_.text == ">=")) {
            std::string op = tok_.text;
            size_t pos = posOf(tok_.off);
            advance();
            l = bin(op, l, parseConcat(), pos);
        }
        return l;
    }
    NodeP parseConcat() {
        NodeP l = parseAdd();
        while (isOp("&")) {
            size_t pos = posOf(tok_.off);
            advance();
            l = bin("&", l, parseAdd(), pos);
        }
        return l;
    }
    NodeP parseAdd() {
        NodeP l = parseMul();
        while (isOp("+") || isOp("-")) {
            std::string op = tok_.text;
            size_t pos = posOf(tok_.off);
            advance();
            l = bin(op, l, parseMul(), pos);
        }
        return l;
    }
    NodeP parseMul() {
        NodeP l = parseUnary();
        while (isOp("*") || isOp("/") || isOp("%")) {
            std::string op = tok_.text;
            size_t pos = posOf(tok_.off);
            advance();
            l = bin(op, l, parseUnary(), pos);
        }
        return l;
    }
    NodeP parseUnary() {
        size_t pos = posOf(tok_.off);
        if (isOp("-") || isOp("+")) {
            Nested level(*this);
            bool neg = tok_.text == "-";
            advance();
            NodeP k = parseUnary();
            if (!neg) return k;
            auto n = std::make_shared<Node>();
            n->t = Node::T::Neg;
            n->pos = pos;
            n->kids = {k};
            return made(std::move(n));
        }
        if (isWord("NOT") || isOp("NOT")) {
            Nested level(*this);
            advance();
            auto n = std::make_shared<Node>();
            n->t = Node::T::Not;
            n->pos = pos;
            n->kids = {parseUnary()};
            return made(std::move(n));
        }
        return parsePrimary();
    }

    // The raw text of SQL( ... ) up to the matching parenthesis; quotes kept.
    std::string rawSql(size_t openOff) {
        int depth = 1;
        size_t b = p_;
        while (p_ < s_.size()) {
            char c = s_[p_];
            if (c == '\'' || c == '"') {
                char q = c;
                ++p_;
                while (p_ < s_.size() && s_[p_] != q) ++p_;
                if (p_ >= s_.size()) break;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth == 0) {
                    std::string r(s_.substr(b, p_ - b));
                    ++p_;
                    return r;
                }
            }
            ++p_;
        }
        tok_.k = Token::End;
        failAt(openOff, "expected the closing ')' of SQL(");
    }

    NodeP parsePrimary() {
        auto n = std::make_shared<Node>();
        n->pos = posOf(tok_.off);
        switch (tok_.k) {
            case Token::Num:
                n->t = Node::T::Literal;
                n->lit = Value::num(tok_.num);
                advance();
                return n;
            case Token::Str:
                n->t = Node::T::Literal;
                n->lit = Value::str(tok_.text);
                advance();
                return n;
            case Token::LParen: {
                Nested level(*this);
                advance();
                NodeP inner = parseOr();
                if (tok_.k != Token::RParen) fail("expected ')'");
                advance();
                return inner;
            }
            case Token::Name: {
                std::string name = tok_.text;
                if (name == "AND" || name == "OR" || name == "XOR") fail("expected a value");
                size_t nameOff = tok_.off;
                advance();
                if (tok_.k != Token::LParen) {
                    n->t = Node::T::Name;
                    n->name = name;
                    return n;
                }
                if (name == "SQL") {
                    size_t openOff = tok_.off;
                    n->t = Node::T::Sql;
                    n->name = rawSql(openOff);
                    if (n->name.find_first_not_of(" \t") == std::string::npos) failAt(openOff, "expected SQL text");
                    advance();
                    return n;
                }
                const ExprFunction* f = findFunction(name);
                if (!f) failAt(nameOff, "unknown function " + name);
                Nested level(*this);
                advance();
                n->t = Node::T::Call;
                n->name = name;
                n->fn = f;
                if (tok_.k != Token::RParen) {
                    for (;;) {
                        n->kids.push_back(parseOr());
                        if (tok_.k == Token::Comma) {
                            advance();
                            continue;
                        }
                        if (tok_.k != Token::RParen) fail("expected ',' or ')'");
                        break;
                    }
                }
                int argc = static_cast<int>(n->kids.size());
                if (argc < minArgs(*f) || (maxArgs(*f) >= 0 && argc > maxArgs(*f)))
                    failAt(nameOff, std::string("wrong number of arguments to ") + functionName(*f));
                if (name == "NULL" && n->kids[0]->t != Node::T::Name) failAt(nameOff, "NULL( ) expects a field");
                advance();
                return made(std::move(n));
            }
            default:
                fail("expected a value");
        }
    }
};

// ---------------------------------------------------------------- evaluation

Value boolValue(bool b) { return Value::num(b ? 1 : 0); }

std::string padded(std::string s, size_t width) {
    size_t n = len(s);
    if (n < width) s.append(width - n, ' ');
    return s;
}

// Current value of a name (fixed texts blank-padded as the record holds them).
Value nameValue(const Node& n, const ExprResolver& r, NameRef* refOut = nullptr) {
    auto ref = r.lookup(n.name);
    if (!ref) throw ExprError("Unknown name " + n.name + " at position " + std::to_string(n.pos), n.pos);
    Value v = r.value(*ref);
    if (v.kind == Value::Kind::Text && ref->fixedWidth) v.text = padded(std::move(v.text), ref->fixedWidth);
    if (refOut) *refOut = *ref;
    return v;
}

std::string clipped(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return std::string(s.substr(0, e));
}

// Three-valued comparison: nullopt when either side is NULL. noCase: texts
// compare as case-insensitive columns do.
std::optional<int> compareValues(const Value& a, const Value& b, bool noCase = false) {
    if (a.isNull() || b.isNull()) return std::nullopt;
    auto num = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (a.kind == Value::Kind::Number && b.kind == Value::Kind::Number) return num(a.number, b.number);
    if (a.kind == Value::Kind::Text && b.kind == Value::Kind::Text) {
        int c = noCase ? compareNoCase(a.text, b.text) : clipped(a.text).compare(clipped(b.text));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const Value& t = a.kind == Value::Kind::Text ? a : b;
    const Value& n = a.kind == Value::Kind::Text ? b : a;
    int c;
    if (isNumericText(t.text)) {
        c = num(toNumber(t.text), n.number);
    } else {
        int k = clipped(t.text).compare(numberText(n.number));
        c = k < 0 ? -1 : (k > 0 ? 1 : 0);
    }
    return &t == &a ? c : -c;
}

Value applyCompare(const std::string& op, const Value& a, const Value& b, bool noCase = false) {
    auto c = compareValues(a, b, noCase);
    if (!c) return Value::null();
    int v = *c;
    if (op == "=") return boolValue(v == 0);
    if (op == "<>") return boolValue(v != 0);
    if (op == "<") return boolValue(v < 0);
    if (op == ">") return boolValue(v > 0);
    if (op == "<=") return boolValue(v <= 0);
    return boolValue(v >= 0);
}

// Three-valued truth: nullopt is unknown.
std::optional<bool> truthOf(const Value& v) {
    if (v.isNull()) return std::nullopt;
    return v.truth();
}

// Is the node a name of a case-insensitive text column?
bool noCaseName(const Node& n, const ExprResolver& r) {
    if (n.t != Node::T::Name) return false;
    auto ref = r.lookup(n.name);
    return ref && ref->noCase && ref->type == FieldType::Text;
}

// A number as a whole int: truncated, held at the ends of int's range
// (a position or count beyond it reaches past any text anyway).
int toInt(const Value& v) {
    return static_cast<int>(std::clamp<long long>(wholeNumber(v.asNumber()), INT_MIN, INT_MAX));
}

Value eval(const Node& n, const ExprResolver& r);

// The arguments of a call, worked out in order (for the functions whose
// arguments are all needed; the others read n.kids themselves).
using Args = std::vector<Value>;

// ---- evaluation of each function (rows of the function table)

bool logicalNode(const Node& c) {
    return c.t == Node::T::Not ||
           (c.t == Node::T::Bin && (c.op == "=" || c.op == "<>" || c.op == "<" || c.op == ">" || c.op == "<=" ||
                                    c.op == ">=" || c.op == "AND" || c.op == "OR" || c.op == "XOR"));
}

Value evNull(const Node& n, const ExprResolver& r, const Args&) {
    return boolValue(nameValue(*n.kids[0], r).isNull());
}
Value evToday(const Node&, const ExprResolver&, const Args&) { return Value::num(today()); }
// CHOOSE(condition, a, b) picks by truth; CHOOSE(k, v1 .. vn) the k-th, the
// last one when k is out of range.
Value evChoose(const Node& n, const ExprResolver& r, const Args&) {
    size_t values = n.kids.size() - 1;
    Value sel = eval(*n.kids[0], r);
    if (values == 2 && logicalNode(*n.kids[0])) return eval(*n.kids[sel.truth() ? 1 : 2], r);
    long long k = wholeNumber(sel.asNumber());
    if (k < 1 || k > static_cast<long long>(values)) k = static_cast<long long>(values);
    return eval(*n.kids[static_cast<size_t>(k)], r);
}
Value evInlist(const Node& n, const ExprResolver& r, const Args&) {
    Value x = eval(*n.kids[0], r);
    for (size_t i = 1; i < n.kids.size(); ++i) {
        auto c = compareValues(x, eval(*n.kids[i], r), noCaseName(*n.kids[0], r) || noCaseName(*n.kids[i], r));
        if (c && *c == 0) return Value::num(static_cast<double>(i));
    }
    return Value::num(0);
}
Value evInrange(const Node& n, const ExprResolver& r, const Args&) {
    Value x = eval(*n.kids[0], r);
    bool nc = noCaseName(*n.kids[0], r);
    auto lo = compareValues(x, eval(*n.kids[1], r), nc || noCaseName(*n.kids[1], r));
    auto hi = compareValues(x, eval(*n.kids[2], r), nc || noCaseName(*n.kids[2], r));
    std::optional<bool> a = lo ? std::optional<bool>(*lo >= 0) : std::nullopt;
    std::optional<bool> b = hi ? std::optional<bool>(*hi <= 0) : std::nullopt;
    if ((a && !*a) || (b && !*b)) return boolValue(false);
    if (!a || !b) return Value::null();
    return boolValue(true);
}
Value evUpper(const Node&, const ExprResolver&, const Args& a) {
    return a[0].kind == Value::Kind::Number ? a[0] : Value::str(upper(a[0].text));
}
Value evLower(const Node&, const ExprResolver&, const Args& a) {
    return a[0].kind == Value::Kind::Number ? a[0] : Value::str(lower(a[0].text));
}
Value evSub(const Node&, const ExprResolver&, const Args& a) {
    return Value::str(sub(a[0].asText(), toInt(a[1]), toInt(a[2])));
}
Value evClip(const Node&, const ExprResolver&, const Args& a) { return Value::str(clipped(a[0].asText())); }
Value evLen(const Node&, const ExprResolver&, const Args& a) {
    return Value::num(static_cast<double>(len(a[0].asText())));
}
// The width of LEFT and RIGHT: a text that long is made, so a width beyond
// any text the system holds is refused rather than tried.
size_t widthArg(const Node& n, const Args& a, const std::string& s) {
    if (a.size() < 2) return len(s);
    int w = toInt(a[1]);
    if (w > kMaxTextWidth)
        throw ExprError("The width " + numberText(a[1].asNumber()) + " given to " + n.name + " at position " +
                            std::to_string(n.pos) + " is more than " + std::to_string(kMaxTextWidth),
                        n.pos);
    return static_cast<size_t>(std::max(0, w));
}
Value evLeft(const Node& n, const ExprResolver&, const Args& a) {
    std::string s = a[0].asText();
    return Value::str(left(s, widthArg(n, a, s)));
}
Value evRight(const Node& n, const ExprResolver&, const Args& a) {
    std::string s = a[0].asText();
    return Value::str(right(s, widthArg(n, a, s)));
}
Value evInstring(const Node&, const ExprResolver&, const Args& a) {
    std::string needle = a[0].asText(), hay = a[1].asText();
    long step = a.size() > 2 ? toInt(a[2]) : 1;
    long start = a.size() > 3 ? toInt(a[3]) : 1;
    if (step < 1 || start < 1) return Value::num(0);
    return Value::num(
        static_cast<double>(instringStep(needle, hay, static_cast<size_t>(step), static_cast<size_t>(start))));
}
Value evRound(const Node&, const ExprResolver&, const Args& a) {
    return Value::num(round(a[0].asNumber(), a[1].asNumber()));
}
Value evInt(const Node&, const ExprResolver&, const Args& a) { return Value::num(std::trunc(a[0].asNumber())); }
Value evAbs(const Node&, const ExprResolver&, const Args& a) { return Value::num(std::fabs(a[0].asNumber())); }
Value evDate(const Node&, const ExprResolver&, const Args& a) {
    return Value::num(date(toInt(a[0]), toInt(a[1]), toInt(a[2])));
}
// YEAR, MONTH and DAY of a day number; 0 for no date.
template <int (*part)(int32_t)>
Value evDatePart(const Node&, const ExprResolver&, const Args& a) {
    int d = toInt(a[0]);
    return Value::num(d == 0 ? 0 : part(d));
}

Value evalCall(const Node& n, const ExprResolver& r);

Value eval(const Node& n, const ExprResolver& r) {
    switch (n.t) {
        case Node::T::Literal: return n.lit;
        case Node::T::Name: return nameValue(n, r);
        case Node::T::Sql:
            throw ExprError("The SQL(" + n.name + ") part of a filter is applied by the database and cannot be tested "
                            "row by row", n.pos);
        case Node::T::Neg: {
            Value v = eval(*n.kids[0], r);
            return v.isNull() ? v : Value::num(-v.asNumber());
        }
        case Node::T::Not: {
            auto t = truthOf(eval(*n.kids[0], r));
            return t ? boolValue(!*t) : Value::null();
        }
        case Node::T::Call: return evalCall(n, r);
        case Node::T::Bin: break;
    }
    const std::string& op = n.op;
    if (op == "AND" || op == "OR" || op == "XOR") {
        auto a = truthOf(eval(*n.kids[0], r));
        if (op == "AND" && a && !*a) return boolValue(false);
        if (op == "OR" && a && *a) return boolValue(true);
        auto b = truthOf(eval(*n.kids[1], r));
        if (op == "AND") {
            if (b && !*b) return boolValue(false);
            return (a && b) ? boolValue(true) : Value::null();
        }
        if (op == "OR") {
            if (b && *b) return boolValue(true);
            return (a && b) ? boolValue(false) : Value::null();
        }
        return (a && b) ? boolValue(*a != *b) : Value::null();
    }
    Value a = eval(*n.kids[0], r);
    Value b = eval(*n.kids[1], r);
    if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=")
        return applyCompare(op, a, b, noCaseName(*n.kids[0], r) || noCaseName(*n.kids[1], r));
    if (a.isNull() || b.isNull()) return Value::null();
    if (op == "&") return Value::str(a.asText() + b.asText());
    double x = a.asNumber(), y = b.asNumber();
    if (op == "+") return Value::num(x + y);
    if (op == "-") return Value::num(x - y);
    if (op == "*") return Value::num(x * y);
    if (op == "/") return y == 0 ? Value::null() : Value::num(x / y);
    // %: whole numbers (held at the ends of the 64-bit range, as the
    // embedded engine's CAST holds them), the sign of the dividend.
    long long xi = wholeNumber(x), yi = wholeNumber(y);
    if (yi == 0) return Value::null();
    if (yi == -1) return Value::num(0);  // LLONG_MIN % -1 would overflow
    return Value::num(static_cast<double>(xi % yi));
}

void collectNames(const Node& n, std::vector<std::string>& out) {
    if (n.t == Node::T::Name && std::find(out.begin(), out.end(), n.name) == out.end()) out.push_back(n.name);
    for (const auto& k : n.kids) collectNames(*k, out);
}

}  // namespace

Expr Expr::parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Expr();
    Parser p(text);
    return Expr(p.parseAll(), std::string(text));
}

namespace {
// Every name must be known, also in a part that this row does not reach,
// and no part may be one that only the database can apply.
void checkNames(const Node& n, const ExprResolver& r) {
    if (n.t == Node::T::Name && !r.lookup(n.name))
        throw ExprError("Unknown name " + n.name + " at position " + std::to_string(n.pos), n.pos);
    if (n.t == Node::T::Sql) eval(n, r);  // refused: the database applies it
    for (const auto& k : n.kids) checkNames(*k, r);
}
}  // namespace

Value Expr::evaluate(const ExprResolver& r) const {
    if (!root_) return boolValue(true);
    checkNames(*root_, r);
    return eval(*root_, r);
}

bool Expr::test(const ExprResolver& r) const {
    if (!root_) return true;
    checkNames(*root_, r);
    Value v = eval(*root_, r);
    return !v.isNull() && v.truth();
}

std::vector<std::string> Expr::names() const {
    std::vector<std::string> out;
    if (root_) collectNames(*root_, out);
    return out;
}

Expr Expr::both(const Expr& a, const Expr& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    auto n = std::make_shared<Node>();
    n->t = Node::T::Bin;
    n->op = "AND";
    n->kids = {a.root_, b.root_};
    return Expr(n, "(" + a.text_ + ") AND (" + b.text_ + ")");
}

// ---------------------------------------------------------------- SQL translation

namespace {

// Thrown inside the translator for a part that SQL cannot express exactly as
// the evaluator works it out; that part is then tested row by row.
struct Untranslatable {};

// A translated fragment: its SQL text with its parameters in text order.
struct Frag {
    enum K { Bool, Num, Text, Null } k = Num;
    std::string sql;
    std::vector<std::string> params;
    bool trailing = false;  // text that may end in blanks (cut before comparing)
    bool exact = false;     // text identical to the evaluator's (no padding lost)
    bool intCol = false;    // a whole number: CAST(... AS TEXT) writes it as the evaluator does
    bool noCase = false;    // a case-insensitive column (or a value of one)
    size_t fixedWidth = 0;  // a fixed-text column of this width (padded in memory)
    std::optional<Value> constant;
};

// Fills a pattern: "@1".."@9" stand for the fragments (their SQL and parameters
// land where they stand, as often as they stand).
Frag fill(Frag::K k, std::string_view pattern, std::initializer_list<const Frag*> frags) {
    std::vector<const Frag*> v(frags);
    Frag f;
    f.k = k;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '@' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const Frag* p = v.at(static_cast<size_t>(pattern[i + 1] - '1'));
            f.sql += p->sql;
            f.params.insert(f.params.end(), p->params.begin(), p->params.end());
            ++i;
        } else {
            f.sql += pattern[i];
        }
    }
    return f;
}

bool isCompareOp(const std::string& op) {
    return op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

}  // namespace

class ExprTranslator {
public:
    ExprTranslator(const ExprResolver& r, const SqlDialect& d) : r_(r), d_(d) {}

    static Expr make(std::shared_ptr<const Node> n, std::string text) { return Expr(std::move(n), std::move(text)); }

    // The condition of a node for a WHERE clause.
    Frag condition(const Node& n) { return asBool(tr(n)); }

private:
    const ExprResolver& r_;
    const SqlDialect& d_;

    bool hasColumns(const Node& n) const {
        if (n.t == Node::T::Sql) return true;
        if (n.t == Node::T::Name) {
            auto ref = r_.lookup(n.name);
            return ref && (!ref->column.empty() || ref->perRow);
        }
        for (const auto& k : n.kids)
            if (hasColumns(*k)) return true;
        return false;
    }

    Frag constant(const Value& v) {
        Frag f;
        f.constant = v;
        switch (v.kind) {
            case Value::Kind::Null:
                f.k = Frag::Null;
                f.sql = "NULL";
                break;
            case Value::Kind::Number:
                // Not finite (an overflow): no SQL literal spells it, so the
                // part is tested row by row.
                if (!std::isfinite(v.number)) throw Untranslatable{};
                f.k = Frag::Num;
                f.sql = v.number < 0 ? "(" + numberText(v.number) + ")" : numberText(v.number);
                f.intCol = v.number == std::trunc(v.number) && std::fabs(v.number) < 1e15;
                break;
            case Value::Kind::Text:
                f.k = Frag::Text;
                f.sql = d_.textParameter();
                f.params.push_back(v.text);
                f.exact = true;
                f.trailing = !v.text.empty() && v.text.back() == ' ';
                break;
        }
        return f;
    }

    // A text without trailing blanks, for comparisons.
    Frag forCompare(const Frag& f) {
        if (f.k == Frag::Text && f.constant) {
            Frag c = constant(Value::str(clipped(f.constant->text)));
            c.noCase = f.noCase;
            return c;
        }
        if (f.k == Frag::Text && f.trailing) {
            Frag r = fill(Frag::Text, "rtrim(@1)", {&f});
            r.noCase = f.noCase;
            return r;
        }
        return f;
    }

    Frag asBool(const Frag& f) {
        switch (f.k) {
            case Frag::Bool: return f;
            case Frag::Num: return fill(Frag::Bool, "(@1 <> 0)", {&f});
            case Frag::Text: {
                Frag t = forCompare(f);
                return fill(Frag::Bool, "(@1 <> '')", {&t});
            }
            case Frag::Null: break;
        }
        return fill(Frag::Bool, "(NULL = 1)", {});
    }

    Frag asNum(const Frag& f) {
        if (f.k == Frag::Num || f.k == Frag::Null) return f;
        if (f.k == Frag::Bool) {
            Frag r = fill(Frag::Num, "(CASE WHEN @1 THEN 1 WHEN NOT @1 THEN 0 END)", {&f});
            r.intCol = true;
            return r;
        }
        if (f.constant) return constant(Value::num(f.constant->asNumber()));
        throw Untranslatable{};  // a text column read as a number
    }

    // Text of a value exactly as the evaluator writes it.
    Frag asExactText(const Frag& f) {
        if (f.constant) return constant(Value::str(f.constant->asText()));
        if (f.k == Frag::Bool) return asExactText(asNum(f));
        if (f.k == Frag::Num) {
            if (!f.intCol) throw Untranslatable{};
            Frag r = fill(Frag::Text, "CAST(@1 AS TEXT)", {&f});
            r.exact = true;
            return r;
        }
        if (f.k == Frag::Text && f.exact) return f;
        if (f.k == Frag::Text && f.fixedWidth) {
            Frag r = fill(Frag::Text, d_.padded(f.fixedWidth), {&f});
            r.exact = true;
            r.trailing = true;
            return r;
        }
        throw Untranslatable{};
    }

    // A comparison of two texts: case-insensitive when either is a
    // case-insensitive column, exact otherwise.
    Frag compareText(const std::string& op, const Frag& a0, const Frag& b0) {
        Frag a = forCompare(a0), b = forCompare(b0);
        return fill(Frag::Bool, d_.compareText(op, a0.noCase || b0.noCase), {&a, &b});
    }

    Frag compare(const std::string& op, Frag a, Frag b) {
        if (a.k == Frag::Bool) a = asNum(a);
        if (b.k == Frag::Bool) b = asNum(b);
        if (a.k == Frag::Null || b.k == Frag::Null) return fill(Frag::Bool, "(NULL = 1)", {});
        if (a.constant && b.constant)
            return asBool(constant(applyCompare(op, *a.constant, *b.constant, a.noCase || b.noCase)));
        if (a.k == Frag::Num && b.k == Frag::Num) return fill(Frag::Bool, "(@1 " + op + " @2)", {&a, &b});
        if (a.k == Frag::Text && b.k == Frag::Text) return compareText(op, a, b);
        // A text against a number: as numbers when the text holds a number,
        // otherwise as texts with the number written out.
        bool textLeft = a.k == Frag::Text;
        const Frag& t = textLeft ? a : b;
        const Frag& n = textLeft ? b : a;
        if (t.constant) {
            if (isNumericText(t.constant->text)) {
                Frag tn = constant(Value::num(toNumber(t.constant->text)));
                return textLeft ? fill(Frag::Bool, "(@1 " + op + " @2)", {&tn, &n})
                                : fill(Frag::Bool, "(@1 " + op + " @2)", {&n, &tn});
            }
            Frag nt = asExactText(n);
            return textLeft ? compareText(op, t, nt) : compareText(op, nt, t);
        }
        Frag nt = asExactText(n);  // throws when SQL cannot write the number as the evaluator does
        Frag tc = forCompare(t);
        const std::string test = d_.isNumericText(), cast = d_.numberOfText();
        Frag asNumber = textLeft ? fill(Frag::Bool, "(" + cast + " " + op + " @2)", {&tc, &n})
                                 : fill(Frag::Bool, "(@2 " + op + " " + cast + ")", {&tc, &n});
        Frag asText = textLeft ? compareText(op, tc, nt) : compareText(op, nt, tc);
        Frag isNum = fill(Frag::Bool, "(" + test + ")", {&tc});
        return fill(Frag::Bool, "(CASE WHEN @1 THEN @2 ELSE @3 END)", {&isNum, &asNumber, &asText});
    }

    Frag name(const Node& n) {
        auto ref = r_.lookup(n.name);
        if (!ref) throw ExprError("Unknown name " + n.name + " at position " + std::to_string(n.pos), n.pos);
        bool nc = ref->noCase && ref->type == FieldType::Text;
        if (ref->column.empty() && ref->perRow) throw Untranslatable{};  // known only row by row
        if (ref->column.empty()) {
            Frag c = constant(nameValue(n, r_));
            c.noCase = nc;
            return c;
        }
        Frag f;
        f.sql = ref->column;
        f.noCase = nc;
        switch (ref->type) {
            case FieldType::Text:
                f.k = Frag::Text;
                f.fixedWidth = ref->fixedWidth;
                f.exact = ref->fixedWidth == 0;
                break;
            case FieldType::Integer:
                f.k = Frag::Num;
                f.intCol = true;
                break;
            case FieldType::Real: f.k = Frag::Num; break;
        }
        return f;
    }

    static std::optional<double> constNum(const Frag& f) {
        if (f.constant && f.constant->kind == Value::Kind::Number) return f.constant->number;
        return std::nullopt;
    }

public:
    // ---- the SQL form of each function (rows of the function table). The
    // functions marked lazy get their nodes only; the others get their
    // arguments translated, none of them NULL. Untranslatable leaves the
    // call to be tested row by row.
    using Frags = std::vector<Frag>;

    Frag sqlNull(const Node& n, Frags&) {
        auto ref = r_.lookup(n.kids[0]->name);
        if (!ref) throw ExprError("Unknown name " + n.kids[0]->name, n.kids[0]->pos);
        if (ref->column.empty()) throw Untranslatable{};  // a value computed per row
        Frag c;
        c.sql = ref->column;
        return fill(Frag::Bool, "(@1 IS NULL)", {&c});
    }
    Frag sqlInrange(const Node& n, Frags&) {
        Frag x = tr(*n.kids[0]);
        Frag lo = compare(">=", x, tr(*n.kids[1]));
        Frag hi = compare("<=", x, tr(*n.kids[2]));
        return fill(Frag::Bool, "(@1 AND @2)", {&lo, &hi});
    }
    Frag sqlInlist(const Node& n, Frags&) {
        Frag x = tr(*n.kids[0]);
        Frag r = fill(Frag::Num, "(CASE", {});
        for (size_t i = 1; i < n.kids.size(); ++i) {
            Frag c = compare("=", x, tr(*n.kids[i]));
            r = fill(Frag::Num, "@1 WHEN @2 THEN " + std::to_string(i), {&r, &c});
        }
        r = fill(Frag::Num, "@1 ELSE 0 END)", {&r});
        r.intCol = true;
        return r;
    }
    // The logical form with two values of one kind.
    Frag sqlChoose(const Node& n, Frags&) {
        if (n.kids.size() != 3 || !logicalNode(*n.kids[0])) throw Untranslatable{};
        Frag a = tr(*n.kids[1]), b = tr(*n.kids[2]);
        if (a.k == Frag::Bool) a = asNum(a);
        if (b.k == Frag::Bool) b = asNum(b);
        if (a.k != b.k || a.k == Frag::Null) throw Untranslatable{};
        if (a.k == Frag::Text) {
            a = asExactText(a);
            b = asExactText(b);
        }
        Frag c = condition(*n.kids[0]);
        Frag r = fill(a.k, "(CASE WHEN @1 THEN @2 ELSE @3 END)", {&c, &a, &b});
        r.exact = true;
        r.trailing = true;
        r.intCol = a.intCol && b.intCol;
        return r;
    }
    Frag caseOf(const char* function, Frags& a) {
        if (a[0].k != Frag::Text) return asNum(a[0]);
        Frag r = fill(Frag::Text, std::string(function) + "(@1)", {&a[0]});
        r.exact = a[0].exact;
        r.trailing = a[0].trailing;
        r.fixedWidth = a[0].fixedWidth;
        return r;
    }
    Frag sqlUpper(const Node&, Frags& a) { return caseOf("upper", a); }
    Frag sqlLower(const Node&, Frags& a) { return caseOf("lower", a); }
    Frag sqlClip(const Node&, Frags& a) {
        if (a[0].k != Frag::Text) throw Untranslatable{};
        Frag r = a[0].trailing ? fill(Frag::Text, "rtrim(@1)", {&a[0]}) : a[0];
        r.exact = true;
        r.trailing = false;
        r.fixedWidth = 0;
        r.noCase = false;
        return r;
    }
    // Positions and counts the evaluator takes as they are (whole, within
    // int's range) are written as literals; others are tested row by row.
    Frag sqlSub(const Node&, Frags& a) {
        auto st = constNum(a[1]), cnt = constNum(a[2]);
        auto plain = [](std::optional<double> v, double low) {
            return v && *v >= low && *v <= INT_MAX && *v == std::trunc(*v);
        };
        if (a[0].k != Frag::Text || !plain(st, 1) || !plain(cnt, 0)) throw Untranslatable{};
        Frag r = fill(Frag::Text, "substr(@1, " + numberText(*st) + ", " + numberText(*cnt) + ")", {&a[0]});
        r.exact = a[0].exact;
        r.trailing = true;
        return r;
    }
    Frag sqlLen(const Node&, Frags& a) {
        if (a[0].k == Frag::Text && a[0].fixedWidth && !a[0].exact)
            return constant(Value::num(static_cast<double>(a[0].fixedWidth)));
        Frag t = asExactText(a[0]);
        Frag r = fill(Frag::Num, "length(@1)", {&t});
        r.intCol = true;
        return r;
    }
    Frag sqlInstring(const Node&, Frags& a) {
        if (a.size() > 2 && constNum(a[2]) != std::optional<double>(1)) throw Untranslatable{};
        if (a.size() > 3 && constNum(a[3]) != std::optional<double>(1)) throw Untranslatable{};
        Frag needle = a[0], hay = a[1];
        if (needle.k != Frag::Text || hay.k != Frag::Text) throw Untranslatable{};
        // A needle that ends in a non-blank never reaches into the padding
        // of a fixed text, so the stored text gives the same position.
        bool plain = needle.constant && !needle.constant->text.empty() && needle.constant->text.back() != ' ';
        if (!plain) {
            needle = asExactText(needle);
            hay = asExactText(hay);
        }
        // Case counts (the database's charindex ignores case, as SQL
        // Server's did).
        Frag r = fill(Frag::Num, d_.position(), {&needle, &hay});
        r.intCol = true;
        return r;
    }
    Frag sqlRound(const Node&, Frags& a) {
        auto step = constNum(a[1]);
        if (!step || !(*step > 0) || !std::isfinite(*step)) throw Untranslatable{};
        double places = std::round(-std::log10(*step));
        if (places < 0 || places > 8 || std::fabs(std::pow(10.0, -places) - *step) > 1e-12) throw Untranslatable{};
        Frag x = asNum(a[0]);
        return fill(Frag::Num, "round(@1, " + std::to_string(static_cast<int>(places)) + ")", {&x});
    }
    Frag sqlInt(const Node&, Frags& a) {
        Frag x = asNum(a[0]);
        if (x.intCol) return x;
        Frag r = fill(Frag::Num, d_.wholeNumber(), {&x});
        r.intCol = true;
        return r;
    }
    Frag sqlAbs(const Node&, Frags& a) {
        Frag x = asNum(a[0]);
        Frag r = fill(Frag::Num, "abs(@1)", {&x});
        r.intCol = x.intCol;
        return r;
    }
    Frag datePart(const char* part, Frags& a) {
        Frag x = asNum(a[0]);
        Frag r = fill(Frag::Num, "(CASE WHEN @1 = 0 THEN 0 ELSE " + d_.datePart(part) + " END)", {&x});
        r.intCol = true;
        return r;
    }
    Frag sqlYear(const Node&, Frags& a) { return datePart("YEAR", a); }
    Frag sqlMonth(const Node&, Frags& a) { return datePart("MONTH", a); }
    Frag sqlDay(const Node&, Frags& a) { return datePart("DAY", a); }

private:
    Frag call(const Node& n);

    Frag tr(const Node& n) {
        // A part without columns of the statement is worked out now.
        if (n.t != Node::T::Literal && !hasColumns(n)) {
            if (n.t == Node::T::Name) return name(n);
            return constant(eval(n, r_));
        }
        switch (n.t) {
            case Node::T::Literal: return constant(n.lit);
            case Node::T::Name: return name(n);
            case Node::T::Sql: {
                Frag r;
                r.k = Frag::Bool;
                r.sql = "(" + n.name + ")";
                return r;
            }
            case Node::T::Neg: {
                Frag x = asNum(tr(*n.kids[0]));
                Frag r = fill(Frag::Num, "(-@1)", {&x});
                r.intCol = x.intCol;
                return r;
            }
            case Node::T::Not: {
                Frag x = asBool(tr(*n.kids[0]));
                return fill(Frag::Bool, "(NOT @1)", {&x});
            }
            case Node::T::Call: return call(n);
            case Node::T::Bin: break;
        }
        const std::string& op = n.op;
        if (op == "AND" || op == "OR" || op == "XOR") {
            Frag a = asBool(tr(*n.kids[0])), b = asBool(tr(*n.kids[1]));
            if (op == "XOR") return fill(Frag::Bool, "(@1 <> @2)", {&a, &b});
            return fill(Frag::Bool, "(@1 " + op + " @2)", {&a, &b});
        }
        if (isCompareOp(op)) return compare(op, tr(*n.kids[0]), tr(*n.kids[1]));
        Frag a = tr(*n.kids[0]), b = tr(*n.kids[1]);
        if (a.k == Frag::Null || b.k == Frag::Null) return constant(Value::null());
        if (op == "&") {
            Frag x = asExactText(a), y = asExactText(b);
            Frag r = fill(Frag::Text, "(@1 || @2)", {&x, &y});
            r.exact = true;
            r.trailing = true;
            return r;
        }
        a = asNum(a);
        b = asNum(b);
        Frag r;
        if (op == "/") {
            r = fill(Frag::Num, d_.quotient(), {&a, &b});
        } else if (op == "%") {
            // A constant beyond the 64-bit range is held at its end in
            // memory; the server refuses it, so such a part stays in memory.
            for (const Frag* x : {&a, &b})
                if (auto v = constNum(*x); v && std::fabs(*v) >= 9223372036854775808.0) throw Untranslatable{};
            r = fill(Frag::Num, d_.remainder(), {&a, &b});
            r.intCol = true;
        } else {
            r = fill(Frag::Num, "(@1 " + op + " @2)", {&a, &b});
            r.intCol = a.intCol && b.intCol;
        }
        return r;
    }
};

// ---------------------------------------------------------------- the functions

// One row per function of the language: its name, how many arguments it
// takes, how it is worked out in memory and how it is written in SQL.
struct ExprFunction {
    const char* name;
    int minArgs, maxArgs;  // maxArgs -1: any number
    // Lazy: the function works out its own arguments (some only when
    // needed, or reads a name without its value); otherwise every argument
    // is worked out first and a NULL among them makes the result NULL.
    bool lazy;
    Value (*eval)(const Node& n, const ExprResolver& r, const Args& a);
    // Null: never written in SQL, tested row by row when it reads columns.
    Frag (ExprTranslator::*sql)(const Node& n, ExprTranslator::Frags& a);
};

namespace {

using T = ExprTranslator;
const ExprFunction kFunctionTable[] = {
    {"UPPER", 1, 1, false, evUpper, &T::sqlUpper},
    {"LOWER", 1, 1, false, evLower, &T::sqlLower},
    {"SUB", 3, 3, false, evSub, &T::sqlSub},
    {"INSTRING", 2, 4, false, evInstring, &T::sqlInstring},
    {"CLIP", 1, 1, false, evClip, &T::sqlClip},
    {"LEFT", 1, 2, false, evLeft, nullptr},
    {"RIGHT", 1, 2, false, evRight, nullptr},
    {"LEN", 1, 1, false, evLen, &T::sqlLen},
    {"ROUND", 2, 2, false, evRound, &T::sqlRound},
    {"INT", 1, 1, false, evInt, &T::sqlInt},
    {"ABS", 1, 1, false, evAbs, &T::sqlAbs},
    {"DATE", 3, 3, false, evDate, nullptr},
    {"TODAY", 0, 0, false, evToday, nullptr},
    {"YEAR", 1, 1, false, evDatePart<year>, &T::sqlYear},
    {"MONTH", 1, 1, false, evDatePart<month>, &T::sqlMonth},
    {"DAY", 1, 1, false, evDatePart<day>, &T::sqlDay},
    {"NULL", 1, 1, true, evNull, &T::sqlNull},
    {"INRANGE", 3, 3, true, evInrange, &T::sqlInrange},
    {"INLIST", 2, -1, true, evInlist, &T::sqlInlist},
    {"CHOOSE", 2, -1, true, evChoose, &T::sqlChoose},
};

const ExprFunction* findFunction(std::string_view n) {
    for (const ExprFunction& f : kFunctionTable)
        if (n == f.name) return &f;
    return nullptr;
}
int minArgs(const ExprFunction& f) { return f.minArgs; }
int maxArgs(const ExprFunction& f) { return f.maxArgs; }
const char* functionName(const ExprFunction& f) { return f.name; }

Value evalCall(const Node& n, const ExprResolver& r) {
    const ExprFunction& f = *n.fn;
    Args a;
    if (!f.lazy) {
        for (const auto& k : n.kids) a.push_back(eval(*k, r));
        for (const auto& v : a)
            if (v.isNull()) return Value::null();
    }
    return f.eval(n, r, a);
}

}  // namespace

Frag ExprTranslator::call(const Node& n) {
    const ExprFunction& f = *n.fn;
    if (!f.sql) throw Untranslatable{};
    Frags a;
    if (!f.lazy) {
        for (const auto& k : n.kids) a.push_back(tr(*k));
        for (const auto& x : a)
            if (x.k == Frag::Null) return constant(Value::null());
    }
    return (this->*f.sql)(n, a);
}

SqlFilter Expr::toSql(const ExprResolver& r, const SqlDialect& dialect) const {
    SqlFilter out;
    if (!root_) return out;
    // The conjuncts of the top-level AND, in order.
    std::vector<NodeP> parts;
    std::vector<NodeP> stack{root_};
    while (!stack.empty()) {
        NodeP n = stack.back();
        stack.pop_back();
        if (n->t == Node::T::Bin && n->op == "AND") {
            stack.push_back(n->kids[1]);
            stack.push_back(n->kids[0]);
        } else {
            parts.push_back(n);
        }
    }
    ExprTranslator t(r, dialect);
    NodeP residual;
    for (const auto& part : parts) {
        try {
            Frag f = t.condition(*part);
            if (!out.where.empty()) out.where += " AND ";
            out.where += f.sql;
            out.params.insert(out.params.end(), f.params.begin(), f.params.end());
        } catch (const Untranslatable&) {
            if (!residual) {
                residual = part;
            } else {
                auto n = std::make_shared<Node>();
                n->t = Node::T::Bin;
                n->op = "AND";
                n->kids = {residual, part};
                residual = n;
            }
        }
    }
    if (residual) out.residual = ExprTranslator::make(residual, text_);
    return out;
}

}  // namespace dh::rt

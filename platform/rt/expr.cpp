// Parser, evaluator and SQL translator of the runtime expression language.
#include "platform/rt/expr.h"

#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/db/sql.h"  // compareNoCase: the engines' case rule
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

struct Expr::Node {
    enum class T { Literal, Name, Neg, Not, Bin, Call, Sql };
    T t = T::Literal;
    size_t pos = 0;
    Value lit;
    std::string name;  // name, function or SQL text
    std::string op;    // binary operator: = <> < > <= >= + - * / % & AND OR XOR
    std::vector<std::shared_ptr<const Node>> kids;
};
using NodeP = std::shared_ptr<const Expr::Node>;
using Node = Expr::Node;

namespace {

struct FnInfo {
    const char* name;
    int minArgs, maxArgs;  // maxArgs -1: any number
};
const FnInfo kFunctions[] = {
    {"UPPER", 1, 1}, {"LOWER", 1, 1},  {"SUB", 3, 3},     {"INSTRING", 2, 4}, {"CLIP", 1, 1},
    {"LEFT", 1, 2},  {"RIGHT", 1, 2},  {"LEN", 1, 1},     {"ROUND", 2, 2},    {"INT", 1, 1},
    {"ABS", 1, 1},   {"DATE", 3, 3},   {"TODAY", 0, 0},   {"YEAR", 1, 1},     {"MONTH", 1, 1},
    {"DAY", 1, 1},   {"NULL", 1, 1},   {"INRANGE", 3, 3}, {"INLIST", 2, -1},  {"CHOOSE", 2, -1},
};
const FnInfo* findFunction(std::string_view n) {
    for (const auto& f : kFunctions)
        if (n == f.name) return &f;
    return nullptr;
}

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

    [[noreturn]] void failAt(size_t off, const std::string& what) {
        size_t pos = charPos(s_, off);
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

    static NodeP bin(std::string op, NodeP a, NodeP b, size_t pos) {
        auto n = std::make_shared<Node>();
        n->t = Node::T::Bin;
        n->op = std::move(op);
        n->pos = pos;
        n->kids = {std::move(a), std::move(b)};
        return n;
    }

    NodeP parseOr() {
        NodeP l = parseAnd();
        while (isWord("OR") || isWord("XOR")) {
            std::string op = tok_.text;
            size_t pos = charPos(s_, tok_.off);
            advance();
            l = bin(op, l, parseAnd(), pos);
        }
        return l;
    }
    NodeP parseAnd() {
        NodeP l = parseCmp();
        while (isWord("AND")) {
            size_t pos = charPos(s_, tok_.off);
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
            size_t pos = charPos(s_, tok_.off);
            advance();
            l = bin(op, l, parseConcat(), pos);
        }
        return l;
    }
    NodeP parseConcat() {
        NodeP l = parseAdd();
        while (isOp("&")) {
            size_t pos = charPos(s_, tok_.off);
            advance();
            l = bin("&", l, parseAdd(), pos);
        }
        return l;
    }
    NodeP parseAdd() {
        NodeP l = parseMul();
        while (isOp("+") || isOp("-")) {
            std::string op = tok_.text;
            size_t pos = charPos(s_, tok_.off);
            advance();
            l = bin(op, l, parseMul(), pos);
        }
        return l;
    }
    NodeP parseMul() {
        NodeP l = parseUnary();
        while (isOp("*") || isOp("/") || isOp("%")) {
            std::string op = tok_.text;
            size_t pos = charPos(s_, tok_.off);
            advance();
            l = bin(op, l, parseUnary(), pos);
        }
        return l;
    }
    NodeP parseUnary() {
        size_t pos = charPos(s_, tok_.off);
        if (isOp("-") || isOp("+")) {
            bool neg = tok_.text == "-";
            advance();
            NodeP k = parseUnary();
            if (!neg) return k;
            auto n = std::make_shared<Node>();
            n->t = Node::T::Neg;
            n->pos = pos;
            n->kids = {k};
            return n;
        }
        if (isWord("NOT") || isOp("NOT")) {
            advance();
            auto n = std::make_shared<Node>();
            n->t = Node::T::Not;
            n->pos = pos;
            n->kids = {parseUnary()};
            return n;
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
        n->pos = charPos(s_, tok_.off);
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
                const FnInfo* f = findFunction(name);
                if (!f) failAt(nameOff, "unknown function " + name);
                advance();
                n->t = Node::T::Call;
                n->name = name;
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
                if (argc < f->minArgs || (f->maxArgs >= 0 && argc > f->maxArgs))
                    failAt(nameOff, std::string("wrong number of arguments to ") + f->name);
                if (name == "NULL" && n->kids[0]->t != Node::T::Name) failAt(nameOff, "NULL( ) expects a field");
                advance();
                return n;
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
        int c = noCase ? db::compareNoCase(clipped(a.text), clipped(b.text)) : clipped(a.text).compare(clipped(b.text));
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

int toInt(const Value& v) { return static_cast<int>(std::trunc(v.asNumber())); }

Value eval(const Node& n, const ExprResolver& r);

Value evalCall(const Node& n, const ExprResolver& r) {
    const std::string& f = n.name;
    auto arg = [&](size_t i) { return eval(*n.kids[i], r); };
    if (f == "NULL") {
        return boolValue(nameValue(*n.kids[0], r).isNull());
    }
    if (f == "TODAY") return Value::num(today());
    if (f == "CHOOSE") {
        const Node& c = *n.kids[0];
        size_t values = n.kids.size() - 1;
        bool logical = values == 2 && (c.t == Node::T::Not ||
                                       (c.t == Node::T::Bin && (c.op == "=" || c.op == "<>" || c.op == "<" ||
                                                                c.op == ">" || c.op == "<=" || c.op == ">=" ||
                                                                c.op == "AND" || c.op == "OR" || c.op == "XOR")));
        Value sel = arg(0);
        if (logical) return sel.truth() ? arg(1) : arg(2);
        long k = static_cast<long>(std::trunc(sel.asNumber()));
        if (k < 1 || k > static_cast<long>(values)) k = static_cast<long>(values);
        return arg(static_cast<size_t>(k));
    }
    if (f == "INLIST") {
        Value x = arg(0);
        for (size_t i = 1; i < n.kids.size(); ++i) {
            auto c = compareValues(x, arg(i), noCaseName(*n.kids[0], r) || noCaseName(*n.kids[i], r));
            if (c && *c == 0) return Value::num(static_cast<double>(i));
        }
        return Value::num(0);
    }
    if (f == "INRANGE") {
        Value x = arg(0);
        bool nc = noCaseName(*n.kids[0], r);
        auto lo = compareValues(x, arg(1), nc || noCaseName(*n.kids[1], r));
        auto hi = compareValues(x, arg(2), nc || noCaseName(*n.kids[2], r));
        std::optional<bool> a = lo ? std::optional<bool>(*lo >= 0) : std::nullopt;
        std::optional<bool> b = hi ? std::optional<bool>(*hi <= 0) : std::nullopt;
        if ((a && !*a) || (b && !*b)) return boolValue(false);
        if (!a || !b) return Value::null();
        return boolValue(true);
    }
    std::vector<Value> a;
    for (size_t i = 0; i < n.kids.size(); ++i) a.push_back(arg(i));
    for (const auto& v : a)
        if (v.isNull()) return Value::null();
    if (f == "UPPER" || f == "LOWER") {
        if (a[0].kind == Value::Kind::Number) return a[0];
        return Value::str(f == "UPPER" ? upper(a[0].text) : lower(a[0].text));
    }
    if (f == "SUB") return Value::str(sub(a[0].asText(), toInt(a[1]), toInt(a[2])));
    if (f == "CLIP") return Value::str(clipped(a[0].asText()));
    if (f == "LEN") return Value::num(static_cast<double>(len(a[0].asText())));
    if (f == "LEFT" || f == "RIGHT") {
        std::string s = a[0].asText();
        size_t w = a.size() > 1 ? static_cast<size_t>(std::max(0, toInt(a[1]))) : len(s);
        return Value::str(f == "LEFT" ? left(s, w) : right(s, w));
    }
    if (f == "INSTRING") {
        std::string needle = a[0].asText(), hay = a[1].asText();
        long step = a.size() > 2 ? toInt(a[2]) : 1;
        long start = a.size() > 3 ? toInt(a[3]) : 1;
        if (step < 1 || start < 1) return Value::num(0);
        return Value::num(static_cast<double>(instringStep(needle, hay, static_cast<size_t>(step),
                                                           static_cast<size_t>(start))));
    }
    if (f == "ROUND") return Value::num(round(a[0].asNumber(), a[1].asNumber()));
    if (f == "INT") return Value::num(std::trunc(a[0].asNumber()));
    if (f == "ABS") return Value::num(std::fabs(a[0].asNumber()));
    if (f == "DATE") return Value::num(date(toInt(a[0]), toInt(a[1]), toInt(a[2])));
    if (f == "YEAR" || f == "MONTH" || f == "DAY") {
        int d = toInt(a[0]);
        if (d == 0) return Value::num(0);
        return Value::num(f == "YEAR" ? year(d) : f == "MONTH" ? month(d) : day(d));
    }
    throw ExprError("Unknown function " + f, n.pos);
}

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
    // %: whole numbers, the sign of the dividend.
    long long xi = static_cast<long long>(std::trunc(x)), yi = static_cast<long long>(std::trunc(y));
    return yi == 0 ? Value::null() : Value::num(static_cast<double>(xi % yi));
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

// A translated piece: its SQL text with its parameters in text order.
struct Frag {
    enum K { Bool, Num, Text, Null } k = Num;
    std::string sql;
    db::Params params;
    bool trailing = false;  // text that may end in blanks (cut before comparing)
    bool exact = false;     // text identical to the evaluator's (no padding lost)
    bool intCol = false;    // a whole number: CAST(... AS TEXT) writes it as the evaluator does
    bool noCase = false;    // a case-insensitive column (or a value of one)
    size_t fixedWidth = 0;  // a fixed-text column of this width (padded in memory)
    std::optional<Value> constant;
};

// Fills a pattern: "@1".."@9" stand for the pieces (their SQL and parameters
// land where they stand, as often as they stand).
Frag fill(Frag::K k, std::string_view pattern, std::initializer_list<const Frag*> pieces) {
    std::vector<const Frag*> v(pieces);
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
    ExprTranslator(const ExprResolver& r, db::EngineKind e) : r_(r), e_(e) {}

    static Expr make(std::shared_ptr<const Node> n, std::string text) { return Expr(std::move(n), std::move(text)); }

    // The condition of a node for a WHERE clause.
    Frag condition(const Node& n) { return asBool(tr(n)); }

private:
    const ExprResolver& r_;
    db::EngineKind e_;

    bool pg() const { return e_ == db::EngineKind::Postgres; }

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
                f.k = Frag::Num;
                f.sql = v.number < 0 ? "(" + numberText(v.number) + ")" : numberText(v.number);
                f.intCol = v.number == std::trunc(v.number) && std::fabs(v.number) < 1e15;
                break;
            case Value::Kind::Text:
                f.k = Frag::Text;
                f.sql = pg() ? "CAST(? AS TEXT)" : "?";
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
            std::string w = std::to_string(f.fixedWidth);
            Frag r = pg() ? fill(Frag::Text, "rpad(@1, " + w + ")", {&f})
                          : fill(Frag::Text, "(@1 || substr('" + std::string(f.fixedWidth, ' ') + "', 1, " + w +
                                                 " - length(@1)))",
                                 {&f});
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
        if (a0.noCase || b0.noCase) {
            if (pg()) return fill(Frag::Bool, "(CAST(@1 AS CITEXT) " + op + " CAST(@2 AS CITEXT))", {&a, &b});
            return fill(Frag::Bool, "(@1 " + op + " @2 COLLATE DHNOCASE)", {&a, &b});
        }
        if (pg()) return fill(Frag::Bool, "(CAST(@1 AS TEXT) " + op + " CAST(@2 AS TEXT) COLLATE \"C\")", {&a, &b});
        return fill(Frag::Bool, "(@1 " + op + " @2 COLLATE BINARY)", {&a, &b});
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
        std::string test, cast;
        if (pg()) {
            test = "CAST(@1 AS TEXT) ~ '^ *[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+) *$'";
            cast = "CAST(trim(CAST(@1 AS TEXT)) AS NUMERIC)";
        } else {
            // No regular expressions: the sign is cut off, then only digits
            // and one point may remain, with at least one digit.
            std::string u = "(CASE WHEN substr(trim(@1), 1, 1) IN ('+', '-') THEN substr(trim(@1), 2) ELSE trim(@1) END)";
            test = u + " NOT GLOB '*[^0-9.]*' AND " + u + " GLOB '*[0-9]*' AND " + u + " NOT GLOB '*.*.*'";
            cast = "CAST(trim(@1) AS REAL)";
        }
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

    static bool logicalNode(const Node& c) {
        return c.t == Node::T::Not ||
               (c.t == Node::T::Bin && (isCompareOp(c.op) || c.op == "AND" || c.op == "OR" || c.op == "XOR"));
    }

    Frag call(const Node& n) {
        const std::string& f = n.name;
        if (f == "NULL") {
            auto ref = r_.lookup(n.kids[0]->name);
            if (!ref) throw ExprError("Unknown name " + n.kids[0]->name, n.kids[0]->pos);
            if (ref->column.empty()) throw Untranslatable{};  // a value computed per row
            Frag c;
            c.sql = ref->column;
            return fill(Frag::Bool, "(@1 IS NULL)", {&c});
        }
        if (f == "INRANGE") {
            Frag x = tr(*n.kids[0]);
            Frag lo = compare(">=", x, tr(*n.kids[1]));
            Frag hi = compare("<=", x, tr(*n.kids[2]));
            return fill(Frag::Bool, "(@1 AND @2)", {&lo, &hi});
        }
        if (f == "INLIST") {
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
        if (f == "CHOOSE") {
            // The logical form with two values of one kind.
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
        std::vector<Frag> a;
        for (const auto& k : n.kids) a.push_back(tr(*k));
        for (const auto& x : a)
            if (x.k == Frag::Null) return constant(Value::null());
        if (f == "UPPER" || f == "LOWER") {
            if (a[0].k != Frag::Text) return asNum(a[0]);
            Frag r = fill(Frag::Text, f == "UPPER" ? "upper(@1)" : "lower(@1)", {&a[0]});
            r.exact = a[0].exact;
            r.trailing = a[0].trailing;
            r.fixedWidth = a[0].fixedWidth;
            return r;
        }
        if (f == "CLIP") {
            if (a[0].k != Frag::Text) throw Untranslatable{};
            Frag r = a[0].trailing ? fill(Frag::Text, "rtrim(@1)", {&a[0]}) : a[0];
            r.exact = true;
            r.trailing = false;
            r.fixedWidth = 0;
            r.noCase = false;
            return r;
        }
        if (f == "SUB") {
            auto st = constNum(a[1]), cnt = constNum(a[2]);
            if (a[0].k != Frag::Text || !st || !cnt || *st < 1 || *cnt < 0 || *st != std::trunc(*st) ||
                *cnt != std::trunc(*cnt))
                throw Untranslatable{};
            Frag r = fill(Frag::Text, "substr(@1, " + numberText(*st) + ", " + numberText(*cnt) + ")", {&a[0]});
            r.exact = a[0].exact;
            r.trailing = true;
            return r;
        }
        if (f == "LEN") {
            if (a[0].k == Frag::Text && a[0].fixedWidth && !a[0].exact)
                return constant(Value::num(static_cast<double>(a[0].fixedWidth)));
            Frag t = asExactText(a[0]);
            Frag r = fill(Frag::Num, "length(@1)", {&t});
            r.intCol = true;
            return r;
        }
        if (f == "INSTRING") {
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
            // Case counts: instr and strpos on plain text (the database's
            // charindex ignores case, as SQL Server's did).
            Frag r = pg() ? fill(Frag::Num, "strpos(CAST(@2 AS TEXT), CAST(@1 AS TEXT))", {&needle, &hay})
                          : fill(Frag::Num, "instr(@2, @1)", {&needle, &hay});
            r.intCol = true;
            return r;
        }
        if (f == "ROUND") {
            auto step = constNum(a[1]);
            if (!step || *step <= 0) throw Untranslatable{};
            int places = static_cast<int>(std::lround(-std::log10(*step)));
            if (places < 0 || places > 8 || std::fabs(std::pow(10.0, -places) - *step) > 1e-12)
                throw Untranslatable{};
            Frag x = asNum(a[0]);
            return fill(Frag::Num, "round(@1, " + std::to_string(places) + ")", {&x});
        }
        if (f == "INT") {
            Frag x = asNum(a[0]);
            if (x.intCol) return x;
            Frag r = fill(Frag::Num, pg() ? "CAST(trunc(@1) AS BIGINT)" : "CAST(@1 AS INTEGER)", {&x});
            r.intCol = true;
            return r;
        }
        if (f == "ABS") {
            Frag x = asNum(a[0]);
            Frag r = fill(Frag::Num, "abs(@1)", {&x});
            r.intCol = x.intCol;
            return r;
        }
        if (f == "YEAR" || f == "MONTH" || f == "DAY") {
            Frag x = asNum(a[0]);
            std::string part;
            if (pg()) {
                part = "CAST(EXTRACT(" + f + " FROM DATE '1800-12-28' + CAST(@1 AS INTEGER)) AS INTEGER)";
            } else {
                std::string fmt = f == "YEAR" ? "%Y" : f == "MONTH" ? "%m" : "%d";
                part = "CAST(strftime('" + fmt + "', @1 + 2378857.5) AS INTEGER)";
            }
            Frag r = fill(Frag::Num, "(CASE WHEN @1 = 0 THEN 0 ELSE " + part + " END)", {&x});
            r.intCol = true;
            return r;
        }
        // LEFT, RIGHT and DATE over columns: tested row by row.
        throw Untranslatable{};
    }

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
            r = fill(Frag::Num, pg() ? "(CAST(@1 AS DOUBLE PRECISION) / NULLIF(@2, 0))" : "(CAST(@1 AS REAL) / NULLIF(@2, 0))",
                     {&a, &b});
        } else if (op == "%") {
            r = fill(Frag::Num,
                     pg() ? "(CAST(trunc(@1) AS BIGINT) % NULLIF(CAST(trunc(@2) AS BIGINT), 0))"
                          : "(CAST(@1 AS INTEGER) % NULLIF(CAST(@2 AS INTEGER), 0))",
                     {&a, &b});
            r.intCol = true;
        } else {
            r = fill(Frag::Num, "(@1 " + op + " @2)", {&a, &b});
            r.intCol = a.intCol && b.intCol;
        }
        return r;
    }
};

SqlFilter Expr::toSql(const ExprResolver& r, db::EngineKind engine) const {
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
    ExprTranslator t(r, engine);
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

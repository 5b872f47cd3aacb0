// Query by example: criteria to filter text, saved queries in INI files.
#include "platform/db/query.h"

#include <stdexcept>

#include "platform/rt/expr.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

std::string textLiteral(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

// The picture's family: 'n' number, 'd' date, 't' time, 's' text.
char family(std::string_view picture) {
    if (!picture.empty() && picture.front() == '@') picture.remove_prefix(1);
    if (picture.empty()) return 's';
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(picture.front())));
    return (c == 'n' || c == 'd' || c == 't') ? c : 's';
}

bool upperCased(std::string_view expression) {
    return rt::upper(expression.substr(0, 6)) == "UPPER(";
}

const char* opText(QueryOp op) {
    switch (op) {
        case QueryOp::Equal: return "=";
        case QueryOp::NotEqual: return "<>";
        case QueryOp::Less: return "<";
        case QueryOp::Greater: return ">";
        case QueryOp::LessEqual: return "<=";
        case QueryOp::GreaterEqual: return ">=";
        case QueryOp::Contains: return "contains";
        case QueryOp::BeginsWith: return "begins";
    }
    return "=";
}

// Saved form: fields separated by '|', criteria by ';', with '\' escaping.
std::string escape(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '\\' || c == '|' || c == ';') r += '\\';
        r += c;
    }
    return r;
}

std::string section(std::string_view listName) { return "Query " + std::string(listName); }

}  // namespace

void QueryByExample::add(QueryCriterion c) {
    if (c.item >= items_.size()) throw std::out_of_range("no query field " + std::to_string(c.item));
    criteria_.push_back(std::move(c));
}

std::string QueryByExample::filter() const {
    std::string out;
    for (const auto& c : criteria_) {
        const QueryItem& it = items_.at(c.item);
        char fam = family(it.picture);
        std::string value = rt::clip(c.value);
        std::string literal;
        bool textOp = c.op == QueryOp::Contains || c.op == QueryOp::BeginsWith;
        if (fam == 's' || textOp) {
            if (upperCased(it.expression)) value = rt::upper(value);
            literal = textLiteral(value);
        } else {
            double v = 0;
            try {
                v = rt::deformat(value, it.picture, true);
            } catch (const std::exception&) {
                throw std::invalid_argument("\"" + value + "\" cannot be read as " + it.title);
            }
            if (fam == 'n' && rt::numericOnly(value).find_first_of("0123456789") == std::string::npos)
                throw std::invalid_argument("\"" + value + "\" is not a number for " + it.title);
            literal = rt::numberLiteral(v);
        }
        std::string cond;
        switch (c.op) {
            case QueryOp::Contains: cond = "INSTRING(" + literal + ", " + it.expression + ")"; break;
            case QueryOp::BeginsWith:
                cond = "SUB(" + it.expression + ", 1, " + std::to_string(rt::len(value)) + ") = " + literal;
                break;
            default: cond = it.expression + " " + opText(c.op) + " " + literal;
        }
        out += (out.empty() ? "(" : " AND (") + cond + ")";
    }
    // What we write must read back: a slip here would be a program error.
    rt::Expr::parse(out);
    return out;
}

void QueryByExample::save(rt::IniManager& ini, std::string_view listName, std::string_view queryName) const {
    std::string v;
    for (const auto& c : criteria_) {
        if (!v.empty()) v += ';';
        v += escape(items_.at(c.item).title) + "|" + opText(c.op) + "|" + escape(c.value);
    }
    ini.Update(section(listName), queryName, v);
}

bool QueryByExample::load(const rt::IniManager& ini, std::string_view listName, std::string_view queryName) {
    auto text = ini.TryFetch(section(listName), queryName);
    if (!text) return false;
    std::vector<QueryCriterion> out;
    std::vector<std::string> fields{""};
    auto finish = [&] {
        if (fields.size() == 3) {
            for (size_t i = 0; i < items_.size(); ++i)
                if (items_[i].title == fields[0]) {
                    QueryOp op = QueryOp::Equal;
                    for (QueryOp o : {QueryOp::Equal, QueryOp::NotEqual, QueryOp::Less, QueryOp::Greater,
                                      QueryOp::LessEqual, QueryOp::GreaterEqual, QueryOp::Contains,
                                      QueryOp::BeginsWith})
                        if (fields[1] == opText(o)) op = o;
                    out.push_back({i, op, fields[2]});
                    break;
                }
        }
        fields = {""};
    };
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c == '\\' && i + 1 < text->size()) {
            fields.back() += (*text)[++i];
        } else if (c == '|') {
            fields.emplace_back();
        } else if (c == ';') {
            finish();
        } else {
            fields.back() += c;
        }
    }
    finish();
    criteria_ = std::move(out);
    return true;
}

std::vector<std::string> QueryByExample::saved(const rt::IniManager& ini, std::string_view listName) {
    return ini.Keys(section(listName));
}

void QueryByExample::remove(rt::IniManager& ini, std::string_view listName, std::string_view queryName) {
    ini.DeleteKey(section(listName), queryName);
}

}  // namespace dh::db

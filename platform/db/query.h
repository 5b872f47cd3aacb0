// Query by example: the criteria a user types in a list's query window
// against its query fields ("NAZIV", expression "UPPER(NAZ:NAZIV1)", picture
// "@s30"), turned into one filter expression of the runtime expression
// language. The list applies that filter to its view (View::setQuery) and
// hands the same text to its report through QUERYRESULT. Queries are saved
// and recalled by name in the library's INI file, under the list's name.
//
// Typed values become literals of the expression (quotes doubled), never
// expression text, and the expression's literals reach SQL as parameters: a
// value cannot change what the filter does beyond its own comparison.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/ini.h"

namespace dh::db {

// A field offered by a query window.
struct QueryItem {
    std::string title;       // "NAZIV"
    std::string expression;  // "UPPER(NAZ:NAZIV1)"
    std::string picture;     // "@s30", "@n05", "@n-17.2", "@d6"
};

enum class QueryOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Contains, BeginsWith };

// One criterion: item (by position in the items), operator, value as typed.
struct QueryCriterion {
    size_t item = 0;
    QueryOp op = QueryOp::Equal;
    std::string value;
    bool operator==(const QueryCriterion&) const = default;
};

class QueryByExample {
public:
    explicit QueryByExample(std::vector<QueryItem> items) : items_(std::move(items)) {}
    const std::vector<QueryItem>& items() const { return items_; }

    // Adds a criterion; throws std::out_of_range for an item that is not there.
    void add(QueryCriterion c);
    void clear() { criteria_.clear(); }
    const std::vector<QueryCriterion>& criteria() const { return criteria_; }

    // The filter: every criterion must hold. Blank without criteria.
    // Values are read by the item's picture: numbers and dates as numbers
    // (a date typed as the picture shows it becomes its day number), texts as
    // texts; an item queried in upper case (UPPER(...)) compares the value in
    // upper case too; numbers are written as plain digits (never in exponent
    // form), so the filter always reads back. Throws std::invalid_argument
    // for a number or date that cannot be read; a query field whose
    // expression is malformed is a program error, thrown as rt::ExprError.
    std::string filter() const;

    // Saved queries of a list (listName: "BrowseNazivi"), in the INI file.
    void save(rt::IniManager& ini, std::string_view listName, std::string_view queryName) const;
    // Replaces the criteria with a saved query's; false when there is none
    // (the criteria stay). Criteria on fields the list no longer offers are
    // dropped.
    bool load(const rt::IniManager& ini, std::string_view listName, std::string_view queryName);
    static std::vector<std::string> saved(const rt::IniManager& ini, std::string_view listName);
    static void remove(rt::IniManager& ini, std::string_view listName, std::string_view queryName);

private:
    std::vector<QueryItem> items_;
    std::vector<QueryCriterion> criteria_;
};

}  // namespace dh::db

// The query-by-example window (the class library's QUERYLISTCLASS role):
// the user types values for some of the query's items, each with an
// operator, and the window builds a filter in the runtime expression
// language, e.g. "UPPER(NAZ:NAZIV1) = 'ABC' AND UPPER(NAZ:SEDISTE) >= 'N'".
// Typed texts enter the filter as quoted literals (quotes doubled), which the
// view binds as parameters; values under a number or date picture enter as
// numbers. Queries can be saved under a name and loaded again; they are kept
// through the INI manager in the section named after the query's family (the
// name its windows agree on, shared by the windows that use it).
#pragma once
#include <string>
#include <vector>

#include "platform/rt/ini.h"

namespace dh::ui {

struct QueryItem {
    std::string title;       // "NAZIV"
    std::string expression;  // "UPPER(NAZ:NAZIV1)"
    std::string picture;     // "@s30"
};

// Operators a query item offers.
inline const std::vector<std::string>& queryOperators() {
    static const std::vector<std::string> ops = {"=", "<>", "<", "<=", ">", ">=", "Contains", "Begins With"};
    return ops;
}

struct QueryValue {
    std::string op = "=";
    std::string value;
};

class QueryList {
public:
    // ini: the library's INI manager (null: the shared one).
    QueryList(std::string family, std::vector<QueryItem> items, rt::IniManager* ini = nullptr);

    // Opens the query window in the running thread. True when the user
    // applied a query (Filter() then holds it; blank values give "").
    bool Ask();
    const std::string& Filter() const { return filter_; }
    void ClearQuery();
    const std::vector<QueryItem>& Items() const { return items_; }
    std::vector<QueryValue>& Values() { return values_; }

    // The filter the values give (items without a value are left out).
    std::string Build() const;
    void SaveQuery(const std::string& name) const;
    bool LoadQuery(const std::string& name);
    std::vector<std::string> SavedQueries() const;

private:
    rt::IniManager* ini() const;
    std::string family_;
    std::vector<QueryItem> items_;
    std::vector<QueryValue> values_;
    std::string filter_;
    rt::IniManager* ini_;
};

}  // namespace dh::ui

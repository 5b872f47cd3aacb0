// Views: the rows that a list window pages through and a report walks. A view
// reads a primary table (alias A in SQL) joined to further tables (B, C, D
// ... in the order they are joined), limited by a range, a filter in the
// runtime expression language, a raw SQL condition, a query (query-by-example
// or the QUERYRESULT text a list hands to its report) and a "contains"
// locator, in the order of a key of the primary table or of a sort string
// ("+NAZ:SEDISTE,-NAZ:NAZIV1").
//
// Nothing loads a whole table: pages are read by key (keyset paging on the
// order's columns plus the primary row's id, so equal key values page
// correctly), totals are one SQL aggregate, and reports read in chunks.
// Parts of a filter that SQL cannot express exactly are tested row by row
// (pages then read on until they are full; totals add up row by row).
//
// The caller must hold: the view and its tables belong to the running thread
// (the tables are the thread's record buffers); the tables are SQL tables of
// one owner and exist (open them through their file managers first). Reading
// pages leaves the record buffers as they were; load() and reread() fill them.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/engine.h"
#include "platform/db/table.h"
#include "platform/rt/expr.h"

namespace dh::db {

// Where a row stands in the view's order: the values of the order's columns
// and the primary row's id. Empty (no values, no id) means "before the first
// row" when paging forwards and "after the last" when paging backwards.
struct ViewPosition {
    std::vector<SqlValue> keys;
    SqlValue id;
    std::vector<SqlValue> primaryKey;  // the primary table's unique key, when it has one
    bool empty() const { return std::holds_alternative<std::monostate>(id); }
};

// One row of a page: the record of every table of the view (a missing
// outer-joined row is an empty optional) and its position.
struct ViewRow {
    std::vector<std::optional<RecordImage>> records;
    ViewPosition position;
};

// Count and sums of a view.
struct ViewTotals {
    int64_t count = 0;
    std::vector<double> sums;  // in the order the fields were asked
};

class View {
public:
    // A view of the primary table (alias A), in the order of its primary key
    // (or storage order without one), with no range or filter.
    explicit View(Table& primary);

    // ---- shape ----
    // Joins a table (the next alias: B, C ...) whose fields equal those of
    // tables already in the view: links are (field of t, earlier field)
    // pairs. An outer join keeps a row without a match (t's record empty).
    View& join(Table& t, std::vector<std::pair<Field*, Field*>> links, bool outer = true);
    // Joins by a condition in the expression language over fields of the
    // view ("NAZ:ANALITIKA=KAST:KOMITENT"). Values it takes from other
    // tables' buffers or bound variables are read at every reading. Throws
    // rt::ExprError.
    View& join(Table& t, std::string_view condition, bool outer = true);

    // Order by a key of the primary table, or that key reversed.
    void setOrder(const Key& key, bool reversed = false);
    // Order by a sort string: fields of the view's tables separated by
    // commas, each with + (ascending, the default) or - (descending), names
    // in any case. Throws rt::ExprError for an unknown field.
    void setOrder(std::string_view sortString);

    // Range: field f (of a table of the view) equals the current value of
    // another field (read at every reading: a buffer of another table, e.g.
    // the document whose lines are shown), equals a value, or lies between
    // two values.
    void addRange(Field& f, const Field& current);
    void addRange(Field& f, SqlValue value);
    void addRange(Field& f, SqlValue low, SqlValue high);
    void clearRange();

    // Names other than the view's fields that expressions may use: bound
    // variables of the window and globals, and values computed from each row
    // (bound with ExprBindings::bind and a getter: conditions on them are
    // tested row by row after the row is loaded into the record buffers).
    // Fields of other tables' buffers (by prefix) are found without it. Not
    // owned.
    void setBindings(const rt::ExprResolver* names);
    // The view's filter; blank for none. Throws rt::ExprError when malformed
    // or when it names something unknown.
    void setFilter(std::string_view expression);
    // A condition in SQL over the aliases A, B ... handed to the database
    // unchanged (written by the program, never typed by a user).
    void setSqlFilter(std::string sql) { sqlFilter_ = std::move(sql); }
    // The query: a filter from query-by-example or a QUERYRESULT text,
    // applied beside the view's filter. Blank for none. Throws rt::ExprError.
    void setQuery(std::string_view expression);
    const std::string& query() const { return query_.text(); }
    // The filter locator: only rows whose field contains text anywhere,
    // without regard to case (Serbian letters folded). Blank text: none.
    void setContains(const Field* f, std::string_view text);

    // ---- reading ----
    // Up to n rows after `from` (forwards) or before it (backwards), in the
    // view's order either way. An empty position starts at the first (or, backwards,
    // the last) row.
    std::vector<ViewRow> page(size_t n, const ViewPosition& from = {}, bool forward = true);
    // Incremental locator: the rows from the first whose locator column (the
    // first order column not fixed by the range) is at or after value in the
    // order, up to n; when none is, the last n rows.
    std::vector<ViewRow> locate(const SqlValue& value, size_t n);
    // Step locator: the first row after `from` (from the start when empty)
    // whose locator column begins with the character ch, without regard to
    // case.
    std::optional<ViewRow> stepLocate(std::string_view ch, const ViewPosition& from = {});

    // Puts a page row into the record buffers of the view's tables.
    void load(const ViewRow& row);
    // Reads the row at a position again from the database into the record
    // buffers (views read no large objects). The row is found by the primary
    // table's unique primary key when it has one, otherwise by its row id.
    // False when it no longer exists or no longer passes the view's
    // conditions.
    bool reread(const ViewPosition& position);

    // Count of the rows and sums of the given fields over the whole view.
    ViewTotals totals(const std::vector<const Field*>& fields);
    int64_t count() { return totals({}).count; }
    // Every row in order, each loaded into the record buffers before the call;
    // the call returns false to stop. Returns the number of rows visited.
    int64_t forEach(const std::function<bool()>& onRow);

    // The SQL of the view's rows (for tests and diagnostics).
    std::string selectSql(const std::string& extraWhere = {}) const;

private:
    struct Member {
        Table* table;
        std::string alias;
        bool outer = false;
        std::string on;  // join condition
        Params onParams;
        rt::Expr onExpr;  // a join by expression, translated anew at each reading
    };
    struct OrderCol {
        const Field* field;
        bool descending;
    };
    struct Range {
        const Field* field;
        const Field* current = nullptr;
        SqlValue low, high;
        bool between = false;
    };
    class Resolver;
    friend class Resolver;

    // The statement texts of the view's shape (columns, joins, order), built
    // once and kept until the shape, the owner or a table's name changes.
    struct Plan {
        bool valid = false;
        std::string owner;
        std::vector<std::string> names;  // the members' table names
        EngineKind engine = EngineKind::SQLite;
        std::string select;              // selectSql() without WHERE
        std::string orderBy[2];          // [forward]
        std::vector<std::string> exprs;  // orderExprs()
        std::string id;                  // idSql()
        std::vector<int> keyCols;        // keyColumns()
        std::vector<bool> wanted;        // by column: read for keyCols
        // Keyset conditions by direction, inclusiveness and count of key values.
        struct Keyset {
            bool forward, inclusive;
            size_t keys;
            std::string text;
        };
        std::vector<Keyset> keysets;
    };
    // A filter or query translated to SQL. Kept when it names nothing but the
    // view's columns and constants; one naming bound variables, globals or
    // other buffers is translated anew at each reading, so their values are
    // the current ones.
    struct Translation {
        bool kept = false;
        EngineKind engine = EngineKind::SQLite;
        rt::SqlFilter sql;
    };

    Connection& conn() const;
    EngineKind engine() const { return conn().engine(); }
    int memberOf(const Table& t) const;
    std::string columnSql(const Field& f, bool nullSafe) const;
    std::string idSql() const;
    // WHERE conditions of ranges, filters, query and locator.
    std::string whereSql(Params& params);
    rt::Expr residual();
    std::vector<std::string> orderExprs() const;
    // The statement columns of the order values, then of the primary key's
    // parts: a field's own column when the statement reads it unchanged,
    // otherwise one selected after the fields.
    std::vector<int> keyColumns() const;
    std::string keysetCondition(const ViewPosition& p, bool forward, bool inclusive, Params& params);
    // The keyset condition's text (built on first use per shape).
    const std::string& keysetText(bool forward, bool inclusive, size_t keys);
    // The plan for the owner and table names in force, rebuilt when stale.
    const Plan& plan();
    // The SQL of the filter (which 0) or the query (1), from the kept
    // translation when there is one.
    rt::SqlFilter translation(int which) const;
    Translation keep(const rt::Expr& x) const;
    std::string orderBySql(bool forward) const;
    std::vector<ViewRow> read(const std::string& extraWhere, const Params& extraParams, bool forward, size_t n,
                              bool wantRows = true);
    // Translates the joins by expression again, so that values they take
    // from other buffers or bound variables are the current ones; a join
    // whose text changes makes the plan stale.
    void translate();

    std::vector<Member> members_;
    std::vector<OrderCol> order_;
    std::vector<Range> ranges_;
    const rt::ExprResolver* bindings_ = nullptr;
    rt::Expr filter_, query_;
    std::string sqlFilter_;
    const Field* containsField_ = nullptr;
    std::string containsText_;
    Plan plan_;
    Translation filterSql_, querySql_;
};

}  // namespace dh::db

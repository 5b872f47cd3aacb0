// Views over SQL tables: statement building, keyset paging, locators, totals.
#include "platform/db/view.h"

#include <algorithm>
#include <cmath>

#include "platform/db/expr_dialect.h"
#include "platform/db/registry.h"
#include "platform/db/sql.h"

namespace dh::db {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A text column compares without regard to case when a case-insensitive key
// of its table includes it (the table layer declares the column so).
bool noCaseColumn(const Field& f) {
    if (!f.isText()) return false;
    for (const Key* k : f.table().keys())
        if (k->isNoCase())
            for (const KeyPart& p : k->parts())
                if (p.field == &f) return true;
    return false;
}

rt::FieldType exprType(const Field& f) {
    switch (f.type()) {
        case FieldType::Byte:
        case FieldType::Short:
        case FieldType::UShort:
        case FieldType::Long:
        case FieldType::ULong: return rt::FieldType::Integer;
        case FieldType::Real:
        case FieldType::Decimal: return rt::FieldType::Real;
        default: return rt::FieldType::Text;
    }
}

double sqlNumber(const SqlValue& v) {
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto n = std::get_if<Numeric>(&v)) return std::strtod(n->text.c_str(), nullptr);
    if (auto s = std::get_if<std::string>(&v)) return std::strtod(s->c_str(), nullptr);
    return 0;
}

constexpr int kOuterBase = 1 << 20;

}  // namespace

// Names of expressions over the view: fields of the view's tables are its
// columns; bound names come from the caller's bindings; fields of other
// tables are the values in the running thread's record buffers.
class View::Resolver : public rt::ExprResolver {
public:
    Resolver(const View& v, bool nullSafe) : v_(v), nullSafe_(nullSafe) {}

    std::optional<rt::NameRef> lookup(std::string_view name) const override {
        size_t colon = name.find(':');
        if (colon != std::string_view::npos) {
            std::string_view prefix = name.substr(0, colon), fname = name.substr(colon + 1);
            for (const Member& m : v_.members_) {
                if (!sameName(m.table->prefix(), prefix)) continue;
                if (const Field* f = m.table->field(fname); f && f->number() > 0)
                    return ref(*f, v_.columnSql(*f, nullSafe_));
            }
        }
        if (v_.bindings_) {
            if (auto r = v_.bindings_->lookup(name)) {
                if (!r->global) r->handle += kOuterBase;
                varying_ = true;
                return r;
            }
        }
        if (colon != std::string_view::npos) {
            const TableEntry* e = findTableByPrefix(name.substr(0, colon));
            if (e && e->created())
                if (const Field* f = e->record().field(name.substr(colon + 1)); f && f->number() > 0) {
                    varying_ = true;
                    return ref(*f, {});
                }
        }
        // A shared global named without being bound.
        if (const rt::ExprResolver* g = rt::globalNames()) {
            if (auto r = g->lookup(name)) {
                r->global = true;
                varying_ = true;
                return r;
            }
        }
        return std::nullopt;
    }

    rt::Value value(const rt::NameRef& r) const override {
        if (r.global) {
            const rt::ExprResolver* g = rt::globalNames();
            return g ? g->value(r) : rt::Value::null();
        }
        if (r.handle >= kOuterBase) {
            rt::NameRef inner = r;
            inner.handle -= kOuterBase;
            return v_.bindings_->value(inner);
        }
        const Field* f = fields_.at(static_cast<size_t>(r.handle));
        if (f->isText()) return rt::Value::str(f->text());
        return rt::Value::num(f->toDouble());
    }

    // True once a name was found that is not a column of the view: a value
    // that may differ at the next reading.
    bool varying() const { return varying_; }

private:
    rt::NameRef ref(const Field& f, std::string column) const {
        rt::NameRef r;
        r.type = exprType(f);
        r.column = std::move(column);
        r.fixedWidth = f.type() == FieldType::FixedText ? static_cast<size_t>(f.size()) : 0;
        r.noCase = noCaseColumn(f);
        auto it = std::find(fields_.begin(), fields_.end(), &f);
        if (it == fields_.end()) {
            fields_.push_back(&f);
            it = fields_.end() - 1;
        }
        r.handle = static_cast<int>(it - fields_.begin());
        return r;
    }
    const View& v_;
    bool nullSafe_;
    mutable std::vector<const Field*> fields_;
    mutable bool varying_ = false;
};

View::View(Table& primary) {
    members_.push_back({&primary, "A", false, {}, {}, {}});
    if (const Key* k = primary.primaryKey()) setOrder(*k);
}

Connection& View::conn() const { return threadConnection(members_[0].table->info().currentOwner()); }

int View::memberOf(const Table& t) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].table == &t) return static_cast<int>(i);
    return -1;
}

std::string View::columnSql(const Field& f, bool nullSafe) const {
    int m = memberOf(f.table());
    if (m < 0) throw rt::ExprError("The field " + f.fullName() + " is not in the view", 0);
    // Column names are written bare, as the tables are created and as SQL
    // conditions of the program write them (A.ULAZ).
    std::string c = members_[static_cast<size_t>(m)].alias + "." + f.column();
    if (nullSafe && members_[static_cast<size_t>(m)].outer) c = "COALESCE(" + c + (f.isText() ? ", '')" : ", 0)");
    return c;
}

std::string View::idSql() const { return engine() == EngineKind::Postgres ? "A.ctid" : "A.rowid"; }

View& View::join(Table& t, std::vector<std::pair<Field*, Field*>> links, bool outer) {
    Member m{&t, std::string(1, static_cast<char>('A' + members_.size())), outer, {}, {}, {}};
    members_.push_back(m);
    std::string on;
    for (const auto& [mine, other] : links) {
        if (!on.empty()) on += " AND ";
        on += columnSql(*mine, false) + " = " + columnSql(*other, false);
    }
    members_.back().on = on.empty() ? "1 = 1" : on;
    plan_.valid = false;
    filterSql_ = keep(filter_);  // names may now be columns of the new table
    querySql_ = keep(query_);
    return *this;
}

View& View::join(Table& t, std::string_view condition, bool outer) {
    Member m{&t, std::string(1, static_cast<char>('A' + members_.size())), outer, {}, {}, {}};
    members_.push_back(m);
    rt::Expr x = rt::Expr::parse(condition);
    Resolver r(*this, false);
    rt::SqlFilter f = x.toSql(r, exprDialect(engine()));
    if (!f.complete()) {
        members_.pop_back();
        throw rt::ExprError("The join condition \"" + std::string(condition) + "\" cannot be given to the database",
                            0);
    }
    members_.back().on = f.where.empty() ? "1 = 1" : f.where;
    members_.back().onParams.assign(f.params.begin(), f.params.end());
    members_.back().onExpr = x;
    plan_.valid = false;
    filterSql_ = keep(filter_);  // names may now be columns of the new table
    querySql_ = keep(query_);
    return *this;
}

void View::translate() {
    for (Member& m : members_) {
        if (m.onExpr.empty()) continue;
        Resolver r(*this, false);
        rt::SqlFilter f = m.onExpr.toSql(r, exprDialect(engine()));
        if (f.where.empty()) f.where = "1 = 1";
        if (f.where != m.on) plan_.valid = false;
        m.on = std::move(f.where);
        m.onParams.assign(f.params.begin(), f.params.end());
    }
}

void View::setOrder(const Key& key, bool reversed) {
    order_.clear();
    for (const KeyPart& p : key.parts()) order_.push_back({p.field, p.descending != reversed});
    plan_.valid = false;
}

void View::setOrder(std::string_view sortString) {
    std::vector<OrderCol> cols;
    size_t i = 0;
    while (i <= sortString.size()) {
        size_t comma = sortString.find(',', i);
        if (comma == std::string_view::npos) comma = sortString.size();
        std::string_view item = sortString.substr(i, comma - i);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        i = comma + 1;
        if (item.empty()) continue;
        bool desc = false;
        if (item.front() == '+' || item.front() == '-') {
            desc = item.front() == '-';
            item.remove_prefix(1);
        }
        size_t colon = item.find(':');
        const Field* found = nullptr;
        if (colon != std::string_view::npos)
            for (const Member& m : members_)
                if (sameName(m.table->prefix(), item.substr(0, colon)))
                    if (const Field* f = m.table->field(item.substr(colon + 1)); f && f->number() > 0) found = f;
        if (!found) throw rt::ExprError("Unknown field " + std::string(item) + " in the sort order", 0);
        cols.push_back({found, desc});
    }
    order_ = std::move(cols);
    plan_.valid = false;
}

void View::addRange(Field& f, const Field& current) { ranges_.push_back({&f, &current, {}, {}, false}); }
void View::addRange(Field& f, SqlValue value) { ranges_.push_back({&f, nullptr, std::move(value), {}, false}); }
void View::addRange(Field& f, SqlValue low, SqlValue high) {
    ranges_.push_back({&f, nullptr, std::move(low), std::move(high), true});
}
void View::clearRange() { ranges_.clear(); }

void View::setBindings(const rt::ExprResolver* names) {
    bindings_ = names;
    // The names may now stand for other things; one that is gone now is
    // refused at the next reading, as before.
    for (auto [x, t] : {std::pair{&filter_, &filterSql_}, std::pair{&query_, &querySql_}}) {
        try {
            *t = keep(*x);
        } catch (const rt::ExprError&) {
            t->kept = false;
        }
    }
}

View::Translation View::keep(const rt::Expr& x) const {
    Translation t;
    t.kept = true;
    if (x.empty()) return t;
    t.engine = engine();
    Resolver r(*this, true);
    t.sql = x.toSql(r, exprDialect(t.engine));  // refuses unknown names
    // TODAY() is worked out at translation, so it keeps nothing either.
    std::string upper = x.text();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t.kept = !r.varying() && upper.find("TODAY") == std::string::npos;
    return t;
}

rt::SqlFilter View::translation(int which) const {
    const Translation& t = which ? querySql_ : filterSql_;
    if ((which ? query_ : filter_).empty()) return {};
    const EngineKind e = plan_.valid ? plan_.engine : engine();
    if (t.kept && t.engine == e) return t.sql;
    Resolver res(*this, true);
    return (which ? query_ : filter_).toSql(res, exprDialect(e));
}

void View::setFilter(std::string_view expression) {
    rt::Expr x = rt::Expr::parse(expression);
    Translation t = keep(x);
    filter_ = x;
    filterSql_ = std::move(t);
}

void View::setQuery(std::string_view expression) {
    rt::Expr x = rt::Expr::parse(expression);
    Translation t = keep(x);
    query_ = x;
    querySql_ = std::move(t);
}

void View::setContains(const Field* f, std::string_view text) {
    containsField_ = f;
    containsText_ = rt::Value::str(std::string(text)).text;
    while (!containsText_.empty() && containsText_.back() == ' ') containsText_.pop_back();
    if (containsText_.empty()) containsField_ = nullptr;
}

std::string View::whereSql(Params& params) {
    const EngineKind engine = plan().engine;
    std::vector<std::string> conds;
    for (const Range& r : ranges_) {
        std::string c = columnSql(*r.field, true);
        if (r.between) {
            conds.push_back(c + " >= ? AND " + c + " <= ?");
            params.push_back(r.low);
            params.push_back(r.high);
        } else {
            conds.push_back(c + " = ?");
            params.push_back(r.current ? r.current->toSql() : r.low);
        }
    }
    for (int which : {0, 1}) {
        rt::SqlFilter f = translation(which);
        if (f.where.empty()) continue;
        conds.push_back(f.where);
        params.insert(params.end(), f.params.begin(), f.params.end());
    }
    if (!sqlFilter_.empty()) conds.push_back("(" + sqlFilter_ + ")");
    if (containsField_) {
        std::string c = columnSql(*containsField_, true);
        conds.push_back(engine == EngineKind::Postgres
                            ? "strpos(upper(CAST(" + c + " AS TEXT)), upper(CAST(? AS TEXT))) > 0"
                            : "instr(upper(" + c + "), upper(?)) > 0");
        params.push_back(containsText_);
    }
    std::string w;
    for (const auto& c : conds) w += (w.empty() ? "" : " AND ") + c;
    return w;
}

rt::Expr View::residual() {
    plan();
    rt::Expr out;
    for (int which : {0, 1}) out = rt::Expr::both(out, translation(which).residual);
    return out;
}

std::vector<std::string> View::orderExprs() const {
    std::vector<std::string> e;
    for (const OrderCol& c : order_) e.push_back(columnSql(*c.field, true));
    return e;
}

std::string View::keysetCondition(const ViewPosition& p, bool forward, bool inclusive, Params& params) {
    const size_t keys = std::min(plan().exprs.size(), p.keys.size());
    auto value = [&](size_t i) -> const SqlValue& { return i < keys ? p.keys[i] : p.id; };
    // The values in the order keysetText() writes their placeholders.
    const size_t cols = keys + 1;
    if (cols > 1) params.push_back(value(0));
    for (size_t i = 0; i < cols; ++i)
        for (size_t j = 0; j <= i; ++j) params.push_back(value(j));
    if (inclusive)
        for (size_t j = 0; j < cols; ++j) params.push_back(value(j));
    return keysetText(forward, inclusive, keys);
}

const std::string& View::keysetText(bool forward, bool inclusive, size_t keys) {
    const Plan& pl = plan();
    for (const Plan::Keyset& k : pl.keysets)
        if (k.forward == forward && k.inclusive == inclusive && k.keys == keys) return k.text;
    struct Col {
        std::string expr;
        bool asc;
    };
    std::vector<Col> cols;
    for (size_t i = 0; i < keys; ++i) cols.push_back({pl.exprs[i], !order_[i].descending});
    bool pg = pl.engine == EngineKind::Postgres;
    cols.push_back({pl.id, true});
    auto cmp = [&](const Col& c, const char* op) {
        bool isId = &c == &cols.back();
        return c.expr + " " + op + (isId && pg ? " CAST(? AS TID)" : " ?");
    };
    // The first column's bound alone lets the database walk its index from
    // the position; the alternatives below then pick the rows after it.
    std::string cond = "(";
    if (cols.size() > 1) cond += cmp(cols[0], cols[0].asc == forward ? ">=" : "<=") + " AND (";
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i) cond += " OR ";
        cond += "(";
        for (size_t j = 0; j < i; ++j) cond += cmp(cols[j], "=") + " AND ";
        cond += cmp(cols[i], cols[i].asc == forward ? ">" : "<");
        cond += ")";
    }
    if (inclusive) {
        cond += " OR (";
        for (size_t j = 0; j < cols.size(); ++j) cond += (j ? " AND " : "") + cmp(cols[j], "=");
        cond += ")";
    }
    if (cols.size() > 1) cond += ")";
    plan_.keysets.push_back({forward, inclusive, keys, cond + ")"});
    return plan_.keysets.back().text;
}

const View::Plan& View::plan() {
    std::string owner = members_[0].table->info().currentOwner();
    bool fresh = plan_.valid && owner == plan_.owner && plan_.names.size() == members_.size();
    for (size_t i = 0; fresh && i < members_.size(); ++i)
        fresh = members_[i].table->info().currentName() == plan_.names[i];
    if (fresh) return plan_;
    Plan p;
    p.owner = std::move(owner);
    for (const Member& m : members_) p.names.push_back(m.table->info().currentName());
    p.engine = engine();
    p.select = selectSql();
    p.orderBy[0] = orderBySql(false);
    p.orderBy[1] = orderBySql(true);
    p.exprs = orderExprs();
    p.keyCols = keyColumns();
    int columns = 1;
    for (int c : p.keyCols) columns = std::max(columns, c + 1);
    p.wanted.assign(static_cast<size_t>(columns), false);
    for (int c : p.keyCols) p.wanted[static_cast<size_t>(c)] = true;
    p.id = idSql();
    p.valid = true;
    plan_ = std::move(p);
    return plan_;
}

std::string View::orderBySql(bool forward) const {
    std::string s = " ORDER BY ";
    auto exprs = orderExprs();
    for (size_t i = 0; i < exprs.size(); ++i)
        s += exprs[i] + ((order_[i].descending != forward) ? " ASC, " : " DESC, ");
    return s + idSql() + (forward ? " ASC" : " DESC");
}

std::vector<int> View::keyColumns() const {
    std::vector<int> out;
    int fieldsStart = 1;
    for (size_t i = 1; i < members_.size(); ++i)
        if (members_[i].outer) ++fieldsStart;
    int extra = fieldsStart;
    for (const Member& m : members_) extra += static_cast<int>(m.table->fields().size());
    // The column of field f when the statement reads it unchanged, else -1.
    auto fieldColumn = [&](const Field* f) {
        int col = fieldsStart;
        for (const Member& m : members_) {
            const auto& fs = m.table->fields();
            if (m.table == &f->table()) {
                auto it = std::find(fs.begin(), fs.end(), f);
                return m.outer || it == fs.end() ? -1 : col + static_cast<int>(it - fs.begin());
            }
            col += static_cast<int>(fs.size());
        }
        return -1;
    };
    for (const OrderCol& c : order_) {
        int col = fieldColumn(c.field);
        out.push_back(col >= 0 ? col : extra++);
    }
    if (const Key* pk = members_[0].table->primaryKey(); pk && pk->isUnique())
        for (const KeyPart& p : pk->parts()) {
            int col = fieldColumn(p.field);
            out.push_back(col >= 0 ? col : extra++);
        }
    return out;
}

std::string View::selectSql(const std::string& extraWhere) const {
    bool pg = engine() == EngineKind::Postgres;
    std::string s = "SELECT " + idSql() + (pg ? "::text" : "");
    for (size_t i = 1; i < members_.size(); ++i)
        if (members_[i].outer)
            s += ", CASE WHEN " + members_[i].alias + (pg ? ".ctid" : ".rowid") + " IS NULL THEN 0 ELSE 1 END";
    for (const Member& m : members_)
        for (const Field* f : m.table->fields()) s += ", " + m.alias + "." + f->column();
    // Order values and primary key parts that are not read as fields above.
    const std::vector<int> keyCols = keyColumns();
    int lastField = 0;
    for (const Member& m : members_) lastField += static_cast<int>(m.table->fields().size());
    lastField += static_cast<int>(std::count_if(members_.begin(), members_.end(), [](const Member& m) { return m.outer; }));
    size_t k = 0;
    for (const auto& e : orderExprs())
        if (keyCols[k++] > lastField) s += ", " + e;
    if (const Key* pk = members_[0].table->primaryKey(); pk && pk->isUnique())
        for (const KeyPart& p : pk->parts())
            if (keyCols[k++] > lastField) s += ", A." + p.field->column();
    s += " FROM " + sqlTableName(members_[0].table->info().currentName()) + " A";
    for (size_t i = 1; i < members_.size(); ++i)
        s += std::string(members_[i].outer ? " LEFT JOIN " : " JOIN ") +
             sqlTableName(members_[i].table->info().currentName()) + " " + members_[i].alias + " ON " +
             members_[i].on;
    if (!extraWhere.empty()) s += " WHERE " + extraWhere;
    return s;
}

// Reads up to n rows of the view (after extraWhere) in the direction given;
// with a residual filter, reads on in chunks until n rows pass.
std::vector<ViewRow> View::read(const std::string& extraWhere, const Params& extraParams, bool forward, size_t n,
                                bool wantRows) {
    std::vector<ViewRow> out;
    if (n == 0) return out;
    translate();
    const Plan& pl = plan();
    rt::Expr rest = residual();
    Resolver res(*this, true);
    std::vector<RecordImage> saved;
    for (const Member& m : members_) saved.push_back(m.table->save());

    ViewPosition last;
    bool more = true;
    try {
        while (more && out.size() < n) {
            Params params;
            for (size_t i = 1; i < members_.size(); ++i)
                params.insert(params.end(), members_[i].onParams.begin(), members_[i].onParams.end());
            std::string where = whereSql(params);
            auto add = [&](const std::string& c) { where += (where.empty() ? "" : " AND ") + c; };
            if (!extraWhere.empty()) {
                add(extraWhere);
                params.insert(params.end(), extraParams.begin(), extraParams.end());
            }
            if (!last.empty()) add(keysetCondition(last, forward, false, params));
            size_t chunk = rest.empty() ? n - out.size() : std::max<size_t>(n - out.size(), 200);
            std::string sql;
            sql.reserve(pl.select.size() + where.size() + pl.orderBy[forward].size() + 32);
            sql += pl.select;
            if (!where.empty()) sql.append(" WHERE ").append(where);
            sql.append(pl.orderBy[forward]).append(" LIMIT ").append(std::to_string(chunk));
            auto cur = threadConnection(pl.owner).query(sql, params);
            size_t got = 0;
            std::vector<SqlValue> kept(pl.wanted.size());  // the values of keyCols
            auto take = [&](int col) {
                SqlValue v = cur->value(col);
                if (static_cast<size_t>(col) < pl.wanted.size() && pl.wanted[static_cast<size_t>(col)])
                    kept[static_cast<size_t>(col)] = v;
                return v;
            };
            while (cur->next()) {
                ++got;
                int c = 0;
                ViewRow row;
                row.position.id = cur->value(c++);
                std::vector<bool> present(members_.size(), true);
                for (size_t i = 1; i < members_.size(); ++i)
                    if (members_[i].outer) present[i] = sqlNumber(cur->value(c++)) != 0;
                for (size_t i = 0; i < members_.size(); ++i) {
                    Table& t = *members_[i].table;
                    if (present[i]) {
                        for (Field* f : t.fields()) f->fromSql(take(c++));
                    } else {
                        c += static_cast<int>(t.fields().size());
                        t.clear();
                    }
                }
                for (; c < static_cast<int>(pl.wanted.size()); ++c) take(c);
                for (size_t i = 0; i < pl.keyCols.size(); ++i)
                    (i < order_.size() ? row.position.keys : row.position.primaryKey)
                        .push_back(kept[static_cast<size_t>(pl.keyCols[i])]);
                last = row.position;
                if (!rest.empty() && !rest.test(res)) continue;
                if (wantRows)
                    for (size_t i = 0; i < members_.size(); ++i)
                        row.records.push_back(present[i] ? std::optional<RecordImage>(members_[i].table->save())
                                                         : std::nullopt);
                out.push_back(std::move(row));
                if (out.size() >= n) break;
            }
            more = got == chunk && !rest.empty();
        }
    } catch (...) {
        for (size_t i = 0; i < members_.size(); ++i) members_[i].table->restore(saved[i]);
        throw;
    }
    for (size_t i = 0; i < members_.size(); ++i) members_[i].table->restore(saved[i]);
    return out;
}

std::vector<ViewRow> View::page(size_t n, const ViewPosition& from, bool forward) {
    Params params;
    std::string cond = from.empty() ? std::string() : keysetCondition(from, forward, false, params);
    auto rows = read(cond, params, forward, n);
    if (!forward) std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<ViewRow> View::locate(const SqlValue& value, size_t n) {
    // The locator column: the first order column that the range does not fix.
    size_t idx = 0;
    while (idx < order_.size()) {
        bool fixed = false;
        for (const Range& r : ranges_)
            if (!r.between && r.field == order_[idx].field) fixed = true;
        if (!fixed) break;
        ++idx;
    }
    if (idx >= order_.size()) return page(n);
    Params params{value};
    std::string cond = columnSql(*order_[idx].field, true) + (order_[idx].descending ? " <= ?" : " >= ?");
    auto rows = read(cond, params, true, n);
    if (rows.empty()) return page(n, {}, false);
    return rows;
}

std::optional<ViewRow> View::stepLocate(std::string_view ch, const ViewPosition& from) {
    size_t idx = 0;
    while (idx < order_.size()) {
        bool fixed = false;
        for (const Range& r : ranges_)
            if (!r.between && r.field == order_[idx].field) fixed = true;
        if (!fixed) break;
        ++idx;
    }
    if (idx >= order_.size() || ch.empty()) return std::nullopt;
    Params params;
    std::string c = columnSql(*order_[idx].field, true);
    std::string cond = engine() == EngineKind::Postgres
                           ? "upper(substr(CAST(" + c + " AS TEXT), 1, 1)) = upper(CAST(? AS TEXT))"
                           : "upper(substr(" + c + ", 1, 1)) = upper(?)";
    params.push_back(std::string(ch));
    if (!from.empty()) cond += " AND " + keysetCondition(from, true, false, params);
    auto rows = read(cond, params, true, 1);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

void View::load(const ViewRow& row) {
    for (size_t i = 0; i < members_.size() && i < row.records.size(); ++i) {
        if (row.records[i])
            members_[i].table->restore(*row.records[i]);
        else
            members_[i].table->clear();
    }
}

bool View::reread(const ViewPosition& position) {
    Params params;
    std::string cond;
    const Key* pk = members_[0].table->primaryKey();
    if (pk && pk->isUnique() && position.primaryKey.size() == pk->parts().size()) {
        for (size_t i = 0; i < pk->parts().size(); ++i) {
            cond += (i ? " AND " : "") + std::string("A.") + pk->parts()[i].field->column() + " = ?";
            params.push_back(position.primaryKey[i]);
        }
    } else {
        cond = idSql() + (engine() == EngineKind::Postgres ? " = CAST(? AS TID)" : " = ?");
        params.push_back(position.id);
    }
    auto rows = read(cond, params, true, 1);
    if (rows.empty()) return false;
    load(rows.front());
    return true;
}

ViewTotals View::totals(const std::vector<const Field*>& fields) {
    ViewTotals t;
    t.sums.assign(fields.size(), 0.0);
    if (!residual().empty()) {
        std::vector<RecordImage> saved;
        for (const Member& m : members_) saved.push_back(m.table->save());
        t.count = forEach([&] {
            for (size_t i = 0; i < fields.size(); ++i) t.sums[i] += fields[i]->toDouble();
            return true;
        });
        for (size_t i = 0; i < members_.size(); ++i) members_[i].table->restore(saved[i]);
        return t;
    }
    translate();
    Params params;
    for (size_t i = 1; i < members_.size(); ++i)
        params.insert(params.end(), members_[i].onParams.begin(), members_[i].onParams.end());
    std::string where = whereSql(params);
    std::string sql = "SELECT COUNT(*)";
    for (const Field* f : fields) sql += ", SUM(" + columnSql(*f, true) + ")";
    sql += " FROM " + sqlTableName(members_[0].table->info().currentName()) + " A";
    for (size_t i = 1; i < members_.size(); ++i)
        sql += std::string(members_[i].outer ? " LEFT JOIN " : " JOIN ") +
               sqlTableName(members_[i].table->info().currentName()) + " " + members_[i].alias + " ON " +
               members_[i].on;
    if (!where.empty()) sql += " WHERE " + where;
    auto cur = conn().query(sql, params);
    if (cur->next()) {
        t.count = static_cast<int64_t>(sqlNumber(cur->value(0)));
        for (size_t i = 0; i < fields.size(); ++i) t.sums[i] = sqlNumber(cur->value(static_cast<int>(i) + 1));
    }
    return t;
}

int64_t View::forEach(const std::function<bool()>& onRow) {
    int64_t n = 0;
    ViewPosition pos;
    for (;;) {
        auto rows = page(500, pos, true);
        for (const auto& r : rows) {
            load(r);
            ++n;
            if (!onRow()) return n;
        }
        if (rows.size() < 500) return n;
        pos = rows.back().position;
    }
}

}  // namespace dh::db

// The storage-driver registry and the SQL driver.
//
// The SQL driver keeps one table's rows in an SQL table of the thread's
// connection for the table's owner. Ordered reading is keyset reading: every
// batch is a fresh query that continues after the last row read, in the
// key's order with the row id as the final tiebreaker, so a reading never
// loads a whole table and sees the writes made between its reads.
#include "platform/db/driver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/db/open_registry.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

namespace dh::db {

// ---- Driver defaults ----

void Driver::passThrough(std::string_view, const Params&) {
    throw DbError(kErrNotSupported, "this storage driver does not run SQL statements");
}

void Driver::lock(int) {}

void Driver::setOpenMode(int mode) { openMode_ = mode; }

std::string Driver::sendCommand(std::string_view) { return {}; }

// ---- registry of drivers ----

namespace {

std::mutex g_driversMutex;
std::array<DriverFactory, 5>& factories() {
    static std::array<DriverFactory, 5> f{&makeSqlDriver, &makeSqlDriver, nullptr, nullptr, nullptr};
    return f;
}

}  // namespace

void registerDriver(DriverKind kind, DriverFactory factory) {
    std::lock_guard lock(g_driversMutex);
    factories()[static_cast<size_t>(kind)] = factory;
}

std::unique_ptr<Driver> makeDriver(Table& table) {
    DriverFactory f = nullptr;
    {
        std::lock_guard lock(g_driversMutex);
        f = factories()[static_cast<size_t>(table.info().driver)];
    }
    if (!f) throw DbError(kErrNotSupported, "no storage driver for the table " + table.label());
    return f(table);
}

// ---- the SQL driver ----

namespace {

using Row = std::vector<SqlValue>;  // [0] row id, then the columns

// How long a write that takes its own transaction (creating a table, the
// checked update on SQLite) waits for another writer, as a statement outside
// a transaction does.
constexpr int kWriteWaitMs = 30000;

// The largest batch of an ordered reading; batches grow to it from a small
// first one, since a reading often stops after a row or two.
constexpr int kFirstBatch = 20;
constexpr int kLargestBatch = 10000;

// A continue-after condition and the order of its parameters: each entry is
// a key component's position, or the number of components for the row id.
struct ReadSql {
    std::string text;
    std::vector<int> order;
    bool built = false;
};

class SqlDriver : public Driver {
public:
    explicit SqlDriver(Table& t) : Driver(t) {}

    bool exists() override { return conn().tableExists(name()); }
    void create() override;
    void remove() override {
        conn().dropTable(name());
        open_ = false;
        mark_.release();
        resetReading();
    }
    // The open takes the thread's "in use" mark of the table in the open
    // mode (open_registry.h); a conflicting open of another user refuses it.
    void open() override {
        Connection& c = conn();
        const std::string n = name();
        if (!c.tableExists(n))
            throw DbError("42S02", "table " + n + " does not exist");
        mark_.markTable(c, owner_, n, openMode());
        openedName_ = n;
        open_ = true;
        resetReading();
    }
    void close() override {
        open_ = false;
        mark_.release();
        resetReading();
    }
    void setOpenMode(int mode) override {
        if (open_) {
            Connection& c = conn();
            mark_.markTable(c, owner_, openedName_, mode);
        }
        Driver::setOpenMode(mode);
    }
    bool isOpen() const override { return open_; }

    bool fetch(const Key& key) override;
    void set(const Key* key, bool fromBuffer) override;
    bool next() override { return read(true); }
    bool previous() override { return read(false); }
    RowId current() const override { return currentId_; }
    bool reget(const RowId& id) override;
    std::any saveState() const override { return state_; }
    void restoreState(const std::any& s) override {
        if (auto p = std::any_cast<ReadState>(&s)) {
            state_ = *p;
            currentId_ = state_.anchorId;
            formerId_ = std::monostate{};
            image_.clear();
            formerImage_.clear();
        }
        clearBatch();
        passRows_.reset();
        passActive_ = false;
    }

    void insert() override;
    void update() override;
    void erase() override;
    int64_t records() override;
    void empty() override;

    void passThrough(std::string_view sql, const Params& params) override;
    Connection* connection() override { return &conn(); }
    void lock(int waitMs) override { conn().lockTable(lockName(), waitMs); }
    std::string lockName() override { return sqlTableName(name()); }

private:
    // Reading state: the order, and where the reading stands.
    struct ReadState {
        const Key* key = nullptr;  // nullptr: storage order
        enum Anchor { Start, FromValues, AfterRow } anchor = Start;
        std::vector<SqlValue> values;  // key values (FromValues, AfterRow)
        RowId anchorId;                // row id (AfterRow)
        int direction = 0;             // 1 forwards, -1 backwards, 0 none yet
        std::vector<RowId> touched;    // rows updated during this reading
        bool wasTouched(const RowId& id) const {
            for (const RowId& t : touched)
                if (t == id) return true;
            return false;
        }
    };

    // The statement texts of the table, built once for the name and engine
    // they were made for (a name global may give the table another name).
    struct Texts {
        std::string name;  // the SQL name they were built for
        bool pg = false;
        std::string select;  // "SELECT <row id>, <columns> FROM <table>"
        std::string byId, insert, update, erase, count, empty;
        std::vector<std::string> fetch;             // by key number - 1
        std::vector<std::array<ReadSql, 6>> reads;  // by key number (0: storage order), anchor * 2 + forward
    };

    Connection& conn() {
        const std::string owner = table().info().currentOwner();
        if (!conn_ || owner != owner_) {
            conn_ = &threadConnection(owner);
            owner_ = owner;
        }
        return *conn_;
    }
    std::string name() const {
        std::string n = table().info().currentName();
        if (n.empty()) throw DbError("42000", "the table " + table().label() + " has no name");
        return n;
    }
    bool pg() { return conn().engine() == EngineKind::Postgres; }
    // The row id column; PostgreSQL's ctid is selected as text under an alias
    // of its own, so that ORDER BY ctid still sorts by the real row id.
    std::string idSelect() { return pg() ? "ctid::text AS dh_rowid" : "rowid"; }
    std::string idColumn() { return pg() ? "ctid" : "rowid"; }
    std::string idMark() { return pg() ? "CAST(? AS tid)" : "?"; }

    const Texts& texts();
    const ReadSql& readSql(const Key* key, ReadState::Anchor anchor, bool forward);
    void loadRow(SqlValue* row, size_t n);
    void loadRow(Row& row) { loadRow(row.data(), row.size()); }
    std::string keyCondition(const Key* key, bool withId, bool forward, bool inclusive, std::vector<int>& order);
    std::string excludeEmpty(const Key* key);
    std::string orderBy(const Key* key, bool forward);
    // A unique key orders the rows by itself: its reading goes without the
    // row id as tiebreaker, so that the database walks the key's index
    // without comparing every row against the position it continues after.
    static bool uniqueOrder(const Key* key) { return key && key->isUnique(); }
    std::vector<SqlValue> keyValues(const Key& key) const;
    Params rowParams() const;
    bool read(bool forward);
    void checkedUpdate(Connection& c, const std::string& sql, Params& params);
    void resetReading() {
        state_ = ReadState{};
        clearBatch();
        currentId_ = std::monostate{};
        formerId_ = std::monostate{};
        image_.clear();
        formerImage_.clear();
        passRows_.reset();
        passActive_ = false;
    }
    void afterWrite() { clearBatch(); }
    void clearBatch() {
        batch_.clear();
        batchNext_ = 0;
    }
    void requireCurrent() {
        if (std::holds_alternative<std::monostate>(currentId_))
            throw DbError(kErrNoCurrentRow, "there is no current row of " + table().label());
    }
    [[noreturn]] void rowChanged() {
        throw DbError(kErrRowChanged, "the row of " + table().label() + " was changed or removed by another station");
    }

    Connection* conn_ = nullptr;
    std::string owner_;
    std::string openedName_;
    bool open_ = false;
    OpenMark mark_;
    Texts texts_;
    ReadState state_;
    // The rows of the batch read ahead, one after the other (row id, then
    // the columns), and where the next one starts.
    std::vector<SqlValue> batch_;
    size_t batchNext_ = 0;
    size_t batchColumns_ = 0;
    int batchDirection_ = 0;
    int batchSize_ = kFirstBatch;
    RowId currentId_;
    // On PostgreSQL an update gives the row a new id; when the transaction
    // around it is rolled back the row keeps its former id, kept here so
    // that the next write of the same row still finds it.
    RowId formerId_;
    // SQLite keeps a row's id when the row is changed, so there the current
    // row's stored values as this thread read or wrote them last stand in
    // for the changed id: an update whose row holds other values now was
    // changed by another station (kErrRowChanged). The former image is the
    // row before this thread's last write, which a rollback brings back.
    // Empty when unknown (no check then). Not kept on PostgreSQL.
    Row image_;
    Row formerImage_;
    // Pass-through result: the cursor and its first row, read by next().
    std::unique_ptr<Cursor> passRows_;
    bool passHasRow_ = false;
    bool passActive_ = false;
};

// A number as a double, whichever form the engine gave it in: SQLite gives
// the same stored number as an integer or a real, and a decimal bound as
// exact text comes back as the number SQLite stored.
double numberValue(const SqlValue& v) {
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto n = std::get_if<Numeric>(&v)) return std::strtod(n->text.c_str(), nullptr);
    return std::get<double>(v);
}

bool isNumber(const SqlValue& v) {
    return std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v) ||
           std::holds_alternative<Numeric>(v);
}

// Whether two images of a row (row id first, then the columns, as read or
// as written) hold the same stored values.
bool sameStoredRow(const Row& a, const Row& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (!isNumber(a[i]) || !isNumber(b[i]) || numberValue(a[i]) != numberValue(b[i])) return false;
    }
    return true;
}

ColumnKind columnKindOf(const Field& f, int& width) {
    switch (f.type()) {
        case FieldType::Byte: width = 1; return ColumnKind::Integer;
        case FieldType::Short: width = 2; return ColumnKind::Integer;
        case FieldType::UShort: width = 4; return ColumnKind::Integer;
        case FieldType::Long: width = 4; return ColumnKind::Integer;
        case FieldType::ULong: width = 8; return ColumnKind::Integer;
        case FieldType::Real: width = 0; return ColumnKind::Real;
        case FieldType::Decimal: width = 2 * f.size() - 1; return ColumnKind::Decimal;
        case FieldType::FixedText:
        case FieldType::Text: width = f.size(); return ColumnKind::Text;
        case FieldType::Blob: width = 0; return ColumnKind::Blob;
    }
    return ColumnKind::Text;
}

// A text column compares without regard to case when a case-insensitive key
// of the table includes it.
bool columnNoCase(const Table& t, const Field* f) {
    if (!f->isText()) return false;
    for (const Key* k : t.keys())
        if (k->isNoCase())
            for (const KeyPart& p : k->parts())
                if (p.field == f) return true;
    return false;
}

void SqlDriver::create() {
    Connection& c = conn();
    const std::string n = name();
    std::vector<ColumnDef> cols;
    const Table& t = table();
    auto add = [&](const Field* f) {
        ColumnDef d;
        d.name = f->column();
        d.kind = columnKindOf(*f, d.width);
        d.places = f->places();
        d.nocase = columnNoCase(t, f);
        cols.push_back(std::move(d));
    };
    for (const Field* f : t.fields()) add(f);
    for (const Field* f : t.blobs()) add(f);
    // The table and its indexes are made together or not at all: a table left
    // without the index of a unique key would take duplicates from then on.
    // Inside the caller's transaction a savepoint frames them, otherwise a
    // transaction of their own.
    const bool inner = c.inTransaction();
    if (inner) c.execute("SAVEPOINT dh_create");
    else c.begin(kWriteWaitMs);
    try {
        c.execute(createTableSql(c.engine(), n, cols));
        for (const Key* k : t.keys()) {
            std::vector<IndexColumn> ic;
            for (const KeyPart& p : k->parts()) ic.push_back({p.field->column(), p.descending});
            c.execute(createIndexSql(c.engine(), n, k->name(), ic, k->isUnique(), excludeEmpty(k)));
        }
        if (inner) c.execute("RELEASE SAVEPOINT dh_create");
        else c.commit();
    } catch (const DbError&) {
        try {
            if (inner) {
                c.execute("ROLLBACK TO SAVEPOINT dh_create");
                c.execute("RELEASE SAVEPOINT dh_create");
            } else {
                c.rollback();
            }
        } catch (const DbError&) {
        }
        throw;
    }
}

// The condition that leaves out rows whose key components are all empty
// (keys flagged so); empty for other keys.
std::string SqlDriver::excludeEmpty(const Key* key) {
    if (!key || !key->excludesEmpty()) return {};
    std::string cond = "NOT (";
    bool first = true;
    for (const KeyPart& p : key->parts()) {
        if (!first) cond += " AND ";
        first = false;
        cond += p.field->column();
        cond += p.field->isText() ? " = ''" : " = 0";
    }
    return cond + ")";
}

const SqlDriver::Texts& SqlDriver::texts() {
    const std::string n = sqlTableName(open_ ? openedName_ : name());
    const bool isPg = pg();
    if (!texts_.select.empty() && texts_.name == n && texts_.pg == isPg) return texts_;
    Texts t;
    t.name = n;
    t.pg = isPg;
    std::string cols, marks, set;
    auto add = [&](const Field* f) {
        if (!cols.empty()) cols += ", ", marks += ", ", set += ", ";
        cols += f->column();
        marks += "?";
        set += f->column() + " = ?";
    };
    for (const Field* f : table().fields()) add(f);
    for (const Field* f : table().blobs()) add(f);
    const std::string byId = " WHERE " + idColumn() + " = " + idMark();
    t.select = "SELECT " + idSelect() + ", " + cols + " FROM " + n;
    t.byId = t.select + byId;
    // SQLite gives the new row's id through the connection; PostgreSQL
    // returns the row id the insert or update gave the row.
    const std::string returning = isPg ? " RETURNING ctid::text" : "";
    t.insert = "INSERT INTO " + n + " (" + cols + ") VALUES (" + marks + ")" + returning;
    t.update = "UPDATE " + n + " SET " + set + byId + returning;
    t.erase = "DELETE FROM " + n + byId;
    t.count = "SELECT COUNT(*) FROM " + n;
    t.empty = "DELETE FROM " + n;
    for (const Key* k : table().keys()) {
        std::string where;
        for (const KeyPart& p : k->parts()) {
            if (!where.empty()) where += " AND ";
            where += p.field->column() + " = ?";
        }
        if (auto ex = excludeEmpty(k); !ex.empty()) where += " AND " + ex;
        // A unique key finds one row at most; of duplicates, the first in order.
        t.fetch.push_back(t.select + " WHERE " + where + (k->isUnique() ? "" : orderBy(k, true)) + " LIMIT 1");
    }
    t.reads.resize(table().keys().size() + 1);
    texts_ = std::move(t);
    return texts_;
}

const ReadSql& SqlDriver::readSql(const Key* key, ReadState::Anchor anchor, bool forward) {
    const Texts& t = texts();
    ReadSql& r = texts_.reads[key ? static_cast<size_t>(key->number()) : 0][anchor * 2 + (forward ? 1 : 0)];
    if (r.built) return r;
    std::string where;
    if (anchor != ReadState::Start)
        where = keyCondition(key, anchor == ReadState::AfterRow && !uniqueOrder(key), forward,
                             anchor == ReadState::FromValues, r.order);
    if (auto ex = excludeEmpty(key); !ex.empty()) where += (where.empty() ? "" : " AND ") + ex;
    r.text = t.select + (where.empty() ? "" : " WHERE " + where) + orderBy(key, forward) + " LIMIT ?";
    r.built = true;
    return r;
}

// The row's values are moved out: on SQLite into the row image the change
// check compares, which saves copying every column a second time.
void SqlDriver::loadRow(SqlValue* row, size_t n) {
    static const SqlValue kNull;
    size_t i = 1;
    for (Field* f : table().fields()) f->fromSql(i < n ? row[i++] : kNull);
    for (Field* f : table().blobs()) f->fromSql(i < n ? row[i++] : kNull);
    currentId_ = n == 0 ? RowId{} : row[0];
    formerId_ = std::monostate{};
    formerImage_.clear();
    // (Every read builds the texts first, so they tell the engine.)
    if (texts_.pg) {
        image_.clear();
        return;
    }
    image_.resize(n);
    std::move(row, row + n, image_.begin());
}

std::vector<SqlValue> SqlDriver::keyValues(const Key& key) const {
    std::vector<SqlValue> v;
    v.reserve(key.parts().size());
    for (const KeyPart& p : key.parts()) v.push_back(p.field->toSql());
    return v;
}

// The buffer's values in column order (fields, then large objects).
Params SqlDriver::rowParams() const {
    Params params;
    params.reserve(table().fields().size() + table().blobs().size() + 1);
    for (const Field* f : table().fields()) params.push_back(f->toSql());
    for (const Field* f : table().blobs()) params.push_back(f->toSql());
    return params;
}

// Condition over the key's columns (then the row id) selecting the rows
// after (or, inclusive, at or after) a position in the reading direction;
// `order` receives which value each placeholder takes. When every column
// runs the same way it is one row-value comparison, which both engines
// answer by seeking in the key's index; otherwise the first column's bound
// alone lets the database walk its index from the position, and the
// alternatives below it pick the rows after it.
std::string SqlDriver::keyCondition(const Key* key, bool withId, bool forward, bool inclusive,
                                    std::vector<int>& order) {
    struct Col {
        std::string expr, mark;
        bool asc;
    };
    std::vector<Col> cols;
    if (key)
        for (const KeyPart& p : key->parts()) cols.push_back({p.field->column(), "?", !p.descending});
    if (withId) cols.push_back({idColumn(), idMark(), true});
    order.clear();
    if (cols.empty()) return {};
    auto op = [&](const Col& c, bool orEqual) {
        const bool greater = c.asc == forward;
        return std::string(greater ? (orEqual ? " >= " : " > ") : (orEqual ? " <= " : " < "));
    };
    bool sameWay = true;
    for (const Col& c : cols) sameWay = sameWay && c.asc == cols[0].asc;
    if (sameWay) {
        if (cols.size() == 1) {
            order.push_back(0);
            return cols[0].expr + op(cols[0], inclusive) + cols[0].mark;
        }
        std::string left, right;
        for (size_t i = 0; i < cols.size(); ++i) {
            left += (i ? ", " : "(") + cols[i].expr;
            right += (i ? ", " : "(") + cols[i].mark;
            order.push_back(static_cast<int>(i));
        }
        return left + ")" + op(cols[0], inclusive) + right + ")";
    }
    std::string cond = "(" + cols[0].expr + op(cols[0], true) + cols[0].mark + " AND (";
    order.push_back(0);
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i) cond += " OR ";
        cond += "(";
        for (size_t j = 0; j < i; ++j) {
            cond += cols[j].expr + " = " + cols[j].mark + " AND ";
            order.push_back(static_cast<int>(j));
        }
        cond += cols[i].expr + op(cols[i], false) + cols[i].mark + ")";
        order.push_back(static_cast<int>(i));
    }
    if (inclusive) {
        cond += " OR (";
        for (size_t j = 0; j < cols.size(); ++j) {
            cond += (j ? " AND " : "") + cols[j].expr + " = " + cols[j].mark;
            order.push_back(static_cast<int>(j));
        }
        cond += ")";
    }
    return cond + "))";
}

std::string SqlDriver::orderBy(const Key* key, bool forward) {
    std::string s;
    if (key)
        for (const KeyPart& p : key->parts()) {
            const bool asc = (!p.descending) == forward;
            s += (s.empty() ? " ORDER BY " : ", ") + p.field->column() + (asc ? " ASC" : " DESC");
        }
    if (!uniqueOrder(key)) s += (s.empty() ? " ORDER BY " : ", ") + idColumn() + (forward ? " ASC" : " DESC");
    return s;
}

bool SqlDriver::fetch(const Key& key) {
    Connection& c = conn();
    const std::string& sql = texts().fetch[static_cast<size_t>(key.number() - 1)];
    auto cur = c.query(sql, keyValues(key));
    if (!cur->next()) return false;
    Row row;
    row.reserve(static_cast<size_t>(cur->columnCount()));
    for (int i = 0; i < cur->columnCount(); ++i) row.push_back(cur->value(i));
    // The ordered reading, if any, goes on where it stood.
    loadRow(row);
    return true;
}

void SqlDriver::set(const Key* key, bool fromBuffer) {
    resetReading();
    state_.key = key;
    if (key && fromBuffer) {
        state_.anchor = ReadState::FromValues;
        state_.values = keyValues(*key);
    }
}

bool SqlDriver::read(bool forward) {
    if (passActive_) {
        if (!forward || !passRows_ || !passHasRow_) {
            passRows_.reset();
            return false;
        }
        // Columns land in the record's fields by position.
        int i = 0;
        const int n = passRows_->columnCount();
        for (Field* f : table().fields())
            if (i < n) f->fromSql(passRows_->value(i++));
        currentId_ = std::monostate{};
        formerId_ = std::monostate{};
        image_.clear();
        formerImage_.clear();
        passHasRow_ = passRows_->next();
        return true;
    }
    const int dir = forward ? 1 : -1;
    if (batchNext_ >= batch_.size() || batchDirection_ != dir) {
        clearBatch();
        batchDirection_ = dir;
        const Key* key = state_.key;
        const ReadSql& sql = readSql(key, state_.anchor, forward);
        Params params;
        params.reserve(sql.order.size() + 1);
        const int n = key ? static_cast<int>(key->parts().size()) : 0;
        for (int k : sql.order) params.push_back(k < n ? state_.values[static_cast<size_t>(k)] : state_.anchorId);
        // Small first batch (a reading often stops after a row or two), then larger.
        batchSize_ = state_.direction == dir ? std::min(batchSize_ * 5, kLargestBatch) : kFirstBatch;
        params.push_back(static_cast<int64_t>(batchSize_));
        auto cur = conn().query(sql.text, params);
        const int columns = cur->columnCount();
        batchColumns_ = static_cast<size_t>(columns);
        while (cur->next())
            for (int i = 0; i < columns; ++i) batch_.push_back(cur->value(i));
        if (batch_.empty()) return false;
    }
    state_.direction = dir;
    SqlValue* row = &batch_[batchNext_];
    batchNext_ += batchColumns_;
    state_.anchor = ReadState::AfterRow;
    state_.anchorId = row[0];
    if (state_.key) {
        // The anchor's key values are the row's column values.
        const auto& parts = state_.key->parts();
        state_.values.resize(parts.size());
        for (size_t j = 0; j < parts.size(); ++j) state_.values[j] = row[static_cast<size_t>(parts[j].field->number())];
    }
    if (state_.wasTouched(row[0])) return read(forward);
    loadRow(row, batchColumns_);
    return true;
}

bool SqlDriver::reget(const RowId& id) {
    if (std::holds_alternative<std::monostate>(id)) return false;
    const std::string& sql = texts().byId;
    auto cur = conn().query(sql, {id});
    if (!cur->next()) {
        // The current row whose change was rolled back on PostgreSQL is
        // found again under its former id.
        if (!pg() || id != currentId_ || std::holds_alternative<std::monostate>(formerId_) || formerId_ == id)
            return false;
        cur = conn().query(sql, {formerId_});
        if (!cur->next()) return false;
    }
    Row row;
    for (int i = 0; i < cur->columnCount(); ++i) row.push_back(cur->value(i));
    loadRow(row);
    return true;
}

void SqlDriver::insert() {
    Connection& c = conn();
    const Texts& t = texts();
    Params params = rowParams();
    RowId id;
    if (t.pg) {
        auto cur = c.query(t.insert, params);
        if (cur->next()) id = cur->value(0);
    } else {
        c.execute(t.insert, params);
        id = c.lastInsertRowId();
    }
    currentId_ = id;
    formerId_ = std::monostate{};
    formerImage_.clear();
    image_.clear();
    if (!t.pg) {
        // What was written is what the row holds now.
        image_.reserve(params.size() + 1);
        image_.push_back(std::move(id));
        for (SqlValue& v : params) image_.push_back(std::move(v));
    }
    afterWrite();
}

// SQLite: the check that the row still holds what this thread read or wrote
// last, and the write, as one step. Inside the caller's transaction the file's
// write lock is held already; otherwise they run in a transaction of their
// own, so that no other connection's commit falls between them.
void SqlDriver::checkedUpdate(Connection& c, const std::string& sql, Params& params) {
    const bool own = !c.inTransaction();
    if (own) c.begin(kWriteWaitMs);
    Row stored;
    try {
        if (!image_.empty()) {
            auto now = c.query(texts().byId, {currentId_});
            if (now->next())
                for (int i = 0; i < now->columnCount(); ++i) stored.push_back(now->value(i));
            if (!sameStoredRow(stored, image_) && (formerImage_.empty() || !sameStoredRow(stored, formerImage_)))
                rowChanged();
        }
        if (c.execute(sql, params) == 0) rowChanged();
        if (own) c.commit();
    } catch (...) {
        if (own) c.rollback();
        throw;
    }
    if (!stored.empty()) {
        formerImage_ = std::move(stored);
        image_.clear();
        image_.push_back(currentId_);
        for (size_t i = 0; i + 1 < params.size(); ++i) image_.push_back(std::move(params[i]));
    }
}

void SqlDriver::update() {
    requireCurrent();
    Connection& c = conn();
    const Texts& t = texts();
    Params params = rowParams();
    params.push_back(currentId_);
    if (!t.pg) {
        checkedUpdate(c, t.update, params);
    } else {
        // A row changed by another connection since this one read it has a
        // new row id: the update finds nothing and is refused.
        auto cur = c.query(t.update, params);
        bool found = cur->next();
        if (!found && !std::holds_alternative<std::monostate>(formerId_) && formerId_ != currentId_) {
            params.back() = formerId_;
            cur = c.query(t.update, params);
            found = cur->next();
        }
        if (!found) rowChanged();
        formerId_ = params.back();
        currentId_ = cur->value(0);
    }
    // The reading goes on from where it stood; a row written during it is
    // not read a second time when its new key values (or, on PostgreSQL,
    // its new row id) put it further along.
    state_.touched.push_back(currentId_);
    afterWrite();
}

void SqlDriver::erase() {
    requireCurrent();
    const std::string& sql = texts().erase;
    int64_t n = conn().execute(sql, {currentId_});
    if (n == 0 && pg() && !std::holds_alternative<std::monostate>(formerId_) && formerId_ != currentId_)
        n = conn().execute(sql, {formerId_});
    if (n == 0)
        throw DbError(kErrRowChanged, "the row of " + table().label() + " was removed by another station");
    currentId_ = std::monostate{};
    formerId_ = std::monostate{};
    afterWrite();
}

int64_t SqlDriver::records() {
    auto cur = conn().query(texts().count);
    if (!cur->next()) return 0;
    const SqlValue v = cur->value(0);
    if (auto p = std::get_if<int64_t>(&v)) return *p;
    if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto n = std::get_if<Numeric>(&v)) return std::stoll(n->text);
    return 0;
}

void SqlDriver::empty() {
    conn().execute(texts().empty);
    resetReading();
}

void SqlDriver::passThrough(std::string_view sql, const Params& params) {
    resetReading();
    auto cur = conn().query(sql, params);
    // The first row is read at once: a statement that only writes has done
    // its work when this returns.
    passHasRow_ = cur->next();
    passActive_ = true;
    if (cur->columnCount() > 0 && passHasRow_) passRows_ = std::move(cur);
}

}  // namespace

std::unique_ptr<Driver> makeSqlDriver(Table& table) { return std::make_unique<SqlDriver>(table); }

}  // namespace dh::db

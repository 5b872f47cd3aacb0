// The storage-driver registry and the SQL driver.
//
// The SQL driver keeps one table's rows in an SQL table of the thread's
// connection for the table's owner. Ordered reading is keyset reading: every
// batch is a fresh query that continues after the last row read, in the
// key's order with the row id as the final tiebreaker, so a reading never
// loads a whole table and sees the writes made between its reads.
#include "platform/db/driver.h"

#include <algorithm>
#include <cstdio>
#include <array>
#include <deque>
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
        batch_.clear();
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
    void lock(int waitMs) override { conn().lockTable(sqlTableName(name()), waitMs); }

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
    std::string sqlName() { return sqlTableName(open_ ? openedName_ : name()); }
    bool pg() { return conn().engine() == EngineKind::Postgres; }
    std::string idExpr() { return pg() ? "ctid::text" : "rowid"; }
    std::string idCompare(const char* op) { return pg() ? std::string("ctid ") + op + " ?::tid" : std::string("rowid ") + op + " ?"; }
    std::string idColumn() { return pg() ? "ctid" : "rowid"; }

    std::string selectList();
    void loadRow(const Row& row);
    std::string keyCondition(const Key* key, const std::vector<SqlValue>& values, const RowId* id,
                             bool forward, bool inclusive, Params& params);
    std::string excludeEmpty(const Key* key);
    std::string orderBy(const Key* key, bool forward);
    std::vector<SqlValue> keyValues(const Key& key) const;
    std::vector<SqlValue> rowKeyValues(const Key* key) const { return key ? keyValues(*key) : std::vector<SqlValue>{}; }
    bool read(bool forward);
    void resetReading() {
        state_ = ReadState{};
        batch_.clear();
        currentId_ = std::monostate{};
        formerId_ = std::monostate{};
        image_.clear();
        formerImage_.clear();
        passRows_.reset();
        passActive_ = false;
    }
    void afterWrite() { batch_.clear(); }
    void requireCurrent() {
        if (std::holds_alternative<std::monostate>(currentId_))
            throw DbError(kErrNoCurrentRow, "there is no current row of " + table().label());
    }

    Connection* conn_ = nullptr;
    std::string owner_;
    std::string openedName_;
    bool open_ = false;
    OpenMark mark_;
    ReadState state_;
    std::deque<Row> batch_;
    int batchDirection_ = 0;
    int batchSize_ = 20;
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
    // Empty when unknown (no check then).
    Row image_;
    Row formerImage_;
    // Pass-through result: the cursor and its first row, read by next().
    std::unique_ptr<Cursor> passRows_;
    bool passHasRow_ = false;
    bool passActive_ = false;
};

// A number read back from SQLite as the text its NUMERIC columns give
// (integers as they are, others to 15 significant digits): the same stored
// number may come back as a double from RETURNING and as such text from a
// SELECT of a NUMERIC column.
std::string numberText(const SqlValue& v) {
    if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto n = std::get_if<Numeric>(&v)) return n->text;
    return decimalText(std::get<double>(v));
}

bool isNumber(const SqlValue& v) {
    return std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v) ||
           std::holds_alternative<Numeric>(v);
}

// Whether two reads of a row give the same stored values.
bool sameStoredRow(const std::vector<SqlValue>& a, const std::vector<SqlValue>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (!isNumber(a[i]) || !isNumber(b[i]) || numberText(a[i]) != numberText(b[i])) return false;
    }
    return true;
}

// How long creating a table waits for another writer, as a statement outside
// a transaction does.
constexpr int kCreateWaitMs = 30000;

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
    else c.begin(kCreateWaitMs);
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

std::string SqlDriver::selectList() {
    std::string s = idExpr();
    for (const Field* f : table().fields()) s += ", " + f->column();
    for (const Field* f : table().blobs()) s += ", " + f->column();
    return s;
}

void SqlDriver::loadRow(const Row& row) {
    size_t i = 1;
    for (Field* f : table().fields()) f->fromSql(i < row.size() ? row[i++] : SqlValue{});
    for (Field* f : table().blobs()) f->fromSql(i < row.size() ? row[i++] : SqlValue{});
    currentId_ = row.empty() ? RowId{} : row[0];
    formerId_ = std::monostate{};
    image_ = row;
    formerImage_.clear();
}

std::vector<SqlValue> SqlDriver::keyValues(const Key& key) const {
    std::vector<SqlValue> v;
    for (const KeyPart& p : key.parts()) v.push_back(p.field->toSql());
    return v;
}

// Condition over the key's columns (then the row id) selecting the rows
// after (or, inclusive, at or after) the given position in the reading
// direction.
std::string SqlDriver::keyCondition(const Key* key, const std::vector<SqlValue>& values, const RowId* id,
                                    bool forward, bool inclusive, Params& params) {
    struct Col {
        std::string expr;
        bool asc;
        SqlValue v;
        bool isId;
    };
    std::vector<Col> cols;
    if (key)
        for (size_t i = 0; i < key->parts().size() && i < values.size(); ++i) {
            const KeyPart& p = key->parts()[i];
            cols.push_back({p.field->column(), !p.descending, values[i], false});
        }
    if (id) cols.push_back({idColumn(), true, *id, true});
    if (cols.empty()) return "1=1";
    std::string cond = "(";
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i) cond += " OR ";
        cond += "(";
        for (size_t j = 0; j < i; ++j) {
            cond += cols[j].isId ? idCompare("=") : cols[j].expr + " = ?";
            cond += " AND ";
            params.push_back(cols[j].v);
        }
        const bool greater = (cols[i].asc == forward);
        const char* op = greater ? ">" : "<";
        cond += cols[i].isId ? idCompare(op) : cols[i].expr + " " + op + " ?";
        params.push_back(cols[i].v);
        cond += ")";
    }
    if (inclusive) {
        cond += " OR (";
        for (size_t j = 0; j < cols.size(); ++j) {
            if (j) cond += " AND ";
            cond += cols[j].isId ? idCompare("=") : cols[j].expr + " = ?";
            params.push_back(cols[j].v);
        }
        cond += ")";
    }
    return cond + ")";
}

std::string SqlDriver::orderBy(const Key* key, bool forward) {
    std::string s = " ORDER BY ";
    if (key)
        for (const KeyPart& p : key->parts()) {
            const bool asc = (!p.descending) == forward;
            s += p.field->column() + (asc ? " ASC, " : " DESC, ");
        }
    s += idColumn() + (forward ? " ASC" : " DESC");
    return s;
}

bool SqlDriver::fetch(const Key& key) {
    Connection& c = conn();
    Params params;
    std::string where;
    for (const KeyPart& p : key.parts()) {
        if (!where.empty()) where += " AND ";
        where += p.field->column() + " = ?";
        params.push_back(p.field->toSql());
    }
    if (auto ex = excludeEmpty(&key); !ex.empty()) where += " AND " + ex;
    auto cur = c.query("SELECT " + selectList() + " FROM " + sqlName() + " WHERE " + where +
                           orderBy(&key, true) + " LIMIT 1",
                       params);
    if (!cur->next()) return false;
    Row row;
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
        Row row{SqlValue{}};
        for (int i = 0; i < passRows_->columnCount(); ++i) row.push_back(passRows_->value(i));
        // Columns land in the record's fields by position.
        size_t i = 1;
        for (Field* f : table().fields())
            if (i < row.size()) f->fromSql(row[i++]);
        currentId_ = std::monostate{};
        formerId_ = std::monostate{};
        image_.clear();
        formerImage_.clear();
        passHasRow_ = passRows_->next();
        return true;
    }
    const int dir = forward ? 1 : -1;
    if (batch_.empty() || batchDirection_ != dir) {
        batch_.clear();
        batchDirection_ = dir;
        Params params;
        std::string where;
        const Key* key = state_.key;
        switch (state_.anchor) {
            case ReadState::Start:
                break;
            case ReadState::FromValues:
                where = keyCondition(key, state_.values, nullptr, forward, true, params);
                break;
            case ReadState::AfterRow:
                where = keyCondition(key, state_.values, &state_.anchorId, forward, false, params);
                break;
        }
        if (auto ex = excludeEmpty(key); !ex.empty()) where += (where.empty() ? "" : " AND ") + ex;
        // Small first batch (a reading often stops after a row or two), then larger.
        batchSize_ = state_.direction == dir ? std::min(batchSize_ * 5, 2000) : 20;
        const int limit = batchSize_;
        auto cur = conn().query("SELECT " + selectList() + " FROM " + sqlName() +
                                    (where.empty() ? "" : " WHERE " + where) + orderBy(key, forward) +
                                    " LIMIT " + std::to_string(limit),
                                params);
        while (cur->next()) {
            Row row;
            row.reserve(static_cast<size_t>(cur->columnCount()));
            for (int i = 0; i < cur->columnCount(); ++i) row.push_back(cur->value(i));
            batch_.push_back(std::move(row));
        }
        if (batch_.empty()) return false;
    }
    state_.direction = dir;
    Row row = std::move(batch_.front());
    batch_.pop_front();
    state_.anchor = ReadState::AfterRow;
    state_.anchorId = row[0];
    if (state_.key) {
        // The anchor's key values are the row's column values.
        state_.values.clear();
        for (const KeyPart& p : state_.key->parts())
            state_.values.push_back(row[static_cast<size_t>(p.field->number())]);
    }
    if (state_.wasTouched(row[0])) return read(forward);
    loadRow(row);
    return true;
}


bool SqlDriver::reget(const RowId& id) {
    if (std::holds_alternative<std::monostate>(id)) return false;
    auto cur = conn().query("SELECT " + selectList() + " FROM " + sqlName() + " WHERE " + idCompare("="), {id});
    if (!cur->next()) {
        // The current row whose change was rolled back on PostgreSQL is
        // found again under its former id.
        if (!pg() || id != currentId_ || std::holds_alternative<std::monostate>(formerId_) || formerId_ == id)
            return false;
        cur = conn().query("SELECT " + selectList() + " FROM " + sqlName() + " WHERE " + idCompare("="), {formerId_});
        if (!cur->next()) return false;
    }
    Row row;
    for (int i = 0; i < cur->columnCount(); ++i) row.push_back(cur->value(i));
    loadRow(row);
    return true;
}

void SqlDriver::insert() {
    Connection& c = conn();
    std::string cols, marks;
    Params params;
    auto add = [&](const Field* f) {
        if (!cols.empty()) cols += ", ", marks += ", ";
        cols += f->column();
        marks += "?";
        params.push_back(f->toSql());
    };
    for (const Field* f : table().fields()) add(f);
    for (const Field* f : table().blobs()) add(f);
    auto cur = c.query("INSERT INTO " + sqlName() + " (" + cols + ") VALUES (" + marks + ") RETURNING " + selectList(),
                       params);
    Row row;
    if (cur->next())
        for (int i = 0; i < cur->columnCount(); ++i) row.push_back(cur->value(i));
    currentId_ = row.empty() ? RowId{} : row[0];
    formerId_ = std::monostate{};
    image_ = std::move(row);
    formerImage_.clear();
    afterWrite();
}

void SqlDriver::update() {
    requireCurrent();
    Connection& c = conn();
    Row stored;
    if (!pg() && !image_.empty()) {
        auto now = c.query("SELECT " + selectList() + " FROM " + sqlName() + " WHERE " + idCompare("="), {currentId_});
        if (now->next())
            for (int i = 0; i < now->columnCount(); ++i) stored.push_back(now->value(i));
        if (!sameStoredRow(stored, image_) && (formerImage_.empty() || !sameStoredRow(stored, formerImage_)))
            throw DbError(kErrRowChanged,
                          "the row of " + table().label() + " was changed or removed by another station");
    }
    std::string set;
    Params params;
    auto add = [&](const Field* f) {
        if (!set.empty()) set += ", ";
        set += f->column() + " = ?";
        params.push_back(f->toSql());
    };
    for (const Field* f : table().fields()) add(f);
    for (const Field* f : table().blobs()) add(f);
    params.push_back(currentId_);
    const std::string sql =
        "UPDATE " + sqlName() + " SET " + set + " WHERE " + idCompare("=") + " RETURNING " + selectList();
    auto cur = c.query(sql, params);
    bool found = cur->next();
    if (!found && pg() && !std::holds_alternative<std::monostate>(formerId_) && formerId_ != currentId_) {
        params.back() = formerId_;
        cur = c.query(sql, params);
        found = cur->next();
    }
    if (!found)
        throw DbError(kErrRowChanged, "the row of " + table().label() + " was changed or removed by another station");
    formerId_ = params.back();
    currentId_ = cur->value(0);
    if (!stored.empty()) {
        formerImage_ = std::move(stored);
        image_.clear();
        for (int i = 0; i < cur->columnCount(); ++i) image_.push_back(cur->value(i));
    }
    // The reading goes on from where it stood; a row written during it is
    // not read a second time when its new key values (or, on PostgreSQL,
    // its new row id) put it further along.
    state_.touched.push_back(currentId_);
    afterWrite();
}

void SqlDriver::erase() {
    requireCurrent();
    const std::string sql = "DELETE FROM " + sqlName() + " WHERE " + idCompare("=");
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
    auto cur = conn().query("SELECT COUNT(*) FROM " + sqlName());
    if (!cur->next()) return 0;
    const SqlValue v = cur->value(0);
    if (auto p = std::get_if<int64_t>(&v)) return *p;
    if (auto d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto n = std::get_if<Numeric>(&v)) return std::stoll(n->text);
    return 0;
}

void SqlDriver::empty() {
    conn().execute("DELETE FROM " + sqlName());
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

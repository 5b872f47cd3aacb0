// The fixture of the shared-table tests and the stand-in tables.
#include "datalib/system/tests/sys_fixture.h"

#include <stdlib.h>

#include "datalib/runtime/runtime.h"
#include "platform/db/sql.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"

namespace {

std::string owner() { return CON.get(); }

// Registers a stand-in under `label` unless the library has that table.
template <class T>
struct Standin {
    static thread_local T record;
    static thread_local dh::db::AccessRef<T> access;
    static thread_local dh::db::RelateRef<T> relate;
    static thread_local std::unique_ptr<dh::db::RelationManager> owned;
    static inline const dh::db::TableEntry* entry = nullptr;
    static const dh::db::TableEntry* registered() { return entry; }
    static bool add() {
        if (dh::db::findTable(T::def().label)) return false;
        entry = dh::db::registerTable(dh::db::TableEntry{
            .info = &T::def,
            .group = 24,
            .sequence = 0,
            .record = []() -> dh::db::Table& { return record; },
            .access = []() -> dh::db::AccessRefBase& { return access; },
            .relate = []() -> dh::db::RelateRefBase& { return relate; },
            .owned = []() -> std::unique_ptr<dh::db::RelationManager>& { return owned; },
            .makeFileManager = &dh::db::makeFileManagerOf<dh::db::FileManager>,
            .relations = nullptr});
        return true;
    }
};
template <class T> thread_local T Standin<T>::record;
template <class T> thread_local dh::db::AccessRef<T> Standin<T>::access{&Standin<T>::registered};
template <class T> thread_local dh::db::RelateRef<T> Standin<T>::relate{&Standin<T>::registered};
template <class T> thread_local std::unique_ptr<dh::db::RelationManager> Standin<T>::owned;

dh::db::TableInfo standinDef(const char* label, const char* prefix) {
    return dh::db::TableInfo{.label = label, .prefix = prefix, .name = label, .owner = &owner};
}

struct StandinKatartik : dh::db::Table {
    dh::db::Text SHKAT{this, "SHKAT", 13};
    dh::db::Key PO_SHKAT{this, "PO_SHKAT", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHKAT}};
    StandinKatartik() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d = standinDef("KATARTIK", "KART");
        return d;
    }
};

struct StandinImenakupaca : dh::db::Table {
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Key PO_IMENU{this, "PO_IMENU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&IMEKUPCA}};
    StandinImenakupaca() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d = standinDef("IMENAKUPACA", "IMEKUP");
        return d;
    }
};

struct StandinSkpromet : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA}};
    StandinSkpromet() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d = standinDef("SKPROMET", "SKP");
        return d;
    }
};

struct StandinKamobr : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA, &BROJ}};
    StandinKamobr() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d = standinDef("KAMOBR", "KAMOBR");
        return d;
    }
};

[[maybe_unused]] const bool standins = [] {
    Standin<StandinKatartik>::add();
    Standin<StandinImenakupaca>::add();
    Standin<StandinSkpromet>::add();
    Standin<StandinKamobr>::add();
    return true;
}();

}  // namespace

namespace sys {

dh::datalib::TableRef table(const char* label) { return dh::datalib::tableByLabel(label); }

void addRow(const char* label, std::initializer_list<std::pair<const char*, dh::db::SqlValue>> columns) {
    dh::datalib::TableRef t = table(label);
    ASSERT_TRUE(t) << label;
    ASSERT_EQ(t.file().TryOpen(), dh::db::LevelOk) << label;
    // Every column gets a value (blank or 0 unless given), as a row written
    // through the table would have; the table's own checks are not run.
    dh::db::Table& r = t.record();
    const dh::db::RecordImage saved = r.save();
    r.clear();
    for (const auto& [c, v] : columns) t.field(std::string(r.prefix()) + ":" + c).fromSql(v);
    std::string cols, marks;
    dh::db::Params params;
    for (const dh::db::Field* f : r.fields()) {
        if (!cols.empty()) cols += ", ", marks += ", ";
        cols += f->column();
        marks += "?";
        params.push_back(f->toSql());
    }
    r.restore(saved);
    dh::db::threadConnection(dh::rt::clip(CON.get()))
        .execute("INSERT INTO " + dh::db::sqlTableName(r.info().currentName()) + " (" + cols + ") VALUES (" + marks +
                     ")",
                 params);
    t.file().Close();
}

int countRows(const std::string& table, const std::string& where, const dh::db::Params& params) {
    dh::db::Connection& c = dh::db::threadConnection(dh::rt::clip(CON.get()));
    if (!c.tableExists(table)) return 0;
    auto cur = c.query("SELECT COUNT(*) FROM " + dh::db::sqlTableName(table) + " WHERE " + where, params);
    cur->next();
    return static_cast<int>(std::get<int64_t>(cur->value(0)));
}

void SysTest::SetUp() {
    DbTest::SetUp();
    std::string tmpl = (std::filesystem::temp_directory_path() / "dh_sys_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    dh::rt::setBaseDir(dir);
    dh::rt::setWorkingDir(dir / "work");
    std::filesystem::create_directories(dir / "work");
    scoped_ = std::make_unique<dh::rt::ScopedMessageSink>(sink);
    dh::datalib::load();
    CON = owner;
}

void SysTest::TearDown() {
    dh::datalib::unload();
    dh::db::closeThreadConnections();
    dh::datalib::InitGlobalVariables();
    scoped_.reset();
    dh::rt::setWorkingDir({});
    dh::rt::setBaseDir({});
    std::filesystem::remove_all(dir);
    DbTest::TearDown();
}

dh::db::Connection& SysTest::db() { return dh::db::threadConnection(dh::rt::clip(CON.get())); }

std::vector<int> SysTest::shown() const {
    std::vector<int> out;
    for (const auto& m : sink.messages()) out.push_back(m.number);
    return out;
}

std::vector<std::string> SysTest::texts() const {
    std::vector<std::string> out;
    for (const auto& m : sink.messages()) out.push_back(m.text);
    return out;
}

}  // namespace sys

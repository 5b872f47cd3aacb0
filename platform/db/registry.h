// The process-wide list of table definitions, and the macros that declare a
// table's per-thread objects and register it.
//
// In the area's header, after the table struct:
//     DH_DECLARE_TABLE(NALOZI, NAL)
// declares the running thread's objects:
//     extern thread_local NALOZI NAL;                            // file structure + record buffer
//     extern thread_local dh::db::AccessRef<NALOZI> ACCESS_NALOZI; // file manager reference
//     extern thread_local dh::db::RelateRef<NALOZI> RELATE_NALOZI; // relation manager reference
// In the area's .cpp, once:
//     DH_DEFINE_TABLE(NALOZI, NAL, 3)                       // group 3, plain file manager
//     DH_DEFINE_TABLE_FM(VOZILA, VOZ, 5, VozilaFileManager) // a file manager subclass of its own
// and, for a table that defines relations, its catalogue entry:
//     DH_TABLE_RELATIONS(NALOZI) { rm.AddRelation(...); ... }
//
// A thread's objects of a table are made on the thread's first use of the
// table (its ACCESS_, RELATE_ or record object), once the runtime has put the
// thread's tables in use (startThreadTables); a thread that uses ten of five
// hundred tables makes ten. Making them costs no database work: files open on
// first use, relations register on first need. The runtime kills what the
// thread made at its end (endThreadTables), in group order
// (tablesInOrder()).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/relation_manager.h"
#include "platform/db/table.h"

namespace dh::db {

// One registered table: its definition and what the runtime needs to make,
// start and kill the running thread's objects of it.
struct TableEntry {
    const TableInfo& (*info)() = nullptr;
    int group = 0;
    int sequence = 0;  // registration order (set by registerTable)
    Table& (*record)() = nullptr;                       // the thread's file structure/record buffer
    AccessRefBase& (*access)() = nullptr;               // the thread's ACCESS reference
    RelateRefBase& (*relate)() = nullptr;               // the thread's RELATE reference
    std::unique_ptr<RelationManager>& (*owned)() = nullptr;  // the thread's owning reference
    std::unique_ptr<FileManager> (*makeFileManager)(Table&, AccessRefBase*) = nullptr;
    RelationManager::RelationList relations = nullptr;  // catalogue entry (may be none)

    const std::string& label() const { return info().label; }
    const std::string& prefix() const { return info().prefix; }

    // Makes and starts the running thread's objects of this table when the
    // thread's tables are in use and it has none yet (for an alias, the
    // aliased table's first). The references call it on first use.
    void makeObjects() const;
    // CreateObjects for this table in the running thread: allocates the file
    // and relation manager objects and sets RELATE. Nothing is opened.
    void createObjects() const;
    // RELATE_<T>.Init: the file manager's Init (sets ACCESS), the base Init
    // with framing on; for an alias SetAlias with the aliased table's RELATE
    // (the aliased table must have been initialised first in this thread).
    void initRelations() const;
    // KillObjects: the relation manager's Kill (kills and frees the file
    // manager, clears ACCESS and RELATE), then frees the relation manager.
    void killObjects() const;
    // Whether the running thread may use this table: its objects exist, or
    // they will be made on first use.
    bool created() const;
    // Whether the running thread's objects of this table exist now.
    bool made() const;
};

// Registers a definition (called by DH_DEFINE_TABLE at load). Returns the
// stored entry.
const TableEntry* registerTable(TableEntry entry);
// Attaches a catalogue relation list to a label (DH_TABLE_RELATIONS).
bool registerRelations(std::string_view label, RelationManager::RelationList list);
// Every registered table, by group and then registration order; aliases
// after the tables they alias within that order.
std::vector<const TableEntry*> tablesInOrder();
// By label ("NALOZI", case-insensitive) or by field prefix ("NAL").
const TableEntry* findTable(std::string_view label);
const TableEntry* findTableByPrefix(std::string_view prefix);

// Puts the running thread's tables in use: from now on each table's objects
// are made on the thread's first use of it, and its file managers report to
// the error handler in force now (sharedErrorHandler()), also when another is
// set later. Nothing is made here. A second call changes nothing.
void startThreadTables();
// Ends the running thread's use of its tables: kills and frees the objects it
// made, in group order; later uses make nothing until startThreadTables.
void endThreadTables();
// Whether the running thread's tables are in use.
bool threadTablesInUse();
// The tables whose objects the running thread has made and not killed, in the
// order they were made.
std::vector<const TableEntry*> threadTablesMade();
// Gives the running thread's file managers, those made and those still to be
// made, another error handler.
void setThreadTablesErrors(rt::ErrorClass* errors);

// For tests and tools: the same two steps under the names the tests use.
void createAllThreadObjects();
void killAllThreadObjects();

template <class FM>
std::unique_ptr<FileManager> makeFileManagerOf(Table& t, AccessRefBase* ref) {
    return std::make_unique<FM>(t, ref);
}

struct RelationsRegistration {
    RelationsRegistration(std::string_view label, RelationManager::RelationList list) {
        registerRelations(label, list);
    }
};

}  // namespace dh::db

// The type is written `struct TYPE` so that the macros also serve a table
// whose record object is named like the table itself (DH_DECLARE_TABLE(PRAVA,
// PRAVA)): after that declaration the plain name means the object.
#define DH_DECLARE_TABLE(TYPE, PREFIX)                                      \
    extern thread_local struct TYPE PREFIX;                                 \
    extern thread_local ::dh::db::AccessRef<struct TYPE> ACCESS_##TYPE;     \
    extern thread_local ::dh::db::RelateRef<struct TYPE> RELATE_##TYPE;

#define DH_DEFINE_TABLE_FM(TYPE, PREFIX, GROUP, FMCLASS)                                                   \
    namespace {                                                                                            \
    const ::dh::db::TableEntry* dh_table_##TYPE();                                                         \
    }                                                                                                      \
    thread_local struct TYPE PREFIX;                                                                       \
    thread_local ::dh::db::AccessRef<struct TYPE> ACCESS_##TYPE{&dh_table_##TYPE};                         \
    thread_local ::dh::db::RelateRef<struct TYPE> RELATE_##TYPE{&dh_table_##TYPE};                         \
    namespace {                                                                                            \
    thread_local std::unique_ptr<::dh::db::RelationManager> dh_owned_rm_##TYPE;                           \
    const ::dh::db::TableEntry* const dh_entry_##TYPE = ::dh::db::registerTable(::dh::db::TableEntry{      \
        .info = &TYPE::def,                                                                                \
        .group = (GROUP),                                                                                  \
        .sequence = 0,                                                                                     \
        .record = []() -> ::dh::db::Table& { return PREFIX; },                                             \
        .access = []() -> ::dh::db::AccessRefBase& { return ACCESS_##TYPE; },                              \
        .relate = []() -> ::dh::db::RelateRefBase& { return RELATE_##TYPE; },                              \
        .owned = []() -> std::unique_ptr<::dh::db::RelationManager>& { return dh_owned_rm_##TYPE; },       \
        .makeFileManager = &::dh::db::makeFileManagerOf<FMCLASS>,                                          \
        .relations = nullptr});                                                                            \
    const ::dh::db::TableEntry* dh_table_##TYPE() { return dh_entry_##TYPE; }                              \
    }

#define DH_DEFINE_TABLE(TYPE, PREFIX, GROUP) DH_DEFINE_TABLE_FM(TYPE, PREFIX, GROUP, ::dh::db::FileManager)

// The catalogue entry of a table's relations: a function body in which `rm`
// is the table's relation manager of the running thread.
#define DH_TABLE_RELATIONS(TYPE)                                                                  \
    static void dh_relations_##TYPE(::dh::db::RelationManager& rm);                              \
    static const ::dh::db::RelationsRegistration dh_relreg_##TYPE{#TYPE, &dh_relations_##TYPE};   \
    static void dh_relations_##TYPE([[maybe_unused]] ::dh::db::RelationManager& rm)

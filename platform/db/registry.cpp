// The process-wide list of table definitions.
#include "platform/db/registry.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "platform/rt/text.h"

namespace dh::db {

namespace {

struct Store {
    std::mutex m;
    std::deque<TableEntry> entries;  // stable addresses
    std::map<std::string, RelationManager::RelationList> relations;  // by upper-case label
    int sequence = 0;
};

Store& store() {
    static Store* s = new Store();  // never destroyed: used from static initialisers and thread ends
    return *s;
}

// The running thread's use of its tables.
struct ThreadTables {
    bool inUse = false;
    rt::ErrorClass* errors = nullptr;     // the handler its file managers report to
    std::vector<const TableEntry*> made;  // in the order they were made
};
thread_local ThreadTables t_tables;

RelationManager::RelationList relationsOf(const std::string& label) {
    Store& s = store();
    std::lock_guard lock(s.m);
    auto it = s.relations.find(rt::upper(label));
    return it == s.relations.end() ? nullptr : it->second;
}

}  // namespace

const TableEntry* registerTable(TableEntry entry) {
    Store& s = store();
    std::lock_guard lock(s.m);
    entry.sequence = ++s.sequence;
    s.entries.push_back(entry);
    return &s.entries.back();
}

bool registerRelations(std::string_view label, RelationManager::RelationList list) {
    Store& s = store();
    std::lock_guard lock(s.m);
    s.relations[rt::upper(label)] = list;
    return true;
}

namespace {

// Sorts tables by group and then registration order, aliases after every
// table they may alias.
void sortInOrder(std::vector<const TableEntry*>& tables) {
    std::stable_sort(tables.begin(), tables.end(), [](const TableEntry* a, const TableEntry* b) {
        const bool aa = a->info().isAlias(), ba = b->info().isAlias();
        if (aa != ba) return !aa;
        if (a->group != b->group) return a->group < b->group;
        return a->sequence < b->sequence;
    });
}

}  // namespace

std::vector<const TableEntry*> tablesInOrder() {
    Store& s = store();
    std::vector<const TableEntry*> out;
    {
        std::lock_guard lock(s.m);
        for (const TableEntry& e : s.entries) out.push_back(&e);
    }
    sortInOrder(out);
    return out;
}

const TableEntry* findTable(std::string_view label) {
    Store& s = store();
    std::lock_guard lock(s.m);
    for (const TableEntry& e : s.entries)
        if (rt::compareNoCase(e.label(), label) == 0) return &e;
    return nullptr;
}

const TableEntry* findTableByPrefix(std::string_view prefix) {
    Store& s = store();
    std::lock_guard lock(s.m);
    for (const TableEntry& e : s.entries)
        if (rt::compareNoCase(e.prefix(), prefix) == 0) return &e;
    return nullptr;
}

void makeThreadObjects(const TableEntry* (*entry)()) {
    if (const TableEntry* e = entry()) e->makeObjects();
}

void TableEntry::makeObjects() const {
    if (!t_tables.inUse || made()) return;
    if (info().isAlias())
        if (const TableEntry* base = findTable(info().aliasOf)) base->makeObjects();
    createObjects();
    initRelations();
}

void TableEntry::createObjects() const {
    std::unique_ptr<RelationManager>& slot = owned();
    if (slot) return;
    Table& t = record();
    slot = std::make_unique<RelationManager>(makeFileManager(t, &access()), &relate());
    RelationManager::RelationList list = relations ? relations : relationsOf(label());
    slot->SetRelationList(list);
    relate().set(slot.get());
    t_tables.made.push_back(this);
}

void TableEntry::initRelations() const {
    RelationManager* rm = owned().get();
    if (!rm) return;
    if (info().isAlias()) {
        // The alias records the aliased table's managers of this thread.
        if (const TableEntry* base = findTable(info().aliasOf); base && base->made()) {
            if (FileManager* fm = rm->OwnedFileManager()) fm->SetAliasedFile(base->access().made());
        }
    }
    rm->StartUp();
    if (t_tables.errors && rm->Me) rm->Me->SetErrors(t_tables.errors);
    if (info().isAlias()) {
        if (const TableEntry* base = findTable(info().aliasOf); base && base->made()) {
            if (FileManager* fm = rm->Me) fm->SetAliasedFile(base->access().made());
            rm->SetAlias(base->relate().made());
        }
    }
}

void TableEntry::killObjects() const {
    std::unique_ptr<RelationManager>& slot = owned();
    if (!slot) return;
    slot->Kill();
    slot.reset();
    relate().set(nullptr);
    access().set(nullptr);
    auto& made = t_tables.made;
    made.erase(std::remove(made.begin(), made.end(), this), made.end());
}

bool TableEntry::created() const { return t_tables.inUse || made(); }

bool TableEntry::made() const { return owned() != nullptr; }

void startThreadTables() {
    if (t_tables.inUse) return;
    t_tables.inUse = true;
    t_tables.errors = sharedErrorHandler();
}

void endThreadTables() {
    t_tables.inUse = false;
    t_tables.errors = nullptr;
    std::vector<const TableEntry*> made = t_tables.made;
    sortInOrder(made);
    for (const TableEntry* e : made) e->killObjects();
}

bool threadTablesInUse() { return t_tables.inUse; }

std::vector<const TableEntry*> threadTablesMade() { return t_tables.made; }

void setThreadTablesErrors(rt::ErrorClass* errors) {
    t_tables.errors = errors;
    for (const TableEntry* e : t_tables.made)
        if (FileManager* fm = e->access().made()) fm->SetErrors(errors);
}

void createAllThreadObjects() { startThreadTables(); }

void killAllThreadObjects() { endThreadTables(); }

}  // namespace dh::db

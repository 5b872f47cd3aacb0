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

std::vector<const TableEntry*> tablesInOrder() {
    Store& s = store();
    std::vector<const TableEntry*> out;
    {
        std::lock_guard lock(s.m);
        for (const TableEntry& e : s.entries) out.push_back(&e);
    }
    std::stable_sort(out.begin(), out.end(), [](const TableEntry* a, const TableEntry* b) {
        const bool aa = a->info().isAlias(), ba = b->info().isAlias();
        if (aa != ba) return !aa;  // aliases after every table they may alias
        if (a->group != b->group) return a->group < b->group;
        return a->sequence < b->sequence;
    });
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

void TableEntry::createObjects() const {
    std::unique_ptr<RelationManager>& slot = owned();
    if (slot) return;
    Table& t = record();
    slot = std::make_unique<RelationManager>(makeFileManager(t, &access()), &relate());
    RelationManager::RelationList list = relations ? relations : relationsOf(label());
    slot->SetRelationList(list);
    relate().set(slot.get());
}

void TableEntry::initRelations() const {
    RelationManager* rm = owned().get();
    if (!rm) return;
    if (info().isAlias()) {
        // The alias records the aliased table's managers of this thread.
        if (const TableEntry* base = findTable(info().aliasOf); base && base->created()) {
            if (FileManager* fm = rm->OwnedFileManager()) fm->SetAliasedFile(base->access().get());
        }
    }
    rm->StartUp();
    if (info().isAlias()) {
        if (const TableEntry* base = findTable(info().aliasOf); base && base->created()) {
            if (FileManager* fm = rm->Me) fm->SetAliasedFile(base->access().get());
            rm->SetAlias(base->relate().get());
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
}

bool TableEntry::created() const { return owned() != nullptr; }

void createAllThreadObjects() {
    const auto tables = tablesInOrder();
    for (const TableEntry* e : tables) e->createObjects();
    for (const TableEntry* e : tables) e->initRelations();
}

void killAllThreadObjects() {
    for (const TableEntry* e : tablesInOrder()) e->killObjects();
}

}  // namespace dh::db

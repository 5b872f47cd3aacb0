// What the general-ledger tables share: the deny-write open of the work
// tables, relations towards tables of other areas, and work-table names.
#include "datalib/tables/ledger/ledger_managers.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/db/sql.h"

namespace dh::ledger {

int DenyWriteFileManager::UseFile() {
    const bool first = !Initialized();
    const int before = OpenMode;
    const int r = FileManager::UseFile();
    if (first && before == kOpenDenyNone) OpenMode = kOpenDenyWrite;
    return r;
}

namespace {

// The running thread's relation manager of a table of another area, or null
// when that table is not registered or has no objects in this thread.
dh::db::RelationManager* relatedByLabel(std::string_view label, const dh::db::TableEntry** entry) {
    const dh::db::TableEntry* e = dh::db::findTable(label);
    if (!e || !e->created()) return nullptr;
    *entry = e;
    return e->relate().get();
}

}  // namespace

void AddPlainRelation(dh::db::RelationManager& rm, std::string_view label) {
    const dh::db::TableEntry* e = nullptr;
    if (dh::db::RelationManager* other = relatedByLabel(label, &e)) rm.AddRelation(*other);
}

void AddRelationTo(dh::db::RelationManager& rm, std::string_view label, int updateRule, int deleteRule,
                   std::string_view keyName,
                   std::initializer_list<std::pair<dh::db::Field*, std::string_view>> links) {
    const dh::db::TableEntry* e = nullptr;
    dh::db::RelationManager* other = relatedByLabel(label, &e);
    if (!other) return;
    dh::db::Table& t = e->record();
    dh::db::Key* key = t.key(keyName);
    if (!key)
        throw std::logic_error("relation of " + rm.Me->Record().label() + " to " + std::string(label) +
                               ": no key " + std::string(keyName));
    rm.AddRelation(*other, updateRule, deleteRule, *key);
    for (const auto& [mine, theirName] : links) {
        dh::db::Field* theirs = t.field(theirName);
        if (!theirs)
            throw std::logic_error("relation of " + rm.Me->Record().label() + " to " + std::string(label) +
                                   ": no field " + std::string(theirName));
        rm.AddRelationLink(*mine, *theirs);
    }
}


std::string BudgetFormName(char letter, int number) {
    if (number < 1 || number > 9999) throw std::out_of_range("budget form number outside 1..9999");
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return std::string("TMP") + letter + digits + ".TPS";
}

std::string RandomBudgetFormName(char letter) {
    thread_local std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 9999);
    return BudgetFormName(letter, pick(gen));
}

}  // namespace dh::ledger

// Reaching tables of other areas by their labels.
#include "datalib/runtime/lookup.h"

#include <stdexcept>
#include <string>

#include "platform/rt/errors.h"

namespace dh::datalib {

namespace {
[[noreturn]] void missing(const db::TableEntry* e, std::string_view what) {
    throw std::logic_error("table " + (e ? e->label() : std::string("?")) + ": " + std::string(what));
}
}  // namespace

db::Table& TableRef::record() const { return entry->record(); }

db::FileManager& TableRef::file() const {
    if (!entry->access()) missing(entry, "the running thread has no file manager of it");
    return *entry->access();
}

db::RelationManager& TableRef::relations() const {
    if (!entry->relate()) missing(entry, "the running thread has no relation manager of it");
    return *entry->relate();
}

db::Key& TableRef::key(std::string_view fullName) const {
    db::Key* k = entry->record().key(fullName);
    if (!k) missing(entry, "no key " + std::string(fullName));
    return *k;
}

db::Field& TableRef::field(std::string_view fullName) const {
    db::Field* f = entry->record().field(fullName);
    if (!f) missing(entry, "no field " + std::string(fullName));
    return *f;
}

TableRef tableByLabel(std::string_view label) { return TableRef{db::findTable(label)}; }

int CheckInTable(db::FileManager& self, int fieldNumber, bool handleErrors, int base, std::string_view label,
                 std::string_view keyName, std::string_view keyField, std::string_view displayName) {
    if (TableRef other = tableByLabel(label)) {
        db::Field& theirs = other.field(keyField);
        db::Field* mine = self.Record().field(fieldNumber);
        if (!mine) return base;
        return self.CheckInFile(fieldNumber, handleErrors, base, other.file(), other.key(keyName),
                                {{&theirs, mine}}, displayName);
    }
    db::Field* mine = self.Record().field(fieldNumber);
    if (!mine) return base;
    self.SetField(displayName);
    if (mine->isEmpty()) return base;
    int result = rt::level::Fatal;
    if (handleErrors) {
        rt::ErrorClass* e = self.Errors();
        e->SetFile(self.Record().label());
        result = e->ThrowMessage(rt::msg::MustExist, label);
        if (result == rt::level::Benign) result = rt::level::Notify;
    }
    return result;
}

namespace {
// The table of that label when the running thread has its objects.
TableRef present(std::string_view label) {
    TableRef t = tableByLabel(label);
    if (t && !t.entry->created()) t.entry = nullptr;
    return t;
}
}  // namespace

void AddPlainRelation(db::RelationManager& rm, std::string_view label) {
    if (TableRef other = present(label)) rm.AddRelation(other.relations());
}

void AddRelationTo(db::RelationManager& rm, std::string_view label, int updateRule, int deleteRule,
                   std::string_view keyName, const std::vector<std::pair<db::Field*, std::string_view>>& links) {
    TableRef other = present(label);
    if (!other) return;
    rm.AddRelation(other.relations(), updateRule, deleteRule, other.key(keyName));
    for (const auto& [mine, theirName] : links) rm.AddRelationLink(*mine, other.field(theirName));
}

}  // namespace dh::datalib

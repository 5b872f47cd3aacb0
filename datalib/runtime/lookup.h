// Reaching tables of other areas by their labels: field checks and relation
// catalogues name tables (KATARTIK, IMENAKUPACA, SKPROMET ...) that other
// areas of the library define. They are
// found at the moment of use in the running thread's objects, so a table
// that joins the library later is picked up without a change here.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/registry.h"

namespace dh::datalib {

// The running thread's record, file manager and relation manager of a table
// given by label; `entry` is null when the library has no such table.
// Throws std::logic_error when the table exists but the running thread has
// no objects of it.
struct TableRef {
    const db::TableEntry* entry = nullptr;
    explicit operator bool() const { return entry != nullptr; }
    db::Table& record() const;
    db::FileManager& file() const;
    db::RelationManager& relations() const;
    // A key or field by full name ("KART:PO_SHKAT", "KART:SHKAT"); throws
    // std::logic_error when the table lacks it.
    db::Key& key(std::string_view fullName) const;
    db::Field& field(std::string_view fullName) const;
};
TableRef tableByLabel(std::string_view label);

// The field check "must exist in another table" against a table given by
// label, for ValidateFieldServer overrides: field `fieldNumber` of `self`
// must be found in `label` by the one-component key `keyName`, whose field is
// `keyField`. A blank value passes without a lookup. When the library has no
// such table the value cannot be found: the answer is 3 and, with
// handleErrors, message 18 names the table, as for a table that cannot be
// opened. Otherwise as FileManager::CheckInFile.
int CheckInTable(db::FileManager& self, int fieldNumber, bool handleErrors, int base, std::string_view label,
                 std::string_view keyName, std::string_view keyField, std::string_view displayName);

// Relations towards a table of another area given by label, for relation
// lists: nothing is registered while the library has no such table, or the
// running thread has no objects of it. A table that exists must have the
// named key and fields (std::logic_error otherwise: the two definitions
// disagree). AddRelationTo links each field of `rm`'s table to the other
// table's field of the given full name.
void AddPlainRelation(db::RelationManager& rm, std::string_view label);
void AddRelationTo(db::RelationManager& rm, std::string_view label, int updateRule, int deleteRule,
                   std::string_view keyName, const std::vector<std::pair<db::Field*, std::string_view>>& links);

}  // namespace dh::datalib

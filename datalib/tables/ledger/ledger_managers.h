// The file-manager classes of the general-ledger tables and the helpers
// their definitions share. Internal to datalib/tables/ledger: modules include
// ledger_tables.h only.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/ledger/ledger_tables.h"

namespace dh::ledger {

inline constexpr const char* kOptions = dh::datalib::kSqlOptions;
inline constexpr const char* kTurboOptions = dh::datalib::kSqlTurboOptions;

using dh::datalib::CompanyOwner;

// The open mode of the per-user work tables: read and write, write denied to
// others. The default is 0x42 (nothing denied).
inline constexpr int kOpenDenyWrite = 0x22;
inline constexpr int kOpenDenyNone = 0x42;

// A work table opened with write access denied to others: the first use in a
// thread sets OpenMode to 0x22, unless the opener set a mode of its own
// before that first use.
class DenyWriteFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int UseFile() override;
};

// Relations towards tables of other areas, found by label when the relation
// list runs. A table that is not registered, or whose objects the running
// thread does not have, is left out; one that is registered must have the
// named key and fields (std::logic_error otherwise: the two definitions
// disagree).
void AddPlainRelation(dh::db::RelationManager& rm, std::string_view label);
void AddRelationTo(dh::db::RelationManager& rm, std::string_view label, int updateRule, int deleteRule,
                   std::string_view keyName,
                   std::initializer_list<std::pair<dh::db::Field*, std::string_view>> links);

}  // namespace dh::ledger

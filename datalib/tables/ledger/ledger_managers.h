// The file-manager classes of the general-ledger tables and the helpers
// their definitions share. Internal to datalib/tables/ledger: modules include
// the topic headers (chart_of_accounts.h, vouchers.h, ...) only.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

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

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;

}  // namespace dh::ledger

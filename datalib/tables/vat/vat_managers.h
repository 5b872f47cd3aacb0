// What the VAT table definitions share: their owners and driver options.
// Internal to datalib/tables/vat: modules include the topic headers
// (record_types.h, vat_records.h, lock_dates.h, ...) only.
#pragma once
#include <string>

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

namespace dh::vat {

inline constexpr const char* kOptions = dh::datalib::kSqlOptions;
inline constexpr const char* kTurboOptions = dh::datalib::kSqlTurboOptions;

using dh::datalib::CompanyOwner;

// The owner of the template tables: the version server's database, CONVER as
// it stands now.
inline std::string VersionServerOwner() { return CONVER.get(); }

// A template table of the version server's database under its SQL name.
inline dh::db::TableInfo versionServerTable(const char* label, const char* prefix, const char* name) {
    dh::db::TableInfo d = dh::datalib::sqlTable(label, prefix);
    d.name = name;
    d.owner = &VersionServerOwner;
    return d;
}

}  // namespace dh::vat

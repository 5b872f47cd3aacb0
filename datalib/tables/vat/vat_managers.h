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

}  // namespace dh::vat

// The definition that the partner work tables share: an SQL table of the
// company database whose name is whatever its name global holds at each open,
// create and removal. Internal to datalib/tables/partners.
#pragma once
#include "datalib/runtime/table_defs.h"

namespace dh::partners {

inline dh::db::TableInfo workTable(const char* label, const char* prefix, dh::datalib::FixedTextGlobal& global,
                                   const char* globalLabel) {
    return dh::db::TableInfo{.label = label,
                             .prefix = prefix,
                             .nameGlobal = [&global] { return global.get(); },
                             .nameGlobalLabel = globalLabel,
                             .owner = &dh::datalib::CompanyOwner,
                             .options = dh::datalib::kSqlTurboOptions};
}

}  // namespace dh::partners

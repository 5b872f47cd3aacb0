// What the SQL table definitions of the data library share: the owner (the
// company-year connection string CON, read at every physical open), the
// driver options, and the usual definition of a table stored under its own
// label.
#pragma once
#include <string>

#include "datalib/runtime/globals.h"
#include "platform/db/table.h"

namespace dh::datalib {

// Over-long text is cut without an error; a failed connection never asks for
// a login. The second form also skips the column check at open.
inline constexpr const char* kSqlOptions = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE";
inline constexpr const char* kSqlTurboOptions = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE /TURBOSQL=TRUE";

// The owner of the company database's tables: CON as it stands now.
inline std::string CompanyOwner() { return CON.get(); }

// An SQL table of the company database whose SQL name is its label.
inline dh::db::TableInfo sqlTable(const char* label, const char* prefix) {
    return dh::db::TableInfo{.label = label,
                             .prefix = prefix,
                             .name = label,
                             .owner = &CompanyOwner,
                             .options = kSqlOptions,
                             .attributes = 0x15};
}

// A second definition of its own (label, prefix) over the SQL table `name`
// of another definition: the same rows through another buffer and managers.
inline dh::db::TableInfo sqlTableOver(const char* label, const char* prefix, const char* name) {
    dh::db::TableInfo i = sqlTable(label, prefix);
    i.name = name;
    return i;
}

// A work table of the company database whose SQL name is what the name
// global holds at every open, create and removal; its columns are not
// checked at open.
inline dh::db::TableInfo workTable(const char* label, const char* prefix, FixedTextGlobal& global,
                                   const char* globalLabel) {
    return dh::db::TableInfo{.label = label,
                             .prefix = prefix,
                             .nameGlobal = [&global] { return global.get(); },
                             .nameGlobalLabel = globalLabel,
                             .owner = &CompanyOwner,
                             .options = kSqlTurboOptions};
}

}  // namespace dh::datalib

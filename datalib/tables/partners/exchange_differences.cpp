// The exchange-difference work table. See exchange_differences.h.
#include "datalib/tables/partners/exchange_differences.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& SKPROTMP::def() {
    static const dh::db::TableInfo d{.label = "SKPROTMP",
                                     .prefix = "SKPT",
                                     .nameGlobal = [] { return SKPROTMP_DAT.get(); },
                                     .nameGlobalLabel = "SKPROTMP_DAT",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlTurboOptions};
    return d;
}

DH_DEFINE_TABLE(SKPROTMP, SKPT, 24)

// The payer of the payroll tax return. See payer.h.
#include "datalib/tables/payroll/payer.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& XEISPLAT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("XEISPLAT", "XEI");
    return d;
}

DH_DEFINE_TABLE(XEISPLAT, XEI, 1)

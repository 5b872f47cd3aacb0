// The POPDV positions of the company and their template.
#include "datalib/tables/vat/popdv.h"

#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::sqlTable;

const dh::db::TableInfo& POPDV::def() {
    static const dh::db::TableInfo d = sqlTable("POPDV", "POPDV");
    return d;
}

const dh::db::TableInfo& POPDVSH::def() {
    static const dh::db::TableInfo d = sqlTable("POPDVSH", "SHPOP");
    return d;
}

DH_DEFINE_TABLE(POPDV, POPDV, 18)
DH_DEFINE_TABLE(POPDVSH, SHPOP, 19)

// The record types define their link to the position from their side.
DH_TABLE_RELATIONS(POPDV) { rm.AddRelation(*RELATE_TIPEVID); }

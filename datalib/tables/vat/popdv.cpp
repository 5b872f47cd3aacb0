// The POPDV positions of the company and their template on the version
// server.
#include "datalib/tables/vat/popdv.h"

#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_managers.h"

using dh::vat::CompanyOwner;
using dh::vat::kOptions;
using dh::vat::VersionServerOwner;

const dh::db::TableInfo& POPDV::def() {
    static const dh::db::TableInfo d{
        .label = "POPDV", .prefix = "POPDV", .name = "POPDV", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& POPDVSH::def() {
    static const dh::db::TableInfo d{
        .label = "POPDVSH", .prefix = "SHPOP", .name = "dbo.POPDV", .owner = &VersionServerOwner, .options = kOptions};
    return d;
}

DH_DEFINE_TABLE(POPDV, POPDV, 18)
DH_DEFINE_TABLE(POPDVSH, SHPOP, 19)

// The record types define their link to the position from their side.
DH_TABLE_RELATIONS(POPDV) { rm.AddRelation(*RELATE_TIPEVID); }

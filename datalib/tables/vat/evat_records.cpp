// The state e-VAT records SEFP, SEFPR and SEFZ and the electronic input-tax
// record EPP.
#include "datalib/tables/vat/evat_records.h"

#include "datalib/tables/vat/vat_managers.h"

using dh::vat::CompanyOwner;
using dh::vat::kOptions;

const dh::db::TableInfo& SEFP::def() {
    static const dh::db::TableInfo d{
        .label = "SEFP", .prefix = "SPO", .name = "SEFP", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& SEFPR::def() {
    static const dh::db::TableInfo d{
        .label = "SEFPR", .prefix = "SPR", .name = "SEFPR", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& SEFZ::def() {
    static const dh::db::TableInfo d{
        .label = "SEFZ", .prefix = "SZ", .name = "SEFZ", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& EPP::def() {
    static const dh::db::TableInfo d{
        .label = "EPP", .prefix = "EPP", .name = "EPP", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

DH_DEFINE_TABLE(SEFP, SPO, 22)
DH_DEFINE_TABLE(SEFZ, SZ, 22)
DH_DEFINE_TABLE(EPP, EPP, 22)
DH_DEFINE_TABLE(SEFPR, SPR, 23)

// The state e-VAT records SEFP, SEFPR and SEFZ and the electronic input-tax
// record EPP.
#include "datalib/tables/vat/evat_records.h"

#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::sqlTable;

const dh::db::TableInfo& SEFP::def() {
    static const dh::db::TableInfo d = sqlTable("SEFP", "SPO");
    return d;
}

const dh::db::TableInfo& SEFPR::def() {
    static const dh::db::TableInfo d = sqlTable("SEFPR", "SPR");
    return d;
}

const dh::db::TableInfo& SEFZ::def() {
    static const dh::db::TableInfo d = sqlTable("SEFZ", "SZ");
    return d;
}

const dh::db::TableInfo& EPP::def() {
    static const dh::db::TableInfo d = sqlTable("EPP", "EPP");
    return d;
}

DH_DEFINE_TABLE(SEFP, SPO, 22)
DH_DEFINE_TABLE(SEFZ, SZ, 22)
DH_DEFINE_TABLE(EPP, EPP, 22)
DH_DEFINE_TABLE(SEFPR, SPR, 23)

// The VAT categories PDVK and exemption reasons PDVI of the company, and
// their templates PDVKSH and PDVISH beside them in the company database.
#include "datalib/tables/vat/vat_categories.h"

#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::sqlTable;

const dh::db::TableInfo& PDVK::def() {
    static const dh::db::TableInfo d = sqlTable("PDVK", "PK");
    return d;
}

const dh::db::TableInfo& PDVI::def() {
    static const dh::db::TableInfo d = sqlTable("PDVI", "PI");
    return d;
}

const dh::db::TableInfo& PDVKSH::def() {
    static const dh::db::TableInfo d = sqlTable("PDVKSH", "SHPK");
    return d;
}

const dh::db::TableInfo& PDVISH::def() {
    static const dh::db::TableInfo d = sqlTable("PDVISH", "SHPI");
    return d;
}

DH_DEFINE_TABLE(PDVKSH, SHPK, 22)
DH_DEFINE_TABLE(PDVISH, SHPI, 22)
DH_DEFINE_TABLE(PDVK, PK, 22)
DH_DEFINE_TABLE(PDVI, PI, 22)

// The invoices define their links to the codes from their side.
DH_TABLE_RELATIONS(PDVK) { AddPlainRelation(rm, "FAKTURE"); }
DH_TABLE_RELATIONS(PDVI) { AddPlainRelation(rm, "FAKTURE"); }

// The invoice references. See invoice_references.h.
#include "datalib/tables/invoice_aux/invoice_references.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/invoices/sales_invoices.h"

const dh::db::TableInfo& FAKREF::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("FAKREF", "FR");
    return d;
}

DH_DEFINE_TABLE(FAKREF, FR, 17)

// The invoice holds the definition.
DH_TABLE_RELATIONS(FAKREF) { rm.AddRelation(*RELATE_FAKTURE); }

// UpdatePDVK: the form of one row of the VAT categories (code_lists.h),
// with the request in GLOBALREQUEST; a duplicate code is refused on save.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/code_lists.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"

void UpdatePDVK() {
    dh::db::OpenTables open(RELATE_PDVK);
    dh::taxbook::RunCodeForm(dh::taxbook::Categories());
}

DH_EXPORT_PROCEDURE(taxbook, UpdatePDVK);

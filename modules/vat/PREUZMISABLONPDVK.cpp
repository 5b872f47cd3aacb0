// PREUZMISABLONPDVK: adds to the VAT categories the codes of the standard
// list (its template in the company database) that they lack, under a small
// progress window; existing rows keep their texts. Both tables are closed
// when it ends.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/code_lists.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"

void PREUZMISABLONPDVK() {
    dh::db::OpenTables open(ACCESS_PDVK, ACCESS_PDVKSH);
    if (open.MakeUsable() == 0) dh::taxbook::LoadCodeList(dh::taxbook::Categories());
}

DH_EXPORT_PROCEDURE(taxbook, PREUZMISABLONPDVK);

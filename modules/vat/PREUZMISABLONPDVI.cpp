// PREUZMISABLONPDVI: adds to the VAT exemption reasons the codes of the standard
// list (its template in the company database) that they lack, under a small
// progress window; existing rows keep their texts. Both tables are closed
// when it ends.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/code_lists.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"

void PREUZMISABLONPDVI() {
    dh::db::OpenTables open(ACCESS_PDVI, ACCESS_PDVISH);
    if (open.MakeUsable() == 0) dh::taxbook::LoadCodeList(dh::taxbook::Exemptions());
}

DH_EXPORT_PROCEDURE(taxbook, PREUZMISABLONPDVI);

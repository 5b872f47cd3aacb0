// BrowsePDVI: the list of the VAT exemption reasons (code_lists.h). It is loaded from
// its standard list first when it needs it; with request 4 it is a pick list
// that leaves the chosen row in the buffer and answers 1 (Close answers 2).
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/code_lists.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"

void BrowsePDVI() {
    dh::db::OpenTables open(RELATE_PDVI);
    dh::taxbook::RunCodeList(dh::taxbook::Exemptions());
}

DH_EXPORT_PROCEDURE(taxbook, BrowsePDVI);

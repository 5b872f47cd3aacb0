// KreirajFaktureUGO: "KREIRANJE FAKTURA PO UGOVORIMA": one wholesale invoice
// with one line for every active contract template, numbered per warehouse
// in ascending customer order, all in one transaction. Nothing is marked on
// a template, so every run invoices every active template again.
#include "datalib/runtime/exports.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation_window.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

void KreirajFaktureUGO() {
    dh::db::OpenTables open(ACCESS_SINTETIK, ACCESS_TIPEVID, ACCESS_RACUNI);
    CreationWindow w(false);
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(KreirajFaktureUGO);

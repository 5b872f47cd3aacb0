// KreirajFaktureOTP: "KREIRANJE FAKTURA PO OTPREMNICAMA": wholesale invoices,
// one per customer, from the dispatch-note lines of one warehouse and book
// in a period, each article summed over the customer's notes and priced by
// the customer's own price or the article's wholesale price. Notes that
// carry an invoice date already are left out, so that no note is invoiced
// twice. All invoices of the run are written in one transaction.
#include "datalib/runtime/exports.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation_window.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

void KreirajFaktureOTP() {
    dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_KOTPREM, ACCESS_SINTETIK, ACCESS_TIPEVID, ACCESS_NAPOMF,
                            ACCESS_RACUNI);
    CreationWindow w(true);
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(KreirajFaktureOTP);

// IspisSpiskaSFaktura: the printed list of the invoices of every warehouse
// dated in the working period, without the cancelled ones and those of
// another invoice type, narrowed by the calling list's query (QUERYRESULT,
// used once): one line per invoice with its warehouse, then the count and
// the totals.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "modules/invoicing/lists/all_invoices.h"

namespace dh::billbook {

void IspisSpiskaSFaktura() { PrintInvoiceList(true); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IspisSpiskaSFaktura);

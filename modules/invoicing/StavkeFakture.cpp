// StavkeFakture: "STAVKE FAKTURE", where the lines of the invoice in the
// FAKTURE buffer are entered: each line with its amount, discount, VAT base,
// rate, VAT and total, lines sold under the article's list price in red
// (except in warehouses on account "999"), and the invoice's totals. New
// lines may take the retail prices of a chosen shop, and "Insert" keeps the
// line form open for one line after another. Once any line was handed to the
// line form, closing stores the amount payable, makes the invoice unposted
// again and writes a change-log row.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lines.h"

namespace dh::billbook {

void StavkeFakture() { RunInvoiceLines(false); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(StavkeFakture);

// VidiStavkeFakture: the lines of the invoice in the FAKTURE buffer, read
// only: the lines with their row id first, no colours, the totals of the
// stored amounts; a line can be viewed, nothing changed, nothing written.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lines.h"

namespace dh::billbook {

void VidiStavkeFakture() { RunInvoiceLines(true); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(VidiStavkeFakture);

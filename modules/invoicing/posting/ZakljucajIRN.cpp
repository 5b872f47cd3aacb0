// ZakljucajIRN: locks the posted internal invoices of the warehouse the
// internal-invoice list has current in a range of numbers.
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/locking.h"

namespace dh::billbook {

void ZakljucajIRN() { RunInvoiceLock({"ZakljucajIRN", "ZAKLJUČAVANJE INTERNIH RAČUNA", "IRACUNI", false}); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(ZakljucajIRN);

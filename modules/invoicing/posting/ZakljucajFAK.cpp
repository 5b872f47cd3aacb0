// ZakljucajFAK: locks the posted wholesale invoices of the warehouse the
// invoice list has current in a range of numbers.
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/locking.h"

namespace dh::billbook {

void ZakljucajFAK() { RunInvoiceLock({"ZakljucajFAK", "ZAKLJUČAVANJE FAKTURA", "FAKTURE", false}); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(ZakljucajFAK);

// ZakljucajFAKM: locks the posted shop invoices of the shop the shop-invoice
// list has current (warehouse "1" + the shop's code as two digits) in a
// range of numbers.
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/locking.h"

namespace dh::billbook {

void ZakljucajFAKM() { RunInvoiceLock({"ZakljucajFAKM", "ZAKLJUČAVANJE FAKTURA MALOPRODAJE", "FAKTURE", true}); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(ZakljucajFAKM);

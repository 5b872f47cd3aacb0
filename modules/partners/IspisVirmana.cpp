// IspisVirmana: prints the payment order's fields for the partner in the NAZ
// buffer on plain A4 over the drawn blank form, straight to the print preview.
#include "datalib/runtime/exports.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/payment_order.h"

void IspisVirmana() { dh::partnerbook::PrintPaymentOrder("IspisVirmana", dh::partnerbook::PaymentPaper::PlainA4); }

DH_EXPORT_PROCEDURE(partnerbook, IspisVirmana);

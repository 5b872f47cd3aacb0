// IspisVirmana1: prints the payment order's fields for the partner in the NAZ
// buffer on pre-printed forms of 8.25 x 4 inches (values only), straight to the print preview.
#include "datalib/runtime/exports.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/payment_order.h"

void IspisVirmana1() { dh::partnerbook::PrintPaymentOrder("IspisVirmana1", dh::partnerbook::PaymentPaper::PrePrinted); }

DH_EXPORT_PROCEDURE(partnerbook, IspisVirmana1);

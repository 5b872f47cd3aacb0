// SpremiVirman1: fills in a payment order to the partner in the NAZ buffer and
// prints it on pre-printed payment-order forms (values only).
#include "datalib/runtime/exports.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/payment_order.h"

void SpremiVirman1() { dh::partnerbook::FillPaymentOrder("SpremiVirman1", dh::partnerbook::PaymentPaper::PrePrinted); }

DH_EXPORT_PROCEDURE(partnerbook, SpremiVirman1);

// SpremiVirman2: fills in a payment order to the partner in the NAZ buffer and
// prints it on plain A4 over the drawn blank form.
#include "datalib/runtime/exports.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/payment_order.h"

void SpremiVirman2() { dh::partnerbook::FillPaymentOrder("SpremiVirman2", dh::partnerbook::PaymentPaper::PlainA4); }

DH_EXPORT_PROCEDURE(partnerbook, SpremiVirman2);

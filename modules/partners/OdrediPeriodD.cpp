// OdrediPeriodD: the due-date lists' dialog "ODREDI PERIOD ZA PREGLED": the
// sub-ledger account (no preset) and the due dates DODATUMA..DoDatuma7, the
// second set to the first plus 7 days when the dialog opens.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/period_dialog.h"

void OdrediPeriodD() {
    dh::partnerbook::DoDatuma7 = DODATUMA.get() + 7;
    dh::partnerbook::RunPeriodDialog({"OdrediPeriodD", false, false, &DODATUMA, &dh::partnerbook::DoDatuma7});
}

DH_EXPORT_PROCEDURE(partnerbook, OdrediPeriodD);

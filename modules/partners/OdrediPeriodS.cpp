// OdrediPeriodS: the balance lists' dialog "ODREDI PERIOD ZA PREGLED": the
// sub-ledger account ("204" when blank) and the period ODDATUMA..DODATUMA;
// OK refuses an account SINTETIK lacks.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/period_dialog.h"

void OdrediPeriodS() { dh::partnerbook::RunPeriodDialog({"OdrediPeriodS", true, true, &ODDATUMA, &DODATUMA}); }

DH_EXPORT_PROCEDURE(partnerbook, OdrediPeriodS);

// UpdateTRMesta: the form of one cost centre, on the TRM buffer. The code is
// written with six digits ("12" becomes "000012") and cannot be edited in
// change mode.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

void UpdateTRMesta() {
    dh::ledgerline::CostCentreForm f("UpdateTRMesta", "Form TRMESTA", TRM, *RELATE_TRMESTA, "UpdateTRMesta.htm");
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateTRMesta);

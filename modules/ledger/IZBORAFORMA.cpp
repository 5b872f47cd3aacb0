// IZBORAFORMA: the form the analytic-account list opens: the budget variant
// UpdateBudAnalitik when BUDZET is "DA" (any case), UpdateAnalitike
// otherwise. The request stays in GLOBALREQUEST for the form, and the form's
// answer in GLOBALRESPONSE.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void IZBORAFORMA() {
    if (dh::ledgerline::BudgetUser())
        UpdateBudAnalitik();
    else
        UpdateAnalitike();
}

DH_EXPORT_PROCEDURE(ledgerline, IZBORAFORMA);

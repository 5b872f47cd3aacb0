// IZABERIIZBORA: the form the analytic-account pick list opens: the budget
// variant UpdateBudIzborA when BUDZET is "DA" (any case), UpdateIzborA
// otherwise. The request stays in GLOBALREQUEST for the form, and the form's
// answer in GLOBALRESPONSE.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void IZABERIIZBORA() {
    if (dh::ledgerline::BudgetUser())
        UpdateBudIzborA();
    else
        UpdateIzborA();
}

DH_EXPORT_PROCEDURE(ledgerline, IZABERIIZBORA);

// IZBORFORMA: the posting list's form for every record action; the budget
// variant for budget-funded organisations, the ordinary form otherwise. The
// request stays in GLOBALREQUEST for the form, its answer in GLOBALRESPONSE.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_support.h"

void IZBORFORMA() {
    if (dh::ledger::IsBudgetUser())
        UpdateBudGKPROMET();
    else
        UpdateGKPROMET();
}

DH_EXPORT_PROCEDURE(ledgerline, IZBORFORMA);

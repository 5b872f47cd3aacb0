// UpdateBudAnalitik: the form of one analytic account of a budget-funded
// organisation, on the ANA buffer (no statement positions).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void UpdateBudAnalitik() {
    RELATE_SINTETIK->Open();
    dh::ledgerline::AnalyticForm f("UpdateBudAnalitik", dh::ledgerline::AnalyticForm::Kind::Budget);
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
    RELATE_SINTETIK->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudAnalitik);

// UpdateBudIzborA: the short form of UpdateIzborA for budget-funded
// organisations; it behaves the same.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void UpdateBudIzborA() {
    RELATE_SINTETIK->Open();
    dh::ledgerline::AnalyticForm f("UpdateBudIzborA", dh::ledgerline::AnalyticForm::Kind::Choice);
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
    RELATE_SINTETIK->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudIzborA);

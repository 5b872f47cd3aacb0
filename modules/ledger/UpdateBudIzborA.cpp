// UpdateBudIzborA: the short form of UpdateIzborA for budget-funded
// organisations; it behaves the same.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateBudIzborA() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::ledgerline::AnalyticForm f("UpdateBudIzborA", dh::ledgerline::AnalyticForm::Kind::Choice);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudIzborA);

// UpdateBudAnalitik: the form of one analytic account of a budget-funded
// organisation, on the ANA buffer (no statement positions).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateBudAnalitik() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::ledgerline::AnalyticForm f("UpdateBudAnalitik", dh::ledgerline::AnalyticForm::Kind::Budget);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudAnalitik);

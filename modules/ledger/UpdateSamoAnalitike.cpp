// UpdateSamoAnalitike: the short form of one analytic account that the chart
// tree opens, on the ANA buffer; both key fields stay editable on change.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateSamoAnalitike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::ledgerline::AnalyticForm f("UpdateSamoAnalitike", dh::ledgerline::AnalyticForm::Kind::Tree);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSamoAnalitike);

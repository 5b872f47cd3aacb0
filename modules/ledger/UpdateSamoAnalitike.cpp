// UpdateSamoAnalitike: the short form of one analytic account that the chart
// tree opens, on the ANA buffer; both key fields stay editable on change.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void UpdateSamoAnalitike() {
    RELATE_SINTETIK->Open();
    dh::ledgerline::AnalyticForm f("UpdateSamoAnalitike", dh::ledgerline::AnalyticForm::Kind::Tree);
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
    RELATE_SINTETIK->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSamoAnalitike);

// UpdateAnalitike: the full form of one analytic account, on the ANA buffer, with its
// statement positions and PK-1 column.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"

void UpdateAnalitike() {
    RELATE_SINTETIK->Open();
    dh::ledgerline::AnalyticForm f("UpdateAnalitike", dh::ledgerline::AnalyticForm::Kind::Full);
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
    RELATE_SINTETIK->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateAnalitike);

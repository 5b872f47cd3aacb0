// UpdateAnalitike: the full form of one analytic account, on the ANA buffer, with its
// statement positions and PK-1 column.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateAnalitike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::ledgerline::AnalyticForm f("UpdateAnalitike", dh::ledgerline::AnalyticForm::Kind::Full);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateAnalitike);

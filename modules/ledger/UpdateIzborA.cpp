// UpdateIzborA: the short form of one analytic account that the pick list
// IzaberiAnalitiku opens (through IZABERIIZBORA), on the ANA buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateIzborA() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::ledgerline::AnalyticForm f("UpdateIzborA", dh::ledgerline::AnalyticForm::Kind::Choice);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateIzborA);

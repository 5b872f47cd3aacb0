// UpdateTMAlias: the form of one cost centre over the second buffer
// TRMESTAAlias (TRM1); it behaves as UpdateTRMesta does.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

void UpdateTMAlias() {
    dh::ledgerline::CostCentreForm f("UpdateTMAlias", "Form TRMESTAAlias", TRM1, *RELATE_TRMESTAAlias,
                                     "UpdateTRMESTAAlias.htm");
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateTMAlias);

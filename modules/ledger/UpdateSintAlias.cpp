// UpdateSintAlias: the form of one synthetic account over the second buffer
// SINTETIKAlias (SIN1); it behaves as UpdateSintetike does.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

void UpdateSintAlias() {
    dh::ledgerline::SyntheticForm f("UpdateSintAlias", "Form SINTETIKAlias", SIN1, *RELATE_SINTETIKAlias,
                                    "UpdateSINTETIKAliase.htm");
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSintAlias);

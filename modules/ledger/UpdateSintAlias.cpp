// UpdateSintAlias: the form of one synthetic account over the second buffer
// SINTETIKAlias (SIN1); it behaves as UpdateSintetike does.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger_windows.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

void UpdateSintAlias() {
    dh::ledgerline::SyntheticForm f("UpdateSintAlias", "Form SINTETIKAlias", SIN1, *RELATE_SINTETIKAlias,
                                    "UpdateSINTETIKAliase.htm");
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSintAlias);

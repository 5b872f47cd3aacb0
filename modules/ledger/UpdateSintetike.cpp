// UpdateSintetike: the form of one synthetic account, on the SIN buffer. The
// number is written with three digits ("7" becomes "007") and cannot be
// edited in change mode; the check box marks an account with a sub-ledger.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

void UpdateSintetike() {
    dh::ledgerline::SyntheticForm f("UpdateSintetike", "Form SINTETIK", SIN, *RELATE_SINTETIK,
                                    "UpdateSintetike.htm");
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSintetike);

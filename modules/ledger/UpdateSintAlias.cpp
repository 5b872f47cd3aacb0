// UpdateSintAlias: the form of one synthetic account over the second buffer
// SINTETIKAlias (SIN1); it behaves as UpdateSintetike does.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger_windows.h"

void UpdateSintAlias() {
    // A delete is made through the SINTETIK managers, so that the relation
    // rules of SINTETIK apply to the row chosen in the SIN1 buffer.
    if (GLOBALREQUEST == dh::ui::DeleteRecord) {
        dh::ledgerline::DeleteThroughMainTable(*RELATE_SINTETIK, SIN, SIN.PO_SINT, SIN1);
        return;
    }
    dh::ledgerline::SyntheticForm f("UpdateSintAlias", "Form SINTETIKAlias", SIN1, *RELATE_SINTETIKAlias,
                                    "UpdateSINTETIKAliase.htm");
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateSintAlias);

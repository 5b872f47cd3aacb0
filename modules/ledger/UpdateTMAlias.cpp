// UpdateTMAlias: the form of one cost centre over the second buffer
// TRMESTAAlias (TRM1); it behaves as UpdateTRMesta does.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger_windows.h"

void UpdateTMAlias() {
    // A delete is made through the TRMESTA managers, so that the relation
    // rules of TRMESTA apply to the row chosen in the TRM1 buffer.
    if (GLOBALREQUEST == dh::ui::DeleteRecord) {
        dh::ledgerline::DeleteThroughMainTable(*RELATE_TRMESTA, TRM, TRM.PO_TM, TRM1);
        return;
    }
    dh::ledgerline::CostCentreForm f("UpdateTMAlias", "Form TRMESTAAlias", TRM1, *RELATE_TRMESTAAlias,
                                     "UpdateTRMESTAAlias.htm");
    dh::ledgerline::UseLibraryObjects(f);
    f.Run();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateTMAlias);

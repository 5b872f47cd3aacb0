// RTRMesta: the printed list of every cost centre in code order.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"

void RTRMesta() {
    dh::db::OpenTables open(RELATE_TRMESTA);
    dh::db::View v(TRM);
    v.setOrder(TRM.PO_TM);
    dh::ledgerline::PrintList("RTRMesta", "Report TRMESTA", {"TROŠKOVNA MESTA"},
                              {{"TM", [] { return dh::report::Value(TRM.TM.clipped()); }, "@N06", 25},
                               {"NAZIV", [] { return dh::report::Value(TRM.NAZIV.clipped()); }, "@s50", 120}},
                              v);
}

DH_EXPORT_PROCEDURE(ledgerline, RTRMesta);

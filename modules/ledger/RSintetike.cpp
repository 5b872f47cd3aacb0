// RSintetike: the printed list of every synthetic account in account order.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"

void RSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::db::View v(SIN);
    v.setOrder(SIN.PO_SINT);
    dh::ledgerline::PrintList("RSintetike", "Report SINTETIK", {"KONTNI PLAN", "SINTETIČKA KONTA"},
                              {{"SINTETIKA", [] { return dh::report::Value(SIN.SINTETIKA.clipped()); }, "@N03", 25},
                               {"NAZIV", [] { return dh::report::Value(SIN.NAZIV.clipped()); }, "@s50", 120}},
                              v);
}

DH_EXPORT_PROCEDURE(ledgerline, RSintetike);

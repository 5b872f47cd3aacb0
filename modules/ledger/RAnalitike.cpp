// RAnalitike: the printed list of every analytic account in account order.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"

void RAnalitike() {
    dh::db::OpenTables open(RELATE_ANALITIK);
    dh::db::View v(ANA);
    v.setOrder(ANA.PO_ANALITICI);
    dh::ledgerline::PrintList(
        "RAnalitike", "Report ANALITIK", {"KONTNI PLAN", "ANALITIČKA KONTA"},
        {{"KONTO", [] { return dh::report::Value(ANA.SINTETIKA.clipped()); }, "@N03", 12},
         {"", [] { return dh::report::Value(ANA.ANALITIKA.clipped()); }, "@N05", 18},
         {"NAZIV", [] { return dh::report::Value(ANA.NAZIV.clipped()); }, "@s50", 120}},
        v);
}

DH_EXPORT_PROCEDURE(ledgerline, RAnalitike);

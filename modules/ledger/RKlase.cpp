// RKlase: the printed list of every account class in class order.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"

void RKlase() {
    dh::db::OpenTables open(RELATE_KLASE);
    dh::db::View v(KLA);
    v.setOrder(KLA.BY_KLASA);
    dh::ledgerline::PrintList("RKlase", "Report KLASE", {"KONTNI PLAN", "KLASE"},
                              {{"KLASA", [] { return dh::report::Value(KLA.KLASA.clipped()); }, "@N01", 20},
                               {"NAZIV", [] { return dh::report::Value(KLA.NAZIV.clipped()); }, "@s50", 120}},
                              v);
}

DH_EXPORT_PROCEDURE(ledgerline, RKlase);

// RAnalitike: the printed list of every analytic account of every synthetic
// account, by account.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/list_print.h"

void RAnalitike() {
    using dh::report::Value;
    dh::goodsrow::PrintList({"RAnalitike",
                             "Report ANALITIK",
                             {"KONTNI PLAN", "ANALITIČKA KONTA"},
                             {{"KONTO", 0, 10, [] { return Value(ANA.SINTETIKA.clipped()); }, "@N03"},
                              {"", 10, 15, [] { return Value(ANA.ANALITIKA.clipped()); }, "@N05"},
                              {"NAZIV", 30, 110, [] { return Value(ANA.NAZIV.clipped()); }, "@s50"}},
                             true},
                            ACCESS_ANALITIK, ANA, ANA.PO_ANALITICI);
}

// RSintetike: the printed list of the synthetic accounts, by account.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/list_print.h"

void RSintetike() {
    using dh::report::Value;
    dh::goodsrow::PrintList({"RSintetike",
                             "Report SINTETIK",
                             {"KONTNI PLAN", "SINTETIČKA KONTA"},
                             {{"SINTETIKA", 0, 20, [] { return Value(SIN.SINTETIKA.clipped()); }, "@N03"},
                              {"NAZIV", 25, 110, [] { return Value(SIN.NAZIV.clipped()); }, "@s50"}},
                             true},
                            ACCESS_SINTETIK, SIN, SIN.PO_SINT);
}

// BrowseSintetike: the synthetic accounts ("SINTETIČKA KONTA") as the
// goods forms' pick list, with their form and printed listing; accounts
// that keep a partner sub-ledger are drawn in red.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/synthetic_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void BrowseSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::goodsrow::SyntheticList w({"BrowseSintetike", "SINTETIČKA KONTA", "goodsrow", false, "&ISPIS", 0, "",
                                   UpdateSintetike, RSintetike});
    dh::goodsrow::Library().Run(w);
}

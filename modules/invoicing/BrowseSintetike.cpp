// BrowseSintetike: every synthetic account ("SINTETIČKA KONTA") as the
// invoicing library's list and pick list of accounts, with the account form
// and the printed chart (F2); accounts that keep an analytic sub-ledger are
// drawn red.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/synthetic_windows.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

void BrowseSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::goodsrow::SyntheticList w({"BrowseSintetike", "SINTETIČKA KONTA", "billbook", false, "&ISPIS",
                                   dh::ui::key::F2, "KONTNI PLAN (SINTETIKE)", UpdateSintetike, RSintetike});
    Library().Run(w);
}

}  // namespace dh::billbook

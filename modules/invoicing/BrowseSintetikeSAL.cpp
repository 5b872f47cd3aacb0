// BrowseSintetikeSAL: the synthetic accounts that keep an analytic
// sub-ledger ("IZABERI SINTETIČKI KONTO"), all drawn red; the invoice form's
// pick list for its receivable account.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/synthetic_windows.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

void BrowseSintetikeSAL() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::goodsrow::SyntheticList w({"BrowseSintetikeSAL", "IZABERI SINTETIČKI KONTO", "billbook", true, "ISPIS",
                                   dh::ui::key::F2, "KONTNI PLAN (SINTETIKE)", UpdateSintetikeSAL, RSintetike});
    Library().Run(w);
}

}  // namespace dh::billbook

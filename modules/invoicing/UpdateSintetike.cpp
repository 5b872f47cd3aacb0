// UpdateSintetike and UpdateSintetikeSAL: the form of one synthetic account
// (code of three digits, fixed on change; name; whether it keeps an
// analytic sub-ledger), one form under the two procedure names of the two
// account lists.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/synthetic_windows.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

namespace {
void RunAccountForm(const char* procedure) {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::goodsrow::SyntheticForm f(procedure);
    Library().Run(f);
}
}  // namespace

void UpdateSintetike() { RunAccountForm("UpdateSintetike"); }
void UpdateSintetikeSAL() { RunAccountForm("UpdateSintetikeSAL"); }

}  // namespace dh::billbook

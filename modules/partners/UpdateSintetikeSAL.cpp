// UpdateSintetikeSAL: the form of one synthetic account, on the SIN buffer:
// the number written with three digits and fixed on change, the name, and
// the check box "Knjiga analitika:" of an account that keeps a sub-ledger.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/account_forms.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/subledger_accounts.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateSintetikeSAL() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    dh::partnerbook::AccountForm<dh::ledgerline::SyntheticForm> f("UpdateSintetikeSAL", "Form SINTETIK", SIN,
                                                                   *RELATE_SINTETIK, "UpdateSintetikeSAL.htm");
    dh::partnerbook::Library().Run(f);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateSintetikeSAL);

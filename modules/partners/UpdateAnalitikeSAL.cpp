// UpdateAnalitikeSAL: the form of one analytic account, on the ANA buffer.
// The synthetic account is written with three digits and must exist
// (BrowseSintetikeSAL opens for picking when it does not); the analytic part
// is written with five digits and fixed on change. Once the analytic part is
// accepted, the check box of the sub-ledger's main account (88 ticked, 0
// clear) shows under a synthetic account that keeps a sub-ledger.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/account_forms.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/subledger_accounts.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateAnalitikeSAL() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_SINTETIK);
    using Form = dh::partnerbook::AccountForm<dh::ledgerline::AnalyticForm>;
    Form f("UpdateAnalitikeSAL", Form::Kind::Choice, BrowseSintetikeSAL);
    f.SetHelp("UpdateAnalitikeSAL.htm");
    dh::partnerbook::Library().Run(f);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateAnalitikeSAL);

// UpdateBudGKPROMET: the posting-line form of budget-funded organisations.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/posting_line_form.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateBudGKPROMET() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_TRMESTA);
    dh::ledger::PostingLineForm f(true);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudGKPROMET);

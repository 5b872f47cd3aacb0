// UpdateGKPROMET: the posting-line form of the voucher in the NALOZI buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/posting_line_form.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateGKPROMET() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_TRMESTA, RELATE_TIPEVID);
    dh::ledger::PostingLineForm f(false);
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateGKPROMET);

// UpdateGKPROMET: the posting-line form of the voucher in the NALOZI buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/posting_line_form.h"

void UpdateGKPROMET() {
    RELATE_GKPROMET->Open();
    RELATE_SINTETIK->Open();
    RELATE_ANALITIK->Open();
    RELATE_TRMESTA->Open();
    RELATE_TIPEVID->Open();
    {
        dh::ledger::PostingLineForm f(false);
        dh::ledgerline::UseLibraryObjects(f);
        f.Run();
    }
    RELATE_TIPEVID->Close();
    RELATE_TRMESTA->Close();
    RELATE_ANALITIK->Close();
    RELATE_SINTETIK->Close();
    RELATE_GKPROMET->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateGKPROMET);

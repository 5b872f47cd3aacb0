// UpdateBudGKPROMET: the posting-line form of budget-funded organisations.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/posting_line_form.h"

void UpdateBudGKPROMET() {
    RELATE_GKPROMET->Open();
    RELATE_SINTETIK->Open();
    RELATE_ANALITIK->Open();
    RELATE_TRMESTA->Open();
    {
        dh::ledger::PostingLineForm f(true);
        dh::ledgerline::UseLibraryObjects(f);
        f.Run();
    }
    RELATE_TRMESTA->Close();
    RELATE_ANALITIK->Close();
    RELATE_SINTETIK->Close();
    RELATE_GKPROMET->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateBudGKPROMET);

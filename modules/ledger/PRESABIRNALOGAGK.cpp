// PRESABIRNALOGAGK: re-totals every voucher header from its posting lines in
// one statement (stored amounts, not rounded; 0 for a voucher without lines).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

void PRESABIRNALOGAGK() {
    dh::ui::ProgressWindow progress("PRESABIRNALOGAGK", "Executing query...");
    progress.Open();
    progress.Step(50, "Presabir u toku...");
    RELATE_GKPROMET->Open();
    RELATE_NALOZI->Open();
    ACCESS_GKPROMET->TryOpen();
    auto& fm = *ACCESS_NALOZI;
    if (fm.Sql("UPDATE NALOZI SET "
               "DUGUJE = COALESCE((SELECT SUM(G.DUGUJE) FROM GKPROMET G WHERE G.VRSTA = NALOZI.VRSTA "
               "AND G.DOKUMENT = NALOZI.DOKUMENT), 0), "
               "POTRAZUJE = COALESCE((SELECT SUM(G.POTRAZUJE) FROM GKPROMET G WHERE G.VRSTA = NALOZI.VRSTA "
               "AND G.DOKUMENT = NALOZI.DOKUMENT), 0)") != 0) {
        const auto& e = fm.LastError();
        dh::ui::Refuse(e.driverMessage + " # " + e.driverCode);
    }
    progress.Step(100, "Presabir u toku...");
    RELATE_NALOZI->Close();
    RELATE_GKPROMET->Close();
    progress.Shut();
}

DH_EXPORT_PROCEDURE(ledgerline, PRESABIRNALOGAGK);

// PRESABIRNALOGAGK: re-totals every voucher header from its posting lines in
// one statement (stored amounts, not rounded; 0 for a voucher without lines).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void PRESABIRNALOGAGK() {
    dh::ui::ProgressWindow progress("PRESABIRNALOGAGK", "Executing query...");
    dh::ledgerline::Library().Use(progress);
    progress.Open();
    progress.Step(50, "Presabir u toku...");
    // The statement reads the lines: both tables are made usable first.
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_NALOZI);
    open.MakeUsable();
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
    progress.Shut();
}

DH_EXPORT_PROCEDURE(ledgerline, PRESABIRNALOGAGK);

// IzborKartice: the choice of an analytic card. It asks the working period
// first (OdrediPeriod; nothing opens unless that answers 1), then lists the
// analytic accounts in account order; "&VIDI KARTICU" shows the card of the
// highlighted account (Kartica). Called for selection (request 4) it
// returns the chosen account in the ANALITIK buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class CardChoice : public dh::ui::Browse {
public:
    CardChoice() : Browse("IzborKartice", "IZBOR ANALITIČKE KARTICE", ANA) {
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'L', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'L', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.SINTETIKA, "@N03B"});
        AddAction("&VIDI KARTICU", 0, [this] { Call(Kartica); });
        UseListFormats("ledgerline");
        SetHelp("BrowseAnalitike.htm");
    }
};

}  // namespace

void IzborKartice() {
    if (!dh::ledgerline::AskWorkingPeriod()) return;
    dh::db::OpenTables open(RELATE_ANALITIK);
    CardChoice w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, IzborKartice);

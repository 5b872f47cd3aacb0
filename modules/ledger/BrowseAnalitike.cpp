// BrowseAnalitike: the list of every analytic account in account order, also
// a pick list (request 4 leaves the chosen row in the ANA buffer). Its form
// is chosen by IZBORAFORMA (the budget variant for budget users).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class AnalitikeList : public dh::ui::Browse {
public:
    AnalitikeList() : Browse("BrowseAnalitike", "ANALITIČKA KONTA", ANA) {
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'L', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'L', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.SINTETIKA, "@N03B"});
        SetUpdateProcedure(IZBORAFORMA);
        AddAction("&ISPIS", 0, [this] { Call(RAnalitike); }, false);
        UseListFormats("ledgerline");
        SetHelp("BrowseAnalitike.htm");
    }
};

}  // namespace

void BrowseAnalitike() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_SINTETIK);
    AnalitikeList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseAnalitike);

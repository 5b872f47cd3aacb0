// BrowseAnalitike: the list of every analytic account in account order, also
// a pick list (request 4 leaves the chosen row in the ANA buffer). Its form
// is chosen by IZBORAFORMA (the budget variant for budget users).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/browse.h"

namespace {

class AnalitikeList : public dh::ui::Browse {
public:
    AnalitikeList() : Browse("BrowseAnalitike", "ANALITIČKA KONTA", ANA) {
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'L', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'L', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.SINTETIKA, "@N03B"});
        SetUpdateProcedure(IZBORAFORMA);
        AddAction("&ISPIS", 0, [this] { dh::ledgerline::PrintFromList(*this, RAnalitike); }, false);
        UseListFormats("ledgerline");
        SetHelp("BrowseAnalitike.htm");
    }
};

}  // namespace

void BrowseAnalitike() {
    RELATE_ANALITIK->Open();
    RELATE_SINTETIK->Open();
    AnalitikeList w;
    dh::ledgerline::UseLibraryObjects(w);
    w.Run();
    RELATE_SINTETIK->Close();
    RELATE_ANALITIK->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseAnalitike);

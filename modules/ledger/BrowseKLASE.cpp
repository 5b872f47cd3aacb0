// BrowseKLASE: the list of account classes, with their form and printed list.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class KlaseList : public dh::ui::Browse {
public:
    KlaseList() : Browse("BrowseKLASE", "KLASE", KLA) {
        AddColumn("KLASA", KLA.KLASA, "@N01");
        AddColumn("NAZIV", KLA.NAZIV, "@s50");
        AddTab({"&1) Klasa", &KLA.BY_KLASA, false, dh::ui::LocatorKind::Incremental, &KLA.KLASA, "@N01B"});
        SetUpdateProcedure(UpdateKLASE);
        AddAction("&ISPIS", 0, [this] { Call(RKlase); }, false);
        UseListFormats("ledgerline");
        SetStatus({"KONTNI PLAN (KLASE)"});
        SetHelp("BrowseKLASE.htm");
    }
};

}  // namespace

void BrowseKLASE() {
    dh::db::OpenTables open(RELATE_KLASE);
    KlaseList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseKLASE);

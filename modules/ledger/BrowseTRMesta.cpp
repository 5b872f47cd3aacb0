// BrowseTRMesta: the list of cost centres, also the pick list that every
// module opens for a cost-centre field (request 4 leaves the chosen row in
// the TRM buffer).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TrMestaList : public dh::ui::Browse {
public:
    TrMestaList() : Browse("BrowseTRMesta", "TROŠKOVNA MESTA", TRM) {
        AddColumn("TM", TRM.TM, "@N06", 'C');
        AddColumn("NAZIV", TRM.NAZIV, "@s50");
        AddTab({"&1) TM", &TRM.PO_TM, false, dh::ui::LocatorKind::Incremental, &TRM.TM, "@N06B"});
        SetUpdateProcedure(UpdateTRMesta);
        AddAction("&ISPIS", 0, [this] { Call(RTRMesta); }, false);
        UseListFormats("ledgerline");
        SetHelp("BrowseTRMesta.htm");
    }
};

}  // namespace

void BrowseTRMesta() {
    dh::db::OpenTables open(RELATE_TRMESTA);
    TrMestaList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseTRMesta);

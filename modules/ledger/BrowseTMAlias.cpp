// BrowseTMAlias: the list of cost centres over the second buffer
// TRMESTAAlias, so that a form holding one cost centre in the TRM buffer
// can pick another (request 4 leaves it in the TRM1 buffer).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TmAliasList : public dh::ui::Browse {
public:
    TmAliasList() : Browse("BrowseTMAlias", "TROŠKOVNA MESTA", TRM1) {
        AddColumn("TM", TRM1.TM, "@N06", 'C');
        AddColumn("NAZIV", TRM1.NAZIV, "@s50");
        AddTab({"&1) TM", &TRM1.PO_TM, false, dh::ui::LocatorKind::Incremental, &TRM1.TM, "@N06B"});
        SetUpdateProcedure(UpdateTMAlias);
        UseListFormats("ledgerline");
        SetHelp("BrowseTRMESTAAlias.htm");
    }
};

}  // namespace

void BrowseTMAlias() {
    dh::db::OpenTables open(RELATE_TRMESTAAlias);
    TmAliasList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseTMAlias);

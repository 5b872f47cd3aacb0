// BrowseSintAlias: the list of synthetic accounts over the second buffer
// SINTETIKAlias, so that a form holding one account in the SIN buffer can
// pick a second one (request 4 leaves it in the SIN1 buffer).
// Accounts that keep a sub-ledger are drawn red.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SintAliasList : public dh::ui::Browse {
public:
    SintAliasList() : Browse("BrowseSintAlias", "SINTETIČKA KONTA", SIN1) {
        AddColumn("SINTETIKA", SIN1.SINTETIKA, "@N03");
        AddColumn("NAZIV", SIN1.NAZIV, "@s50");
        AddTab({"&1) SINTETIKA", &SIN1.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN1.SINTETIKA, "@N03"});
        SetUpdateProcedure(UpdateSintAlias);
        UseListFormats("ledgerline");
        SetStatus({"KONTNI PLAN (SINTETIKAliasE)"});
        SetHelp("BrowseSINTETIKAliase.htm");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (SIN1.MODEL != 0) row.colors = dh::ledgerline::SubLedgerColors();
    }
};

}  // namespace

void BrowseSintAlias() {
    dh::db::OpenTables open(RELATE_SINTETIKAlias);
    SintAliasList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseSintAlias);

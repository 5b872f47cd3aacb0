// BrowseSintetike: the list of synthetic accounts, also the pick list of the
// account fields (request 4 leaves the chosen row in the SIN buffer).
// Accounts that keep a sub-ledger are drawn red.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SintetikeList : public dh::ui::Browse {
public:
    SintetikeList() : Browse("BrowseSintetike", "SINTETIČKA KONTA", SIN) {
        AddColumn("SINTETIKA", SIN.SINTETIKA, "@N03");
        AddColumn("NAZIV", SIN.NAZIV, "@s50");
        AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, "@N03B"});
        SetUpdateProcedure(UpdateSintetike);
        AddAction("&ISPIS", 0, [this] { Call(RSintetike); }, false);
        UseListFormats("ledgerline");
        SetStatus({"KONTNI PLAN (SINTETIKE)"});
        SetHelp("BrowseSintetike.htm");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (SIN.MODEL != 0) row.colors = dh::ledgerline::SubLedgerColors();
    }
};

}  // namespace

void BrowseSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    SintetikeList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseSintetike);

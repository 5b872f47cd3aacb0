// BrowseSintetikeSAL: every synthetic account, where accounts are added,
// changed, deleted and printed, and the pick list of the sub-ledger forms'
// account fields. Accounts that keep a sub-ledger are drawn red.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/subledger_accounts.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SintetikeSalList : public dh::ui::Browse {
public:
    SintetikeSalList() : Browse("BrowseSintetikeSAL", "SINTETIČKA KONTA", SIN) {
        AddColumn("SINTETIKA", SIN.SINTETIKA, "@N03", 'C');
        AddColumn("NAZIV", SIN.NAZIV, "@s50");
        AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, "@N03B"});
        SetUpdateProcedure(UpdateSintetikeSAL);
        HideStandardButtons = true;
        // The chart's printed list: every account, whatever the list shows.
        AddAction("ISPIS", 0, [this] { Call(RSintetike); }, false);
        UseListFormats("partnerbook");
        SetStatus({"KONTNI PLAN (SINTETIKE)"});
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (SIN.MODEL != 0) row.colors = dh::ledgerline::SubLedgerColors();
    }
};

}  // namespace

void BrowseSintetikeSAL() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    SintetikeSalList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, BrowseSintetikeSAL);

// BrowseSintetike: the synthetic accounts ("SINTETIČKA KONTA") as the
// goods forms' pick list, with their form and printed listing; accounts
// that keep a partner sub-ledger are drawn in red.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

constexpr long kRed = 255;

class SyntheticList : public dh::ui::Browse {
public:
    SyntheticList() : Browse("BrowseSintetike", "SINTETIČKA KONTA", SIN) {
        AddColumn("SINTETIKA", SIN.SINTETIKA, "@N03", 'C');
        AddColumn("NAZIV", SIN.NAZIV, "@s50");
        AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, "@n3b"});
        SetUpdateProcedure(UpdateSintetike);
        AddAction("&ISPIS", 0, [this] { Call(RSintetike); }, false, false);
        UseListFormats("goodsrow");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (SIN.MODEL == 0) return;
        row.colors.text = kRed;
        row.colors.selectedBack = kRed;
    }
};

}  // namespace

void BrowseSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    SyntheticList w;
    dh::goodsrow::Library().Run(w);
}

// SelectSINTETIK: the pick list of the synthetic accounts that keep a
// sub-ledger (SIN:MODEL 1), in account order. It offers no form and no print.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/subledger_accounts.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SelectSintetikeList : public dh::ui::Browse {
public:
    SelectSintetikeList() : Browse("SelectSINTETIK", "IZABERI SINTETIKU", SIN) {
        View().setFilter("(sin:model=1)");
        AddColumn("SINTETIKA", SIN.SINTETIKA, "@n03", 'C');
        AddColumn("NAZIV", SIN.NAZIV, "@s50");
        AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, ""});
        HideStandardButtons = true;
        UseListFormats("partnerbook");
    }
};

}  // namespace

void SelectSINTETIK() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    SelectSintetikeList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, SelectSINTETIK);

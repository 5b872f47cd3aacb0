// BrowseTIPEVID: the list of VAT record types, used as the pick list of the
// posting-line form.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TipEvidList : public dh::ui::Browse {
public:
    TipEvidList() : Browse("BrowseTIPEVID", "VRSTE PDV EVIDENCIJE", TIP) {
        AddColumn("TIP", TIP.TIP, "@n03", 'R');
        AddColumn("NAZIV", TIP.NAZIV, "@s30");
        AddTab({"&1) Tip", &TIP.PO_TIP, false, dh::ui::LocatorKind::Incremental, &TIP.TIP, "@n03"});
        UseListFormats("taxbook");
    }
};

}  // namespace

void BrowseTIPEVID() {
    dh::db::OpenTables open(RELATE_TIPEVID);
    TipEvidList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, BrowseTIPEVID);

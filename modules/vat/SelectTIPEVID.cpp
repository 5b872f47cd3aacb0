// SelectTIPEVID: the plain pick list of the VAT record types
// ("IZABERI VRSTU EVIDENCIJE") of the VAT record windows: every type except
// 99 (the farmers' compensations), no maintenance. "&Select" leaves the type
// in the TIP buffer and answers 1, Close answers 2.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TypePickList : public dh::ui::Browse {
public:
    TypePickList() : Browse("SelectTIPEVID", "IZABERI VRSTU EVIDENCIJE", TIP) {
        View().setSqlFilter("A.TIP <> 99");
        AddColumn("TIP", TIP.TIP, "@n03", 'R');
        AddColumn("ID POPDV", TIP.ID_POPDV, "@s9");
        AddColumn("NAZIV", TIP.NAZIV, "@s30");
        AddTab({"Tip", &TIP.PO_TIP, false, dh::ui::LocatorKind::Incremental, &TIP.TIP, "@n03"});
        UseListFormats("taxbook");
    }
};

}  // namespace

void SelectTIPEVID() {
    dh::db::OpenTables open(RELATE_TIPEVID);
    TypePickList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, SelectTIPEVID);

// BrowseNAPOMF: "NAPOMENE ZA FAKTURE PO UGOVORIMA", the invoice note
// templates by code, with their form UpdateNAPOMF. In select mode a pick
// leaves the whole template, note text included, in the NAPOMF buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

class NoteTemplateList : public dh::ui::Browse {
public:
    NoteTemplateList() : Browse("BrowseNAPOMF", "NAPOMENE ZA FAKTURE PO UGOVORIMA", NAP) {
        AddColumn("NAPOMENA", NAP.SHNAPOMENE, "@n02", 'C');
        AddColumn("OPIS", NAP.OPIS, "@s29");
        AddTab({"&1) NAPOMENA", &NAP.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &NAP.SHNAPOMENE, "@n02"});
        SetUpdateProcedure(UpdateNAPOMF);
        HideStandardButtons = true;
        UseListFormats("billbook");
    }
};

}  // namespace

void BrowseNAPOMF() {
    dh::db::OpenTables open(RELATE_NAPOMF);
    NoteTemplateList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseNAPOMF);

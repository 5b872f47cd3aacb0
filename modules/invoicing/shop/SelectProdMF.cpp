// SelectProdMF: every shop of the register by code, with name and address,
// for the shop choice to pick from. The user's rights do not narrow it; it
// offers no insert, change or delete.
#include "datalib/runtime/exports.h"
#include "datalib/tables/shop/shop_register.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/shop/shop_list.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class ShopPickList : public Browse {
public:
    ShopPickList() : Browse("SelectProdMF", "IZABERI PRODAVNICU", PRO) {
        HideStandardButtons = true;
        AddTab({"&1) Sifra", &PRO.PO_SIFRI, false, LocatorKind::Incremental, &PRO.SIFRA, "@n03"});
        AddColumn("SIFRA", PRO.SIFRA, "@n03", 'C');
        AddColumn("NAZIV PRODAVNICE", PRO.NAZIV, "@s30");
        AddColumn("ADRESA", PRO.ADRESA, "@s29");
        UseListFormats("billbook");
    }
    int Init() override {
        const int rc = Browse::Init();
        for (int b : {SelectButton, CloseButton, HelpButton})
            if (b) Hide(b);
        return rc;
    }
};

}  // namespace

void SelectProdMF() {
    dh::db::OpenTables open(RELATE_PRODAV);
    ShopPickList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SelectProdMF);

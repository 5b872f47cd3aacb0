// UpdateBRAND: the form of one producer on the BRAND buffer: name, warranty
// web page and telephone, all free text; the table manager keeps the name
// unique and a producer that promotions name unchanged.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/brands.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/producers.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class BrandForm : public dh::ui::Form {
public:
    BrandForm() : Form("UpdateBRAND", "Form BRAND", BRAND, *RELATE_BRAND) {
        AddSheet({"&1) General"});
        AddField("Naziv proizvođača", BRAND.PROIZVODJAC, "@s30");
        AddField("url Garancija:", BRAND.URLGARANCIJA, "@s255");
        AddField("Telefon:", BRAND.TELEFON, "@s39");
    }
};

}  // namespace

void UpdateBRAND() {
    BrandForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateBRAND);

// UpdateKCeneROB: the form of the price-list control on the article of the
// highlighted row: its two selling prices, saved as typed. Change and view
// only; insert and delete are refused.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class PriceCorrectionForm : public dh::ui::Form {
public:
    PriceCorrectionForm() : Form("UpdateKCeneROB", "Form ARTIKLI", ART, *RELATE_ARTIKLI) {
        AddSheet({"&1) General"});
        AddField("CENA bez PDVa", ART.CENAVELIKO, "@n14.2b");
        AddField("CENA sa PDVom", ART.CENAMALO, "@n14.2b");
        AllowInsert = false;
        AllowDelete = false;
    }
};

}  // namespace

void UpdateKCeneROB() {
    PriceCorrectionForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateKCeneROB);

// UpdateKATARTIK: the form of one category: code and the three names with a
// note. The table manager keeps the code and the name triple unique and a
// category in use unchanged.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class CategoryForm : public dh::ui::Form {
public:
    CategoryForm() : Form("UpdateKATARTIK", "Form KATARTIK", KART, *RELATE_KATARTIK) {
        AddSheet({"&1) General"});
        AddField("Šifra:", KART.SHKAT, "@s12");
        AddField("Kategorija:", KART.KAT1, "@s30");
        AddField("Grupa:", KART.KAT2, "@s30");
        AddField("Podgrupa:", KART.KAT3, "@s30");
        AddField("Napomena:", KART.KAT4, "@s30");
    }
};

}  // namespace

void UpdateKATARTIK() {
    CategoryForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateKATARTIK);

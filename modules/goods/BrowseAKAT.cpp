// BrowseAKAT: the attribute definitions "ATRIBUTI KATEGORIJE" of the category
// in the KATARTIK buffer, by number; a row inserted here belongs to that
// category.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class AttributeList : public dh::ui::Browse {
public:
    AttributeList() : Browse("BrowseAKAT", "ATRIBUTI KATEGORIJE", AKA) {
        AddRange(AKA.SHKAT, KART.SHKAT);
        AddColumn("RB", AKA.RB, "@n1", 'C');
        AddColumn("OPIS", AKA.OPIS, "@s29");
        AddColumn("TIP", AKA.TIP, "@s6");
        AddTab({"&1) RB", &AKA.PO_RB, false, dh::ui::LocatorKind::Incremental, &AKA.RB, "@n1"});
        SetUpdateProcedure(UpdateAKAT);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void BrowseAKAT() {
    dh::db::OpenTables open(RELATE_AKAT);
    AttributeList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseAKAT);

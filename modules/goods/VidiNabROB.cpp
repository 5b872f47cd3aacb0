// VidiNabROB: "NABAVKA ARTIKLA", the receipts of the article in the ARTIKLI
// buffer from every warehouse (XOBRPROS rows with a quantity in), by date.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/orders.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class PurchaseList : public dh::ui::Browse {
public:
    PurchaseList() : Browse("VidiNabROB", "NABAVKA ARTIKLA", XOBRPROS) {
        AddRange(XOBRPROS.ARTIKAL, ART.ARTIKAL);
        View().setSqlFilter("A.ULAZ <> 0");
        AddTab({"&1) Artikal", &XOBRPROS.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &XOBRPROS.DATUM, "@D5"});
        AddColumn("DATUM", XOBRPROS.DATUM, "@D5", 'C');
        AddColumn("OPIS", XOBRPROS.OPISART, "@s40");
        AddColumn("ULAZ", XOBRPROS.ULAZ, "@n-12.2B", 'R');
        AddColumn("CENA", XOBRPROS.CENAV, "@n-15.2", 'R');
        AddColumn("VREDNOST", XOBRPROS.DUGUJE, "@n-17.2B", 'R');
    }
};

}  // namespace

void VidiNabROB() {
    dh::db::OpenTables open(RELATE_XOBRPROS);
    PurchaseList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VidiNabROB);

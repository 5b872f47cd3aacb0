// StanjeZaWeb: the stock snapshot STAART row by row (one row per article
// and unit, both prices) as it would go to a web shop. "PREUZMI STANJA"
// rebuilds the snapshot and reads the list again; "PRENESI NA MySQL" has
// nothing to transfer to yet and only gives the focus back to the list.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/shop_stock.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class WebStockList : public dh::goodsrow::ReadOnlyStockList {
public:
    WebStockList() : ReadOnlyStockList("StanjeZaWeb", "STANJA ZA WEB", STAART) {
        AddTab({"&1) Artikal", &STAART.PO_ARTIKLI, false, dh::ui::LocatorKind::Incremental, &STAART.ARTIKAL, "@s7"});
        AddTab({"&2) Naziv", &STAART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &STAART.NAZIV, "@s30"});
        AddColumn("O.J.", STAART.SHPRO, "@N03");
        AddColumn("ARTIKAL", STAART.ARTIKAL, "@s7");
        AddColumn("NAZIV", STAART.NAZIV, "@s30");
        AddColumn("VP CENA", STAART.CENAV, "@n15.2B", 'R');
        AddColumn("MP CENA", STAART.CENAM, "@n15.2B", 'R');
        AddColumn("STANJE", STAART.UKKOLICINA, "@n-15.2", 'R');
        AddAction("PREUZMI STANJA", 0, [this] {
            PREUZMISTAART();
            ResetList();
            Select(ListId());
        }, false, false);
        AddAction("PRENESI NA MySQL", 0, [this] { Select(ListId()); });
        UseListFormats("StanjeZaWeb");
    }
};

}  // namespace

void StanjeZaWeb() {
    dh::db::OpenTables open(ACCESS_STAART);
    WebStockList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjeZaWeb);

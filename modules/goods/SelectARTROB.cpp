// SelectARTROB: the pick list of the articles of the warehouse in MAG:SIFRA
// (request 4 leaves the chosen article in the ART buffer).
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class ArticlePick : public dh::ui::Browse {
public:
    ArticlePick() : Browse("SelectARTROB", "IZABERI ARTIKAL", ART) {
        AddRange(ART.SIFRAMAG, MAG.SIFRA);
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddColumn("J.M.", ART.JEDMERE, "@s3");
        AddColumn("CENA", ART.CENAVELIKO, "@n15.2", 'R');
        AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Filter, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &ART.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Filter, &ART.BARCODE, "@s13"});
        UseListFormats("goodsrow");
    }
};

}  // namespace

void SelectARTROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI);
    ArticlePick w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, SelectARTROB);

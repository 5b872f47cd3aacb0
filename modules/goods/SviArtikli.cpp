// SviArtikli: the pick list of the catalogue articles, the ARTIKLI rows of
// the catalogue warehouse "099", by name, by barcode or by code. In select
// mode the chosen article is left in the ARTIKLI buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/article_info.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

constexpr const char* kCatalogue = "099";

class CatalogueList : public dh::ui::Browse {
public:
    CatalogueList() : Browse("SviArtikli", "SVI ARTIKLI", ART) {
        ART.SIFRAMAG = kCatalogue;
        View().addRange(ART.SIFRAMAG, dh::db::SqlValue(std::string(kCatalogue)));
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddTab({"&1) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Incremental, &ART.NAZIV, "@s30"});
        AddTab({"&2) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        AddTab({"&3) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
    }
};

}  // namespace

void SviArtikli() {
    dh::db::OpenTables open(RELATE_ARTIKLI);
    CatalogueList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, SviArtikli);

// BrowseARTINFO: the list "ARTIKLI INFO" of the article-information rows, by
// article code, each with the barcode and name of the article's catalogue
// row (warehouse "099"); a code without a catalogue row shows them empty.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/article_info.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/article_info.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class ArticleInfoList : public dh::ui::Browse {
public:
    ArticleInfoList() : Browse("BrowseARTINFO", "ARTIKLI INFO", AI) {
        View().join(ART, "ART:SIFRAMAG='099' AND ART:ARTIKAL=AI:ARTIKAL");
        AddColumn("ARTIKAL", AI.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddTab({"&1) ARTIKAL", &AI.PO_ARTIKLU, false, dh::ui::LocatorKind::Filter, &AI.ARTIKAL, "@s7"});
        SetUpdateProcedure(UpdateARTINFO);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void BrowseARTINFO() {
    dh::db::OpenTables open(RELATE_ARTINFO, RELATE_ARTIKLI);
    ArticleInfoList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseARTINFO);

// BrowseAtArt: the list "ATRIBUTI ARTIKALA" of the attribute-value rows of
// every article, by article code, each with the article's name (from the
// warehouse row the value row was made from) and its category's names.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

class ArticleValueList : public dh::ui::Browse {
public:
    ArticleValueList() : Browse("BrowseAtArt", "ATRIBUTI ARTIKALA", AAR) {
        Join(ART, {{&ART.SIFRAMAG, &AAR.SIFRAMAG}, {&ART.ARTIKAL, &AAR.ARTIKAL}});
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        AddColumn("ARTIKAL", AAR.ARTIKAL, "@s7");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddColumn("SIFRA KAT.", AAR.SHKAT, "@s12");
        AddColumn("KATEGORIJA", KART.KAT1, "@s30");
        AddColumn("PODKATEGORIJA", KART.KAT2, "@s30");
        AddTab({"&1) Artikal", &AAR.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &AAR.ARTIKAL, "@s7"});
        SetUpdateProcedure(UpdateAARTIKLI);
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }

private:
    dh::ui::QueryList query_{"BrowseAtArt",
                             {{"SIFRA KAT", "UPPER(KART:SHKAT)", "@s12"},
                              {"KATEGORIJA", "UPPER(KART:KAT1)", "@s30"},
                              {"PODKATEGORIJA", "UPPER(KART:KAT2)", "@s30"},
                              {"ARTIKAL", "UPPER(AAR:ARTIKAL)", "@s7"},
                              {"NAZIV ARTIKLA", "UPPER(ART:NAZIV)", "@s30"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void BrowseAtArt() {
    dh::db::OpenTables open(RELATE_AARTIKLI, RELATE_ARTIKLI, RELATE_KATARTIK, RELATE_AKAT);
    ArticleValueList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseAtArt);

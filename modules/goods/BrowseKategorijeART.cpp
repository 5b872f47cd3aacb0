// BrowseKategorijeART: the list of article categories "KATEGORIJE
// ARTIKALA", also the category pick list of the system (request 4 leaves the
// chosen category in the KATARTIK buffer). By names, typing keeps the
// categories whose name contains the text; by code, typing moves to it.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

class CategoryList : public dh::ui::Browse {
public:
    CategoryList() : Browse("BrowseKategorijeART", "KATEGORIJE ARTIKALA", KART) {
        AddColumn("SIFRA", KART.SHKAT, "@s12");
        AddColumn("KATEGORIJA", KART.KAT1, "@s30");
        AddColumn("GRUPA", KART.KAT2, "@s30");
        AddColumn("PODGRUPA", KART.KAT3, "@s30");
        AddColumn("NAPOMENA", KART.KAT4, "@s30");
        AddTab({"&1) Kategorija", &KART.PO_KAT, false, dh::ui::LocatorKind::Filter, &KART.KAT1, "@s30"});
        AddTab({"&2) Šifra", &KART.PO_SHKAT, false, dh::ui::LocatorKind::Incremental, &KART.SHKAT, "@s12"});
        SetUpdateProcedure(UpdateKATARTIK);
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisKategorijaART, dh::ui::NoRequest, true); });
        AddAction("ATRIBUTI KATEGORIJE", 0, [this] { Call(BrowseAKAT); });
        UseListFormats("goodsrow");
    }

private:
    dh::ui::QueryList query_{"BrowseKategorijeART",
                             {{"SIFRA", "UPPER(KART:SHKAT)", "@s12"},
                              {"KATEGORIJA", "UPPER(KART:KAT1)", "@s30"},
                              {"GRUPA", "UPPER(KART:KAT2)", "@s30"},
                              {"PODGRUPA", "UPPER(KART:KAT3)", "@s30"},
                              {"NAPOMENA", "UPPER(KART:KAT4)", "@s30"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void BrowseKategorijeART() {
    dh::db::OpenTables open(RELATE_KATARTIK);
    CategoryList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseKategorijeART);

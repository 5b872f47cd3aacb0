// KopijeRobCenov: the list of every saved price-list copy, all warehouses
// and dates, from which copies are printed and written back.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/price_logs.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_list_copies.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

class CopiesList : public dh::ui::Browse {
public:
    CopiesList() : Browse("KopijeRobCenov", "KOPIJE CENOVNIKA MAGACINA", RCEB) {
        AddColumn("MAG.", RCEB.SIFRAMAG, "@N03", 'C');
        AddColumn("ARTIKAL", RCEB.ARTIKAL, "@s7");
        AddColumn("DATUM", RCEB.DATUM, "@d5", 'C');
        AddColumn("NAZIV", RCEB.NAZIV, "@s40");
        AddColumn("CENA (EUR)", RCEB.CENAEUR, "@n15.2B", 'R');
        AddColumn("CENA", RCEB.CENAVELIKO, "@n15.2", 'R');
        AddTab({"&1) Artikal", &RCEB.PO_ARTIKLU, false, dh::ui::LocatorKind::Filter, &RCEB.SIFRAMAG, "@s3"});
        AddTab({"&2) Datum", &RCEB.PO_DATUMU, false, dh::ui::LocatorKind::Filter, &RCEB.DATUM, "@d5"});
        AddAction("&ISPIS", 0, [this] { Call(IspisKopijeRCenov, dh::ui::NoRequest, true); });
        AddQueryButton("&UPIT", query_);
        AddAction("VRATI CENOVNIK", 0, [this] { Call(RestoreRCenov); });
        UseListFormats("goodsrow");
    }

private:
    dh::ui::QueryList query_{"KopijeProCenov",
                             {{"MAG.", "RCEB:SIFRAMAG", "@N03"},
                              {"ARTIKAL", "UPPER(RCEB:ARTIKAL)", "@s7"},
                              {"DATUM", "RCEB:DATUM", "@d5"},
                              {"NAZIV", "UPPER(RCEB:NAZIV)", "@s40"},
                              {"CENA (EUR)", "RCEB:CENAEUR", "@n15.2"},
                              {"CENA", "RCEB:CENAVELIKO", "@n15.2"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void KopijeRobCenov() {
    dh::db::OpenTables open(RELATE_RCENBAK);
    CopiesList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, KopijeRobCenov);

// ArtikliMinimumROB: the articles of one warehouse whose quantity on hand
// is at or below their minimum ("ARTIKLI (sa stanjem ispod minimuma)"),
// for reordering. The goods master's running totals are re-summed from the
// movement lines first; "AVANS" names are never listed.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/article_stock_list.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace {

class BelowMinimumList : public dh::goodsrow::ArticleStockList {
public:
    BelowMinimumList()
        : ArticleStockList("ArtikliMinimumROB", "ARTIKLI (sa stanjem ispod minimuma)", IspisStanjaMinROB) {
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("CENA", ART.CENAVELIKO, "@n15.2", 'R');
        AddColumn("ULAZ", ART.ULAZ, "@n-15.3", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", ART.IZLAZ, "@n-15.3", 'R', "K O L I Č I N A");
        AddNumberColumn("STANJE", [] { return StanjeKol(); }, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("MINIMUM", ART.MINKOL, "@n15.2", 'R');
        AddColumn("MAKSIMUM", ART.MAXKOL, "@n15.2", 'R');
        for (dh::db::Field* f : {&KART.KAT1, &KART.KAT2, &KART.KAT3})
            SetReadOnly(AddString(dh::ui::Binding::of(*f), "@s30"));
        SetReadOnly(AddString(dh::ui::Binding::of(ART.PROIZVODJAC), "@s30"));
        AddButtons(query_);
        UseListFormats("ArtikliMinimumROB");
    }

protected:
    std::string TabFilter(int) const override {
        return "SQL((A.ULAZ-A.IZLAZ)<=A.MINKOL AND CHARINDEX('AVANS',A.NAZIV)=0)";
    }

private:
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"ARTIKAL", "UPPER(ART:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"JM", "UPPER(ART:JEDMERE)", "@s3"},
                              {"TARIFA PDVa", "ART:TARIFA", "@n03"},
                              {"CENA", "ART:CENAVELIKO", "@n15.2"},
                              {"STANJE", "StanjeKol", "@N-14.2"},
                              {"VREDNOST", "StanjeFin", "@N-14.2"},
                              {"MINIMUM", "ART:MINKOL", "@n15.3"},
                              {"MAKSIMUM", "ART:MAXKOL", "@n15.3"},
                              {"ULAZ", "ART:ULAZ", "@n-15.3"},
                              {"IZLAZ", "ART:IZLAZ", "@n-15.3"},
                              {"DUGUJE", "ART:DUGUJE", "@n-16.2"},
                              {"POTRAZUJE", "ART:POTRAZUJE", "@n-16.2"},
                              {"AKCIJA", "ART:AKCIJA", "@n3"},
                              {"HIT", "ART:HIT", "@n3"},
                              {"NOVO", "ART:NOVO", "@n3"},
                              {"ARHIVA", "ART:ARHIVA", "@n3"},
                              {"PRIKAZI", "ART:PRIKAZI", "@n3"},
                              {"POREKLO", "UPPER(ART:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(ART:PROIZVODJAC)", "@s30"},
                              {"NOVI ARTIKAL", "ART:NOVART", "@n3"},
                              {"SIFRA KATEGORIJE", "UPPER(ART:SHKAT)", "@s12"},
                              {"KAT1", "UPPER(KART:KAT1)", "@s30"},
                              {"KAT2", "UPPER(KART:KAT2)", "@s30"},
                              {"KAT3", "UPPER(KART:KAT3)", "@s30"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void ArtikliMinimumROB() {
    PRESABIRROB();
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE, ACCESS_KATARTIK);
    BelowMinimumList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, ArtikliMinimumROB);

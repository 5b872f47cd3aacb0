// BrowseDArtikli: the supplier catalogue "RASPOLOŽIVI LAGER DOBAVLJAČA",
// each row with the producer of its own article; typing keeps the rows whose
// located field contains the text. From here the stock list prints and the
// supplier's stock file is imported.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/supplier_catalogue.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/supplier_catalogue_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

class SupplierCatalogueList : public dh::ui::Browse {
public:
    SupplierCatalogueList() : Browse("BrowseDArtikli", "RASPOLOŽIVI LAGER DOBAVLJAČA", DAR) {
        Join(ART, {{&ART.SIFRAMAG, &DAR.SIFRAMAG}, {&ART.ARTIKAL, &DAR.ARTIKAL}});
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        AddColumn("ARTIKAL", DAR.ARTIKAL, "@s7");
        AddColumn("BARCODE", DAR.BARCODE, "@s13");
        AddColumn("NAZIV", DAR.NAZIV, "@s30");
        AddColumn("BRAND", ART.PROIZVODJAC, "@s30");
        AddColumn("KOLICINA", DAR.KOLICINA, "@n17.2", 'R');
        AddColumn("CENA", DAR.CENA, "@n17.2", 'R');
        AddColumn("NNC", DAR.NNC, "@n-17.2", 'R');
        AddColumn("PMPC", DAR.PMC, "@n-17.2", 'R');
        AddColumn("SNC", DAR.SNC, "@n10.2", 'R');
        AddColumn("SMC", DAR.SMC, "@n10.2", 'R');
        AddColumn("A", DAR.AKTIVAN, "@n3b", 'R');
        AddColumn("O", DAR.OZNAKA, "@n1b", 'R');
        AddColumn("DATUM U", DAR.DATUMULISTAVANJA, "@d6b", 'C');
        AddColumn("DOBAVLJAC", DAR.PRIMARNIDOBAVLJAC, "@s30");
        AddColumn("UVOZNIK", DAR.UVOZNIK, "@s50");
        AddTab({"&1) ARTIKAL", &DAR.PO_ARTIKLU, false, dh::ui::LocatorKind::Filter, &DAR.SIFRAMAG, "@s3"});
        AddTab({"&2) BARCODE", &DAR.PO_BARCODE, false, dh::ui::LocatorKind::Filter, &DAR.BARCODE, "@s13"});
        AddTab({"&3) NAZIV", &DAR.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &DAR.NAZIV, "@s30"});
        SetUpdateProcedure(UpdateDARTIKLI);
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisDArtikli, dh::ui::NoRequest, true); });
        AddAction("&PREUZMI iz .txt", 0, [this] { Call(PREUZIMANJEDARTIKALA); }, false, false);
        UseListFormats("goodsrow");
    }

private:
    dh::ui::QueryList query_{"BrowseDArtikli",
                             {{"ARTIKAL", "UPPER(DAR:ARTIKAL)", "@s7"},
                              {"BARCODE", "UPPER(DAR:BARCODE)", "@s13"},
                              {"NAZIV", "UPPER(DAR:NAZIV)", "@s30"},
                              {"KOLICINA", "DAR:KOLICINA", "@n17.2"},
                              {"BRAND", "UPPER(ART:PROIZVODJAC)", "@s30"},
                              {"AKCIJA", "ART:AKCIJA", "@n3"},
                              {"HIT", "ART:HIT", "@n3"},
                              {"NOVO", "ART:NOVO", "@n3"},
                              {"ARHIVA", "ART:ARHIVA", "@n3"},
                              {"PRIKAZI", "ART:PRIKAZI", "@n3"},
                              {"KAT1", "UPPER(KART:KAT1)", "@s30"},
                              {"KAT2", "UPPER(KART:KAT2)", "@s30"},
                              {"KAT3", "UPPER(KART:KAT3)", "@s30"},
                              {"AKTIVAN", "DAR:AKTIVAN", "@n3"},
                              {"OZNAKA", "DAR:OZNAKA", "@n3"},
                              {"DATUM ULISTAVANJA", "DAR:DATUMULISTAVANJA", "@d6"},
                              {"SNC", "DAR:SNC", "@n10.2"},
                              {"SMC", "DAR:SMC", "@n10.2"},
                              {"NNC", "DAR:NNC", "@n-17.2"},
                              {"PMC", "DAR:PMC", "@n-17.2"},
                              {"PRIMARNI DOBAVLJAC", "UPPER(DAR:PRIMARNIDOBAVLJAC)", "@s30"},
                              {"UVOZNIK", "UPPER(DAR:UVOZNIK)", "@s50"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void BrowseDArtikli() {
    dh::db::OpenTables open(RELATE_DARTIKLI, RELATE_ARTIKLI, RELATE_KATARTIK);
    if (open.MakeUsable() != dh::db::LevelOk) return;
    SupplierCatalogueList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseDArtikli);

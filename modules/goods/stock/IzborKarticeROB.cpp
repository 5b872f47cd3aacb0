// IzborKarticeROB: the goods card chooser "IZABERI KARTICU ZA PREGLED".
// After the warehouse and period dialog, the warehouse's journal lines of
// the period are summed per article into the user's work table ASTANJA
// ("tmprob_kart"): quantities and values in, out and their balance, the date
// of the latest line, the article's data (its own retail price), the
// catalogue row's flags, the levelling mark from a difference of 0.01 and
// the category names. Articles coded with a leading '%' or named with
// "AVANS" and articles without lines never appear. The list opens the card
// of the chosen article or prints the cards of every article; the work
// table is dropped when it closes.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_windows.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class CardChooser : public Browse {
public:
    CardChooser() : Browse("IzborKarticeROB", "IZABERI KARTICU ZA PREGLED", AST) {
        Join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
        C(AddString(Binding::of(MAG.SIFRA), "@s3")).label = "MAGACIN:";
        AddString(Binding::of(MAG.NAZIV), "@s30");
        C(AddString(Binding::of(MAG.SINTETIKA), "@s3")).label = "KONTO:";
        AddString(Binding::of(MAG.ANALITIKA), "@s5");
        AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, LocatorKind::Incremental, &AST.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, LocatorKind::Filter, &AST.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, LocatorKind::Incremental, &AST.BARCODE, "@s13"});
        AddRange(AST.SIFRAMAG, MAG.SIFRA);
        AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
        AddColumn("BARCODE", AST.BARCODE, "@s13");
        AddColumn("NAZIV", AST.NAZIV, "@s30");
        AddColumn("JM", AST.JEDMERE, "@s3");
        AddColumn("PDV%", PTA.STOPA, "@n6.2", 'R');
        AddColumn("CENA", AST.CENAVELIKO, "@n15.2", 'R');
        AddColumn("ULAZ", AST.ULAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", AST.IZLAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("STANJE", AST.STANJER, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", AST.DUGUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", AST.POTRAZUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("SALDO", AST.SALDOR, "@n-15.2", 'R', "V R E D N O S T");
        mark_ = AddIconColumn("N");
        AddString(Binding::of(AST.PROIZVODJAC), "@s30");
        AddString(Binding::of(AST.KAT1), "@s30");
        AddString(Binding::of(AST.KAT2), "@s30");
        AddString(Binding::of(AST.KAT3), "@s30");
        AddTotal(AST.DUGUJE, UKDUG);
        AddTotal(AST.POTRAZUJE, UKPOT);
        C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2")).label = "DUGUJE:";
        C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2")).label = "POTRAZUJE:";
        C(AddString(Binding::of(UKSTANJE, "UKSTANJE"), "@n-17.2")).label = "SALDO:";
        HideStandardButtons = true;
        AddAction("VIDI &KARTICU", 0, [this] {
            Call(KarticaROB, NoRequest, false,
                 [] { dh::goodsrow::LoadStockArticle(AST.SIFRAMAG.clipped(), AST.ARTIKAL.clipped()); });
        });
        AddAction("&ISPIS KARTICA", 0, [this] { Call(IspisKarticaROB, NoRequest, true); }, false, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }
    void FormatRow(ListRow& row) override {
        if (AST.STANJER < 0) dh::goodsrow::PaintRowRed(*this, row);
        row.icons[static_cast<size_t>(mark_)] = AST.NIVEL != 0 ? "~MARK.ICO" : "";
    }
    void TakeTotals() override { UKSTANJE = UKDUG - UKPOT; }

private:
    int mark_ = 0;
    double UKDUG = 0, UKPOT = 0, UKSTANJE = 0;
    QueryList query_{"BrowseArtikliROB",
                     {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                      {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                      {"TARIFA", "UPPER(AST:TARIFA)", "@N03"},
                      {"ULAZ", "UPPER(AST:ULAZ)", "@n-12.2"},
                      {"IZLAZ", "UPPER(AST:IZLAZ)", "@n-12.2"},
                      {"STANJE", "UPPER(AST:STANJER)", "@n-15.2"},
                      {"DUGUJE", "UPPER(AST:DUGUJE)", "@n-17.2"},
                      {"POTRAZUJE", "UPPER(AST:POTRAZUJE)", "@n-17.2"},
                      {"SALDO", "UPPER(AST:SALDOR)", "@n-15.2"},
                      {"ZADNJA PROMENA", "AST:DATUMZP", "@d6."},
                      {"NIVELELACIJA", "UPPER(AST:NIVEL)", "@n1B"},
                      {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                      {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                      {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                      {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                      {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                      {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                      {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
                      {"STATUS", "UPPER(AST:STATUS)", "@n3"},
                      {"AKCIJA", "UPPER(AST:AKCIJA)", "@n3"},
                      {"HIT", "UPPER(AST:HIT)", "@n3"},
                      {"NOVO", "UPPER(AST:NOVO)", "@n3"},
                      {"ARHIVA", "UPPER(AST:ARHIVA)", "@n3"},
                      {"PRIKAZI", "UPPER(AST:PRIKAZI)", "@n3"},
                      {"NOVI ARTIKAL", "UPPER(AST:NOVART)", "@n3"}},
                     &dh::goodsrow::Library().Ini()};
};

}  // namespace

void IzborKarticeROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagacina();
    if (GLOBALRESPONSE != RequestCompleted) return;
    // The standard fill, with the exclusions in the sums' statement, the
    // article's own retail price, the latest line's date, the levelling mark
    // from 0.01 and no no-issue mark.
    dh::goodsrow::StockFill fill;
    fill.warehouse = dh::goodsrow::MAGACIN.clip();
    fill.from = ODDATUMA;
    fill.to = DODATUMA;
    fill.nameInInsert = true;
    fill.lastMovementDate = true;
    fill.ownRetailPrice = true;
    fill.levelThreshold = 0.01;
    fill.noIssueMark = false;
    fill.categoryTag = " #D ";
    dh::goodsrow::StockWorkTable table("IzborKarticeROB", "tmprob_kart");
    dh::db::OpenTables open(ACCESS_PTARIFE, ACCESS_KATARTIK);
    table.Fill(fill);
    CardChooser w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborKarticeROB);

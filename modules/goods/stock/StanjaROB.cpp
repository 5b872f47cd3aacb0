// StanjaROB: the stock list of one warehouse for a period ("STANJA ARTIKALA
// ZA IZABRANI PERIOD"). After the period dialog the movement lines of the
// warehouse and period are summed per article into the user's work table
// (the standard stock fill, with the warehouse's articles without movement
// when the dialog's check box asks for them); the list shows quantities,
// values, the VAT rate and the levelling mark, red rows for negative stock
// and grey ones for articles without issues marked DECCENA 11, and totals
// over every row that passes the query. STANJE may be corrected in place
// in the work table, where the print, the labels and the export read it.
// The work table is dropped when the list closes.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

class StockList : public dh::ui::Browse {
public:
    StockList() : Browse("StanjaROB", "STANJA ARTIKALA ZA IZABRANI PERIOD", AST) {
        Join(AAR, {{&AAR.ARTIKAL, &AST.ARTIKAL}});
        Join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
        Join(ART, {{&ART.SIFRAMAG, &AST.SIFRAMAG}, {&ART.ARTIKAL, &AST.ARTIKAL}});
        AddPrompt("MAGACIN:");
        AddString(dh::ui::Binding::of(MAG.SIFRA), "@s3");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddPrompt("KONTO:");
        AddString(dh::ui::Binding::of(MAG.SINTETIKA), "@s3");
        AddString(dh::ui::Binding::of(MAG.ANALITIKA), "@s5");
        AddPrompt("Od");
        AddString(dh::goodsrow::BindGlobal(ODDATUMA), "@d6");
        AddPrompt("do");
        AddString(dh::goodsrow::BindGlobal(DODATUMA), "@d6");
        AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &AST.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &AST.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, dh::ui::LocatorKind::Incremental, &AST.BARCODE, "@s13"});
        AddRange(AST.SIFRAMAG, MAG.SIFRA);
        AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
        AddColumn("BARCODE", AST.BARCODE, "@s13");
        AddColumn("NAZIV", AST.NAZIV, "@s30");
        AddColumn("PDV%", PTA.STOPA, "@n6.2", 'R');
        AddColumn("JM", AST.JEDMERE, "@s3");
        AddColumn("CENA", AST.CENAVELIKO, "@n15.2", 'R');
        AddColumn("ULAZ", AST.ULAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", AST.IZLAZ, "@n-12.2", 'R', "K O L I Č I N A");
        EditInPlace(AddColumn("STANJE", AST.STANJER, "@n-15.2", 'R', "K O L I Č I N A"));
        AddColumn("DUGUJE", AST.DUGUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", AST.POTRAZUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("SALDO", AST.SALDOR, "@n-15.2", 'R', "V R E D N O S T");
        mark_ = AddIconColumn("N");
        AddPrompt("Poslednja ulazna cena:");
        AddString(dh::ui::Binding::of(AST.CENAMALO), "@n14.2b");
        AddString(dh::ui::Binding::of(AST.OPISART), "@s40");
        AddString(dh::ui::Binding::of(AST.PROIZVODJAC), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT1), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT2), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT3), "@s30");
        AddTotal(AST.ULAZ, ukulaz_);
        AddTotal(AST.IZLAZ, ukizlaz_);
        AddTotal(AST.DUGUJE, ukdug_);
        AddTotal(AST.POTRAZUJE, ukpot_);
        total("UKULAZ", ukulaz_);
        total("UKIZLAZ", ukizlaz_);
        total("UKKOL", ukkol_);
        total("UKDUG", ukdug_);
        total("UKPOT", ukpot_);
        total("UKSTANJE", ukstanje_);
        HideStandardButtons = true;
        AddAction("&ISPIS", 0, [this] { run(IspisStanjaROB, true); }, false);
        AddAction("VIDI &KARTICU", 0, [this] { article(dh::goodsrow::Named("KarticaROB")); });
        AddAction("&ATRIBUTI", 0, [this] { article(AtributiArtikla); });
        AddAction("&NALEPNICE", 0, [this] { run(dh::goodsrow::Named("IspisNalepnicaPRO"), true); });
        AddAction("&EKSPORT >>> .txt", 0, [this] { run(ExportASTANJAROB, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("StanjaROB");
    }

    // Red for negative stock (before everything else), grey for an article
    // without issues marked DECCENA 11; the mark where levelling is due.
    void FormatRow(dh::ui::ListRow& row) override {
        if (AST.STANJER.toDouble() < 0)
            row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
        else if (AST.DATUMZP == 1)
            row.colors = {dh::ui::kGrey, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kGrey};
        row.icons[static_cast<size_t>(mark_)] = AST.NIVEL != 0 ? "~MARK.ICO" : "";
    }

    void TakeTotals() override {
        ukkol_ = ukulaz_ - ukizlaz_;
        ukstanje_ = ukdug_ - ukpot_;
    }

private:
    void total(const char* name, double& v) {
        AddPrompt(name);
        AddString(dh::ui::Binding::of(v, name), "@n-15.2");
    }
    // A called procedure with the query's filter, then the list read again.
    void run(const dh::ui::Procedure& p, bool handQuery) {
        Call(p, dh::ui::NoRequest, handQuery);
        ResetList();
    }
    // The row's article into the ARTIKLI buffer, then the call.
    void article(const dh::ui::Procedure& p) {
        dh::goodsrow::LoadStockArticle(AST.SIFRAMAG.clipped(), AST.ARTIKAL.clipped());
        run(p, false);
    }

    int mark_ = 0;
    double ukulaz_ = 0, ukizlaz_ = 0, ukkol_ = 0, ukdug_ = 0, ukpot_ = 0, ukstanje_ = 0;
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                              {"TARIFA", "UPPER(AST:TARIFA)", "@N03"},
                              {"ULAZ", "AST:ULAZ", "@n-12.2"},
                              {"IZLAZ", "AST:IZLAZ", "@n-12.2"},
                              {"STANJE", "UPPER(AST:STANJER)", "@n-15.2"},
                              {"DUGUJE", "AST:DUGUJE", "@n-17.2"},
                              {"POTRAZUJE", "AST:POTRAZUJE", "@n-17.2"},
                              {"SALDO", "UPPER(AST:SALDOR)", "@n-15.2"},
                              {"NEMA PROMETA", "UPPER(AST:DATUMZP)", "@N1"},
                              {"NIVELELACIJA", "UPPER(AST:NIVEL)", "@n1B"},
                              {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                              {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                              {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                              {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                              {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
                              {"STATUS", "AST:STATUS", "@n3"},
                              {"AKCIJA", "AST:AKCIJA", "@n3"},
                              {"HIT", "AST:HIT", "@n3"},
                              {"NOVO", "AST:NOVO", "@n3"},
                              {"ARHIVA", "AST:ARHIVA", "@n3"},
                              {"PRIKAZI", "AST:PRIKAZI", "@n3"},
                              {"NOVI ARTIKAL", "UPPER(AST:NOVART)", "@n3"},
                              {"DOB-KUP", "UPPER(ART:KUPACDOB)", "@n05"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void StanjaROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagStanje();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::goodsrow::StockFill fill;
    fill.warehouse = dh::goodsrow::MAGACIN.clip();
    fill.from = ODDATUMA;
    fill.to = DODATUMA;
    fill.withoutMovement = dh::goodsrow::ZBIRNA_N != 0;
    dh::goodsrow::StockWorkTable table("StanjaROB", "tmprob_sta");
    table.Fill(fill);
    StockList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaROB);

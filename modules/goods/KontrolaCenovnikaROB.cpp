// KontrolaCenovnikaROB: the price-list control of one warehouse. After the
// warehouse dialog it copies the purchase prices into a work table of the
// user, adds the stock, the retail price without VAT and the margin, and
// writes the average purchase price with VAT into the warehouse's articles
// (a snapshot; reopen for fresh figures). The list shows the articles with
// these columns; a row whose average purchase price with VAT plus the wanted
// margin (RUC) exceeds the retail price is red, and "SAMO CRVENI" keeps only
// those, counted in UKUPNO. The work tables are dropped when it closes.
#include <cstdio>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/runtime/lookup.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/shop_stock.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"


namespace {

constexpr long kRed = 255;

class PriceControlList : public dh::ui::Browse {
public:
    PriceControlList() : Browse("KontrolaCenovnikaROB", "KONTROLA CENOVNIKA MAGACINA", ART) {
        Join(LNABC, {{&LNABC.ARTIKAL, &ART.ARTIKAL}});
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        AddRange(ART.SIFRAMAG, MAG.SIFRA);
        AddString(dh::ui::Binding::of(MAG.SIFRA), "@s3");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddTab({"&1) ŠIFRA", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        AddTab({"&3) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Incremental, &ART.NAZIV, "@s30"});
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV", ART.NAZIV, "@s30");
        AddColumn("J.M.", ART.JEDMERE, "@s3");
        AddColumn("PDV", ART.TARIFA, "@n03", 'R');
        AddColumn("CENA bez PDVa", LNABC.NABVRED, "@n-14.2b", 'R');
        AddColumn("CENA sa PDVom", ART.CENAMALO, "@n14.2", 'R');
        AddColumn("Cena bez PDVa", LNABC.CENAV, "@n-15.2", 'R', "NABAVNE CENE");
        AddColumn("Cena sa PDVom", ART.PROSCENA, "@n15.2", 'R', "NABAVNE CENE");
        AddColumn("RUC %", LNABC.UKUPANRUC, "@n-8.2", 'R');
        AddColumn("Cena bez PDVa", LNABC.PRODVRED, "@n-15.2", 'R', "POSLEDNJI ULAZ");
        AddColumn("Cena sa PDVom", LNABC.PRODKOLICINA, "@n-15.2", 'R', "POSLEDNJI ULAZ");
        AddColumn("DATUM", LNABC.NABDATUM, "@D5B", 'C', "POSLEDNJI ULAZ");
        AddColumn("STANJE", LNABC.NABKOLICINA, "@n-15.2B", 'R');
        onlyRed_ = AddCheck("SAMO CRVENI", dh::ui::Binding::of(negruc_, "NEGRUC"));
        margin_ = AddEntry("RUC", dh::ui::Binding::of(ruc_, "RUC"), "@n-7.2");
        totalPrompt_ = AddPrompt("Ukupno");
        total_ = AddString(dh::ui::Binding::of(ukupno_, "UKUPNO"), "@n7");
        SetUpdateProcedure(UpdateKCeneROB);
        AddAction("&VIDI NABAVKE", 0, [this] { Run(VidiNabROB); });
        AddAction("&ISPIS", 0, [this] { Run(IspisArtikalaMagacinaROB, true); });
        AddAction("&CENOVNIK", 0, [this] { Run(CenovnikROB, true); });
        AddAction("Export >>> .txt", 0, [this] { Run(ExportKontrCenROB, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("KontrolaCenovnikaROB");
        showTotal();
    }

    // Red: the average purchase price with VAT plus the margin exceeds the
    // retail price.
    void FormatRow(dh::ui::ListRow& row) override {
        if (!(ART.PROSCENA.toDouble() * (1 + ruc_ / 100) > ART.CENAMALO.toDouble())) return;
        row.colors.text = kRed;
        row.colors.selectedBack = kRed;
    }

    void TakeFilled() override {
        if (negruc_) ukupno_ = Records();
    }

    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::Accepted && (e.control == onlyRed_ || e.control == margin_)) {
            filter();
            return;
        }
        Browse::TakeEvent(e);
    }

private:
    // Only the red rows while "SAMO CRVENI" is on, the margin with two
    // decimals; the list read again.
    void filter() {
        char margin[32];
        std::snprintf(margin, sizeof margin, "%.2f", ruc_);
        View().setSqlFilter(negruc_ ? std::string("A.CENAMALO < A.PROSCENA * (1 + ") + margin + " / 100)" : "");
        showTotal();
        ResetList();
    }
    void showTotal() {
        Hide(totalPrompt_, !negruc_);
        Hide(total_, !negruc_);
    }
    // A tool of the highlighted row, then the list read again.
    void Run(const dh::ui::Procedure& p, bool handQuery = false) {
        Call(p, dh::ui::NoRequest, handQuery);
        RefreshList();
    }

    int negruc_ = 0;
    double ruc_ = 0;
    long ukupno_ = 0;
    int onlyRed_ = 0, margin_ = 0, totalPrompt_ = 0, total_ = 0;
    dh::ui::QueryList query_{"ArtikliProdavnice",
                             {{"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"TARIFA PDVa", "UPPER(ART:TARIFA)", "@N03"},
                              {"STANJE", "LNABC:NABKOLICINA", "@n-15.2"},
                              {"PROIZVODJAC", "UPPER(ART:PROIZVODJAC)", "@s30"},
                              {"POREKLO", "UPPER(ART:POREKLO)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(ART:SHKAT)", "@s12"},
                              {"STATUS", "ART:STATUS", "@n3"},
                              {"AKCIJA", "ART:AKCIJA", "@n3"},
                              {"HIT", "ART:HIT", "@n3"},
                              {"NOVO", "ART:NOVO", "@n3"},
                              {"ARHIVA", "ART:ARHIVA", "@n3"},
                              {"PRIKAZI", "ART:PRIKAZI", "@n3"},
                              {"NOVI ARTIKAL", "ART:NOVART", "@n3"},
                              {"KAT1", "UPPER(KART:KAT1)", "@s30"},
                              {"KAT2", "UPPER(KART:KAT2)", "@s30"},
                              {"KAT3", "UPPER(KART:KAT3)", "@s30"},
                              {"Cena bez PDVa", "LNABC:NABVRED", "@n-15.2"},
                              {"Cena sa PDVom", "ART:CENAMALO", "@n15.4"},
                              {"ARTIKAL", "UPPER(ART:ARTIKAL)", "@s7"},
                              {"CENA EUR", "ART:CENAEUR", "@n-15.2"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void KontrolaCenovnikaROB() {
    IzborMagacinaROB();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::ui::ProgressWindow progress("KontrolaCenovnikaROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    LNABCENE_DAT = dh::datalib::WorkTableName("cenchk");
    ASTANJA_DAT = dh::datalib::WorkTableName("cenchk_s");
    ACCESS_LNABCENE->TryCreateTable();
    ACCESS_ASTANJA->TryCreateTable();
    {
        dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_LNABCENE, ACCESS_ASTANJA, ACCESS_NABCENE, ACCESS_PTARIFE,
                                ACCESS_RMPROMET, ACCESS_STAART, ACCESS_MAGACINI, ACCESS_KATARTIK);
        open.MakeUsable();
        dh::goodsrow::PreparePriceControl(MAG.SIFRA.clipped(),
                                          [&](int step) { progress.Step(step * 10, "Obrada u toku..."); });
        progress.Step(100, "Obrada u toku...");
        progress.Shut();
        PriceControlList w;
        dh::goodsrow::Library().Run(w);
    }
    ACCESS_LNABCENE->RemoveTable();
    ACCESS_ASTANJA->RemoveTable();
}

DH_EXPORT_PROCEDURE(goodsrow, KontrolaCenovnikaROB);

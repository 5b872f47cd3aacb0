// BrowseArtikliROB: the articles of one warehouse ("ARTIKLI"), the hub of the
// goods library. The warehouse is chosen in a drop list of the warehouses up
// to "099" (the company-wide catalogue); the list always shows the articles
// of the warehouse in the MAG buffer. Tab 1 orders by code and locates, tab 2
// orders by name and keeps the names that hold the typed text, tab 3 orders
// by barcode and locates. The form, the prints and every price-list tool run
// in the window's thread on the highlighted row and the current warehouse;
// the prints and the text export receive the query through QUERYRESULT.
// Articles left out of the price list are drawn in grey. Request 4 picks an
// article (ARTIKLI and MAGACINI buffers), request 6 runs nothing.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using dh::goodsrow::Named;

constexpr long kGrey = 0x808080;

class ArticleList : public dh::ui::Browse {
public:
    ArticleList() : Browse("BrowseArtikliROB", "ARTIKLI", ART), warehouses_(MAG) {
        Join(PTA, {{&ART.TARIFA, &PTA.TARIFA}});
        AddRange(ART.SIFRAMAG, MAG.SIFRA);
        AddPrompt("MAGACIN:");
        AddString(dh::ui::Binding::of(MAG.SIFRA), "@s3");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddPrompt("KONTO:");
        AddString(dh::ui::Binding::of(MAG.SINTETIKA), "@s3");
        AddString(dh::ui::Binding::of(MAG.ANALITIKA), "@s5");
        warehouseList_ = AddDropList("", dh::ui::Binding::of(chosen_, "MAGACIN"), {});
        C(warehouseList_).tip = "IZABERI MAGACIN";

        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("OPIS", ART.OPISART, "@s40");
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("TARIFA", ART.TARIFA, "@N03", 'R', "PDV");
        AddColumn("STOPA", PTA.STOPA, "@n6.2", 'R', "PDV");
        AddColumn("CENA (EUR)", ART.CENAEUR, "@n-15.2b", 'R');
        AddNumberColumn("Sa PDVom", [] { return ART.CENAVELIKO * (1 + PTA.STOPA / 100.0); }, "@n15.2", 'R', " VP CENA");
        AddColumn("Bez PDVa", ART.CENAVELIKO, "@n15.2", 'R', " VP CENA");
        AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &ART.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        picture_ = AddImage(dh::ui::Binding::of(pictureFile_, "picture"));
        AddCheck("SAMO NA STANJU", dh::goodsrow::FlagBinding(dh::goodsrow::ZBIRNA, "ZBIRNA"));
        SetUpdateProcedure(UpdateArtikliROB);

        AddAction("&ISPIS", 0, [this] { Call(IspisArtikalaMagacinaROB, dh::ui::NoRequest, true); }, false, false);
        AddAction("&CENOVNIK", 0, [this] { Reload(CenovnikROB, true); });
        AddAction("CENOVNIK (&EUR)", 0, [this] { Reload(Named("CenovnikROBEUR"), true); });
        AddAction("OBRAČUN CENA (EUR)", 0, [this] { Reload(Named("UpisRCenovEUR")); });
        AddAction("OBRADA CENOVNIKA", 0, [this] { Reload(Named("ObradaRCenov")); });
        AddAction("KREIRAJ KOPIJU", 0, [this] { Reload(Named("KreirajKopijuRCenov")); });
        AddAction("CENE PO KOMITENTIMA", 0, [this] { Call(Named("ArtCenePoKomit")); });
        AddAction("&ATRIBUTI", 0, [this] { Call(Named("AtributiArtikla")); });
        showPicture_ = AddAction("VIDI SLIKU", 0, [this] { Call(VidiSlikuROB); }, true, false);
        const int import = AddAction("UVOZ CENA", 0, [this] { Reload(Named("UvozCenaROB")); }, false, false);
        C(import).tip = "SIFRA;CENA VP;CENA MP;CENA EUR;\n\nIz odabrane datoteke date u navedenom formatu\nbice azurirane cene";
        AddAction("EKSPORT >>> .txt", 0, [this] { Call(Named("Export2txtArtRob"), dh::ui::NoRequest, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");

        warehouses_.addRange(MAG.SIFRA, dh::db::SqlValue(std::string()), dh::db::SqlValue(std::string("099")));
        warehouses_.setOrder(MAG.PO_SIFRI);
    }

    int Init() override {
        const int rc = Browse::Init();
        if (rc != 0) return rc;
        FillDropList(warehouseList_, warehouses_, {{&MAG.SIFRA, "@N03"}, {&MAG.NAZIV, "@s30"}}, MAG.SIFRA);
        if (MAG.SIFRA.clipped().empty()) {
            // No warehouse yet: the first one offered.
            const auto first = warehouses_.page(1);
            if (!first.empty()) {
                warehouses_.load(first.front());
                ChooseWarehouse(MAG.SIFRA.clipped());
            }
        }
        chosen_ = MAG.SIFRA.clipped();
        return 0;
    }

    void FormatRow(dh::ui::ListRow& row) override {
        if (ART.LASTUSER != 1) return;
        row.colors.text = kGrey;
        row.colors.selectedBack = kGrey;
    }

    void BeforeDisplay() override {
        Browse::BeforeDisplay();
        const bool has = !Empty() && !ART.PICFILE.clipped().empty();
        pictureFile_ = has ? ART.PICFILE.clipped() : std::string("no_pic.jpg");
        Hide(showPicture_, !has);
    }

    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::Accepted && e.control == warehouseList_) {
            ChooseWarehouse(chosen_);
            return;
        }
        Browse::TakeEvent(e);
    }

private:
    // Loads the warehouse into the MAG buffer and lists its articles.
    void ChooseWarehouse(const std::string& code) {
        MAG.SIFRA = code;
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != dh::db::LevelOk) return;
        chosen_ = MAG.SIFRA.clipped();
        ART.SIFRAMAG = MAG.SIFRA.clipped();
        ResetList();
    }

    // A tool after which the list is read again in full.
    void Reload(const dh::ui::Procedure& p, bool handQuery = false) {
        Call(p, dh::ui::NoRequest, handQuery);
        ResetList();
    }

    dh::db::View warehouses_;
    std::string chosen_;
    std::string pictureFile_;
    int warehouseList_ = 0;
    int picture_ = 0;
    int showPicture_ = 0;
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"SIFRA", "UPPER(ART:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"JM", "UPPER(ART:JEDMERE)", "@s3"},
                              {"TARIFA PDVa", "UPPER(ART:TARIFA)", "@N03"},
                              {"KUPAC-DOBAVLJAC", "UPPER(ART:KUPACDOB)", "@n05"},
                              {"CENA", "UPPER(ART:CENAVELIKO)", "@n15.2"},
                              {"CENA NA MALO", "UPPER(ART:CENAMALO)", "@n15.4"},
                              {"CENA (EUR)", "UPPER(ART:CENAEUR)", "@n-15.2"},
                              {"OPIS", "UPPER(ART:OPISART)", "@s40"},
                              {"BARCODE", "UPPER(ART:BARCODE)", "@s13"},
                              {"AKCIJA", "UPPER(ART:AKCIJA)", "@n3"},
                              {"HIT", "UPPER(ART:HIT)", "@n3"},
                              {"NOVO", "UPPER(ART:NOVO)", "@n3"},
                              {"ARHIVA", "UPPER(ART:ARHIVA)", "@n3"},
                              {"PRIKAZI", "UPPER(ART:PRIKAZI)", "@n3"},
                              {"POREKLO", "UPPER(ART:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(ART:PROIZVODJAC)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(ART:SHKAT)", "@s12"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void BrowseArtikliROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
    if (open.MakeUsable() != 0) return;  // the warehouse choice reads MAGACINI by SQL
    ArticleList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseArtikliROB);

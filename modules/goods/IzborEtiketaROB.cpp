// IzborEtiketaROB: "ISPIS ETIKETA ARTIKALA MAGACINA", the articles of one
// warehouse with their shelf-label marks (ART:STATUS). Articles are marked
// one at a time through UpdateIzborEtROB, all at once (or all with a stock
// balance when "SAMO NA STANJU" is ticked), or cleared all at once; the two
// label-kind dialogs print the marked articles or copies of the highlighted
// one. The marks of other warehouses are never touched.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/shelf_labels.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

using dh::goodsrow::BROJDEKLARACIJA;
using dh::goodsrow::ZBIRNA_N;

class LabelSelection : public dh::ui::Browse {
public:
    LabelSelection() : Browse("IzborEtiketaROB", "ISPIS ETIKETA ARTIKALA MAGACINA", ART) {
        warehouse_ = AddDropList("IZABERI MAGACIN",
                                 dh::ui::Binding{[] { return MAG.SIFRA.clipped(); },
                                                 [](std::string_view v) {
                                                     MAG.SIFRA = std::string(v);
                                                     if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != dh::db::LevelOk)
                                                         MAG.NAZIV = "";
                                                 },
                                                 false, "MAGACIN"},
                                 {});
        for (auto [f, pic] : {std::pair{&MAG.SIFRA, "@N03"}, std::pair{&MAG.NAZIV, "@s30"}})
            SetReadOnly(AddString(dh::ui::Binding::of(*f), pic));
        AddPrompt("KONTO:");
        SetReadOnly(AddString(dh::ui::Binding::of(MAG.SINTETIKA), "@N03"));
        SetReadOnly(AddString(dh::ui::Binding::of(MAG.ANALITIKA), "@N05"));
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        AddRange(ART.SIFRAMAG, MAG.SIFRA);
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("OPIS", ART.OPISART, "@s40");
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("TARIFA", ART.TARIFA, "@n03", 'R', "PDV");
        AddColumn("STOPA", PTA.STOPA, "@n6.2", 'R', "PDV");
        AddColumn("CENA (EUR)", ART.CENAEUR, "@n-15.2B", 'R');
        AddColumn("CENA", ART.CENAVELIKO, "@n15.2", 'R');
        icon_ = AddIconColumn();
        AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Incremental, &ART.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        SetUpdateProcedure(UpdateIzborEtROB);
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS ETIKETA", 0, [this] { Call(IzborEtROB, dh::ui::NoRequest, true); });
        AddAction("ISPIS &ETIKETE", 0, [this] { Call(IzborEtROB1); });
        AddAction("OBELEŽI SVE", 0, [this] { markAll(); });
        AddAction("OBRIŠI SVE", 0, [this] { run(" #A ", "UPDATE ARTIKLI SET STATUS = 0 WHERE SIFRAMAG = ?"); });
        AddCheck("SAMO NA STANJU", dh::goodsrow::FlagBinding(ZBIRNA_N, "ZBIRNA_N"));
        total_ = AddCheck("TOTAL", dh::ui::Binding::of(totalOn_, "TOTAL"), "1", "0");
        AddPrompt("Selektovano:");
        SetReadOnly(AddString(dh::ui::Binding::of(selected_, "SELEKTOVANO"), "@n6"));
        AddEntry("", dh::goodsrow::NumberBinding(BROJDEKLARACIJA), "@n4");
        UseListFormats("goodsrow");
    }
    int Init() override {
        BROJDEKLARACIJA.set(1);
        const int rc = Browse::Init();
        if (rc != 0) return rc;
        dh::db::View v(MAG);
        v.setSqlFilter("A.SIFRA <= '099'");
        v.setOrder(MAG.PO_SIFRI);
        FillDropList(warehouse_, v, {{&MAG.SIFRA, "@N03"}, {&MAG.NAZIV, "@s30"}}, MAG.SIFRA);
        return rc;
    }
    // A warehouse chosen, or TOTAL ticked, fills the list again.
    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::Accepted && (e.control == warehouse_ || e.control == total_)) {
            ResetList();
            return;
        }
        Browse::TakeEvent(e);
    }
    void FormatRow(dh::ui::ListRow& row) override {
        row.icons[static_cast<size_t>(icon_)] = ART.STATUS != 0 ? "MARK.ICO" : "DELETE.ICO";
    }
    // With TOTAL on, the number of marked articles the list's filter admits.
    void TakeTotals() override {
        if (totalOn_ != "1") return;
        const auto t = View().totals({&ART.STATUS});
        selected_ = t.sums.empty() ? 0 : static_cast<long>(t.sums[0]);
    }

private:
    // Marks every article of the warehouse, or with SAMO NA STANJU only those
    // whose stock movements leave a balance other than zero (advances and
    // articles whose code begins with "%" left out).
    void markAll() {
        if (ZBIRNA_N.get() == 0) {
            run(" #D ", "UPDATE ARTIKLI SET STATUS = 1 WHERE SIFRAMAG = ?");
            return;
        }
        run(" #C ",
            "UPDATE ARTIKLI SET STATUS = 1 WHERE SIFRAMAG = ? AND SUBSTR(ARTIKAL, 1, 1) <> '%' "
            "AND CHARINDEX('AVANS', NAZIV) = 0 AND ARTIKAL IN (SELECT R.ARTIKAL FROM RMPROMET AS R "
            "WHERE R.SIFRAMAG = ? GROUP BY R.ARTIKAL HAVING SUM(R.ULAZ - R.IZLAZ) <> 0)",
            2);
    }
    // One statement over the warehouse's articles (its code bound `codes`
    // times); a failure shows the database's text, the tag and the driver's.
    void run(const char* tag, const char* sql, int codes = 1) {
        dh::db::Params p(static_cast<size_t>(codes), dh::db::SqlValue(MAG.SIFRA.clipped()));
        if (ACCESS_ARTIKLI->Sql(sql, p) != dh::db::LevelOk) {
            const auto& e = ACCESS_ARTIKLI->LastError();
            dh::ui::Message(e.text + tag + e.driverMessage, "", dh::rt::Icon::Exclamation);
        }
        ResetList();
    }

    int warehouse_ = 0, icon_ = 0, total_ = 0;
    std::string totalOn_ = "0";
    long selected_ = 0;
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"SIFRA", "UPPER(ART:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"JM", "UPPER(ART:JEDMERE)", "@s3"},
                              {"TARIFA PDVa", "UPPER(ART:TARIFA)", "@s3"},
                              {"KUPAC-DOBAVLJAC", "UPPER(ART:KUPACDOB)", "@s5"},
                              {"CENA", "ART:CENAVELIKO", "@n15.2"},
                              {"CENA NA MALO", "ART:CENAMALO", "@n15.4"},
                              {"CENA (EUR)", "ART:CENAEUR", "@n15.2"},
                              {"OPIS", "UPPER(ART:OPISART)", "@s40"},
                              {"BARCODE", "UPPER(ART:BARCODE)", "@s13"},
                              {"AKCIJA", "ART:AKCIJA", "@n3"},
                              {"HIT", "ART:HIT", "@n3"},
                              {"NOVO", "ART:NOVO", "@n3"},
                              {"ARHIVA", "ART:ARHIVA", "@n3"},
                              {"PRIKAZI", "ART:PRIKAZI", "@n3"},
                              {"POREKLO", "UPPER(ART:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(ART:PROIZVODJAC)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(ART:SHKAT)", "@s12"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void IzborEtiketaROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, RELATE_MAGACINI, RELATE_KATARTIK, RELATE_PTARIFE);
    if (open.MakeUsable() != dh::db::LevelOk) return;
    MAG.clear();
    LabelSelection w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborEtiketaROB);

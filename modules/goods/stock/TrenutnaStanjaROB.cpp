// TrenutnaStanjaROB: the current stock of one warehouse ("STANJA ARTIKALA")
// straight from the running totals of the goods master, without a period
// and without re-summing first: per article the quantities in and out, the
// quantity and value on hand and the levelling mark (quantity times
// wholesale price and the value on hand, each rounded to 0.01, differ).
// Negative stock is red. "AVANS" names are on no tab; '%' codes only on the
// name and barcode tabs. Totals of the values over the rows shown.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/article_stock_list.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace {

class CurrentStockList : public dh::goodsrow::ArticleStockList {
public:
    CurrentStockList() : ArticleStockList("TrenutnaStanjaROB", "STANJA ARTIKALA", IspisStanjaTrROB) {
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        names_.bind("NIVEL", [] { return dh::rt::Value::num(Nivel()); }, dh::rt::FieldType::Integer);
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("PDV%", PTA.STOPA, "@n6.2", 'R');
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("CENA", ART.CENAVELIKO, "@n15.2", 'R');
        AddColumn("ULAZ", ART.ULAZ, "@n-15.3", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", ART.IZLAZ, "@n-15.3", 'R', "K O L I Č I N A");
        AddNumberColumn("STANJE", [] { return StanjeKol(); }, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", ART.DUGUJE, "@n-14.2", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", ART.POTRAZUJE, "@n-14.2", 'R', "V R E D N O S T");
        AddNumberColumn("STANJE", [] { return StanjeFin(); }, "@n-14.2", 'R', "V R E D N O S T");
        mark_ = AddIconColumn("N");
        AddTotal(ART.DUGUJE, ukdug_);
        AddTotal(ART.POTRAZUJE, ukpot_);
        for (auto [name, v] : {std::pair{"UKDUG", &ukdug_}, std::pair{"UKPOT", &ukpot_}, std::pair{"UKSTANJE", &ukstanje_}}) {
            AddPrompt(name);
            AddString(dh::ui::Binding::of(*v, name), "@n-15.2");
        }
        AddButtons(query_);
        UseListFormats("TrenutnaStanjaROB");
    }

    // Red for negative stock; the mark where levelling is due.
    void FormatRow(dh::ui::ListRow& row) override {
        if (StanjeKol() < 0)
            row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
        row.icons[static_cast<size_t>(mark_)] = Nivel() ? "~MARK.ICO" : "";
    }
    void TakeTotals() override { ukstanje_ = ukdug_ - ukpot_; }

protected:
    std::string TabFilter(int tab) const override {
        if (tab == 0) return "(NOT instring('AVANS',UPPER(ART:NAZIV)) AND SUB(ART:ARTIKAL,1,1)<>'%')";
        if (tab == 1) return "(NOT instring('AVANS',UPPER(ART:NAZIV)) )";
        return "(ART:SIFRAMAG=MAG:SIFRA AND  NOT instring('AVANS',UPPER(ART:NAZIV)))";
    }

private:
    // Levelling due: quantity times wholesale price and the value on hand,
    // each rounded to 0.01, differ.
    static int Nivel() {
        return dh::goodsrow::Round2(StanjeKol() * ART.CENAVELIKO.toDouble()) != dh::goodsrow::Round2(StanjeFin()) ? 1 : 0;
    }

    int mark_ = 0;
    double ukdug_ = 0, ukpot_ = 0, ukstanje_ = 0;
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"SIFRA", "UPPER(ART:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"JM", "UPPER(ART:JEDMERE)", "@s3"},
                              {"TARIFA PDVa", "ART:TARIFA", "@n03"},
                              {"KUPAC-DOBAVLJAC", "ART:KUPACDOB", "@n05"},
                              {"CENA", "ART:CENAVELIKO", "@n15.2"},
                              {"CENA NA MALO", "ART:CENAMALO", "@n15.4"},
                              {"STANJE", "StanjeKol", "@N-14.2"},
                              {"VREDNOST", "StanjeFin", "@N-14.2"},
                              {"NIVELACIJA", "NIVEL", "@N1"},
                              {"ULAZ", "ART:ULAZ", "@n-15.2"},
                              {"IZLAZ", "ART:IZLAZ", "@n-15.2"},
                              {"DUGUJE", "ART:DUGUJE", "@n-16.2"},
                              {"POTRAZUJE", "ART:POTRAZUJE", "@n-16.2"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void TrenutnaStanjaROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
    CurrentStockList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, TrenutnaStanjaROB);

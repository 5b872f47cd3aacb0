// IzaberiArtikal: the articles of the warehouse in the MAGACINI buffer
// ("ARTIKLI") with unit, tariff, rate and prices, by code, by name (any
// part) or by barcode; the invoice line forms pick an article from it.
// Services (codes beginning with "%") are drawn green. Articles are added,
// changed, viewed and deleted through the goods library's article form, and
// the warehouse's article list is printed from here.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

constexpr long kGreen = 128L << 8;  // red 0, green 128, blue 0

class ArticleList : public dh::ui::Browse {
public:
    ArticleList() : Browse("IzaberiArtikal", "ARTIKLI", ART), warehouse_(MAG.SIFRA.clipped()), name_(MAG.NAZIV.clipped()) {
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        View().addRange(ART.SIFRAMAG, dh::db::SqlValue(warehouse_));
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("OPIS", ART.OPISART, "@s40");
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("TARIFA", ART.TARIFA, "@n03", 'C', "PDV");
        AddColumn("STOPA", PTA.STOPA, "@n10.2", 'R', "PDV");
        AddColumn("ULAZNA CENA", ART.PCENA, "@n-14.2b", 'R');
        AddColumn("CENA (EUR)", ART.CENAEUR, "@n-14.2b", 'R');
        AddColumn("CENA", ART.CENAVELIKO, "@n-14.2", 'R');
        AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &ART.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        C(AddString(dh::ui::Binding::of(warehouse_, "MAG:SIFRA"), "@n03")).label = "MAGACIN:";
        AddString(dh::ui::Binding::of(name_, "MAG:NAZIV"), "@s30");
        SetUpdateProcedure([this] {
            // A new article belongs to the listed warehouse.
            if (GLOBALREQUEST == dh::ui::InsertRecord) {
                ART.clear();
                ART.SIFRAMAG = warehouse_;
            }
            dh::partnerbook::Exported("UpdateArtikliROB")();
        });
        AddAction("&ISPIS", 0, [this] { Call(IspisArtikalaMagacina); }, false);
        UseListFormats("billbook");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (ART.ARTIKAL.clipped().rfind('%', 0) != 0) return;
        row.colors.text = kGreen;
        row.colors.selectedBack = kGreen;
    }

private:
    std::string warehouse_, name_;
};

}  // namespace

void IzaberiArtikal() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
    ArticleList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IzaberiArtikal);

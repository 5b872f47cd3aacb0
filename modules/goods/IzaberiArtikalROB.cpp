// IzaberiArtikalROB: the article pick list of the goods-voucher line forms.
// Lists the articles of the warehouse in the MAGACINI buffer with their VAT
// tariff and wholesale price, by code, by name (any part, any case) or by
// barcode; in select mode the chosen article is left in the ARTIKLI buffer.
// Articles are added, changed, viewed and deleted through the article form,
// and the warehouse's article list is printed with the list's query.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class ArticlePickList : public dh::ui::Browse {
public:
    ArticlePickList()
        : Browse("IzaberiArtikalROB", "IZABERI ARTIKAL", ART),
          warehouse_(MAG.SIFRA.clipped()),
          warehouseName_(MAG.NAZIV.clipped()) {
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        // Every tab lists the one warehouse: by code, by name, by barcode.
        View().addRange(ART.SIFRAMAG, dh::db::SqlValue(warehouse_));
        AddColumn("ARTIKAL", ART.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("JM", ART.JEDMERE, "@s3");
        AddColumn("TARIFA", ART.TARIFA, "@n03", 'C', "PDV");
        AddColumn(
            "STOPA", [] { return PTA.TARIFA.isEmpty() ? std::string() : dh::rt::format(PTA.STOPA, "@n10.2"); },
            "@s10", 'C', "PDV");
        AddColumn("CENA", ART.CENAVELIKO, "@n-14.2", 'R');
        AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &ART.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
        C(AddString(dh::ui::Binding::of(warehouse_, "MAG:SIFRA"), "@n03")).label = "MAGACIN:";
        AddString(dh::ui::Binding::of(warehouseName_, "MAG:NAZIV"), "@s30");
        SetUpdateProcedure([this] {
            // A new article belongs to the listed warehouse, except from
            // the barcode tab, which primes nothing.
            if (GLOBALREQUEST == dh::ui::InsertRecord && CurrentTab() != 2) ART.SIFRAMAG = warehouse_;
            dh::partnerbook::Exported("UpdateArtikliROB")();
        });
        AddAction("&ISPIS", 0, [this] { Call(dh::partnerbook::Exported("IspisArtikalaMagacinaROB"), 0, true); },
                  false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }

private:
    std::string warehouse_, warehouseName_;
    dh::ui::QueryList query_{"IzaberiArtikalROB",
                             {{"ARTIKAL", "ART:ARTIKAL", "@s7"},
                              {"BARCODE", "ART:BARCODE", "@s13"},
                              {"NAZIV ARTIKLA", "UPPER(ART:NAZIV)", "@s30"},
                              {"TARIFA", "ART:TARIFA", "@s3"},
                              {"CENA", "ART:CENAVELIKO", "@n-14.2"}}};
};

}  // namespace

void IzaberiArtikalROB() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
    ArticlePickList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzaberiArtikalROB);

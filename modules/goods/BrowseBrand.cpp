// BrowseBrand: the list of producers "PROIZVOĐAČI", also the producer pick
// list of the system (request 4 leaves the chosen row in the BRAND buffer).
// A producer without a warranty page is drawn in red; typing narrows the
// list to the names that contain the typed text.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/brands.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/producers.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

constexpr long kRed = 255;

class BrandList : public dh::ui::Browse {
public:
    BrandList() : Browse("BrowseBrand", "PROIZVOĐAČI", BRAND) {
        AddColumn("NAZIV PROIZVODJAČA", BRAND.PROIZVODJAC, "@s30");
        AddTab({"&1) Naziv", &BRAND.PO_PROZVODJACU, false, dh::ui::LocatorKind::Filter, &BRAND.PROIZVODJAC, "@s30"});
        const int url = AddString(dh::ui::Binding::of(BRAND.URLGARANCIJA), "@s255");
        SetReadOnly(url);
        SetUpdateProcedure(UpdateBRAND);
        AddQueryButton("&UPIT", query_);
        AddAction("ISPIS", 0, [this] { Call(IspisBrendova, dh::ui::NoRequest, true); });
        UseListFormats("goodsrow");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (BRAND.URLGARANCIJA.clipped().empty()) {
            row.colors.text = kRed;
            row.colors.selectedBack = kRed;
        }
    }

private:
    dh::ui::QueryList query_{"BrowseBrand",
                             {{"NAZIV PROIZVODJAČA", "UPPER(BRAND:PROIZVODJAC)", "@s30"},
                              {"URL GARANCIJA", "UPPER(BRAND:URLGARANCIJA)", "@s50"},
                              {"TELEFON", "UPPER(BRAND:TELEFON)", "@s39"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void BrowseBrand() {
    dh::db::OpenTables open(RELATE_BRAND);
    BrandList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseBrand);

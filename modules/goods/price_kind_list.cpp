// The price windows of a kind of special price list. See
// price_kind_list.h.
#include "modules/goods/price_kind_list.h"

#include <string>
#include <utility>
#include <vector>

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/price_list_print.h"

namespace {

using dh::ui::Binding;
using dh::ui::LocatorKind;

// The warehouses a price list per warehouse may choose: codes below "099"
// in code order, as (text shown, code). Read through ZMAG so that the
// MAGACINI buffer keeps the warehouse chosen.
std::vector<std::pair<std::string, std::string>> warehouses() {
    std::vector<std::pair<std::string, std::string>> out;
    dh::db::OpenTables open(ACCESS_ZMAG);
    dh::db::View v(ZMA);
    v.setOrder(ZMA.PO_SIFRI);
    v.setFilter("ZMA:SIFRA<'099'");
    v.forEach([&] {
        const std::string code = ZMA.SIFRA.clipped();
        out.emplace_back(code + "  " + ZMA.NAZIV.clipped(), code);
        return true;
    });
    return out;
}

class SpecialPriceList : public dh::ui::Browse {
public:
    explicit SpecialPriceList(bool catalogue)
        : Browse(catalogue ? "PosebniCenJedin" : "PosebniCenMagac",
                 catalogue ? "POSEBAN CENOVNIK ZA JEDINSTVENI ŠIFARNIK" : "POSEBAN CENOVNIK", ARTV),
          catalogue_(catalogue) {
        Join(ART, {{&ART.SIFRAMAG, &ARTV.SIFRAMAG}, {&ART.ARTIKAL, &ARTV.ARTIKAL}});
        Join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        AddRange(ARTV.SHVRSTE, CENV.SHVRSTE);
        AddRange(ARTV.SIFRAMAG, MAG.SIFRA);
        if (!catalogue) {
            AddString(Binding::of(MAG.NAZIV), "@s30");
            warehouse_ = MAG.SIFRA.clipped();
            warehouses_ = AddDropList("MAGACIN", Binding::of(warehouse_, "MAGACIN"), warehouses());
        }
        AddPrompt("VRSTA CENOVNIKA:");
        AddString(Binding::of(CENV.NAZIV), "@s49");
        AddColumn("ARTIKAL", ARTV.ARTIKAL, "@s7");
        AddColumn("BARCODE", ART.BARCODE, "@s13");
        AddColumn("NAZIV", ARTV.NAZIV, "@s30");
        AddColumn("J.M.", ART.JEDMERE, "@s3");
        AddColumn("PDV", ART.TARIFA, "@n03", 'R');
        AddColumn("CENA", ART.CENAVELIKO, "@n15.2B", 'R');
        AddColumn("CENA", ARTV.CENA, "@n17.2B", 'R', "POSEBAN CENOVNIK");
        AddColumn("CENA EUR", ARTV.CENAEUR, "@n17.4B", 'R', "POSEBAN CENOVNIK");
        AddTab({"&1) ARTIKAL", &ARTV.PO_SHVRSTE, false, LocatorKind::Filter, &ARTV.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ARTV.PO_SHVRSTEN, false, LocatorKind::Filter, &ARTV.NAZIV, "@s30"});
        SetUpdateProcedure(UpdateARTCENEV);
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(catalogue_ ? IspisPosebnogCenJ : IspisPosebnogCenR, dh::ui::NoRequest, true); });
        UseListFormats("goodsrow");
    }
    void TakeAccepted(int control) override {
        if (control == warehouses_ && warehouses_ != 0) {
            MAG.SIFRA = warehouse_;
            ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
            ARTV.SIFRAMAG = warehouse_;
            ResetList();
            return;
        }
        Browse::TakeAccepted(control);
    }

private:
    bool catalogue_;
    std::string warehouse_;
    int warehouses_ = 0;
    dh::ui::QueryList query_{"PosebniCenMagac",
                             {{"ARTIKAL", "UPPER(ARTV:ARTIKAL)", "@s7"},
                              {"BARCODE", "UPPER(ART:BARCODE)", "@s13"},
                              {"NAZIV", "UPPER(ART:NAZIV)", "@s30"},
                              {"KAT1", "UPPER(KART:KAT1)", "@s30"},
                              {"KAT2", "UPPER(KART:KAT2)", "@s30"},
                              {"KAT3", "UPPER(KART:KAT3)", "@s30"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

namespace dh::goodsrow {

void RunSpecialPriceList(bool catalogue) {
    dh::db::OpenTables open(RELATE_ARTCENEV, RELATE_ARTIKLI, RELATE_MAGACINI, RELATE_KATARTIK);
    if (open.MakeUsable() != 0) return;
    if (catalogue) {
        MAG.clear();
        MAG.SIFRA = "099";
        ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
    }
    SpecialPriceList w(catalogue);
    Library().Run(w);
}

}  // namespace dh::goodsrow

namespace dh::goodsrow {

void PrintSpecialPriceList(const char* procedure) {
    dh::db::OpenTables open(RELATE_ARTCENEV, RELATE_ARTIKLI, ACCESS_PTARIFE, RELATE_KATARTIK);
    if (open.MakeUsable() != 0) return;
    dh::db::View v(ARTV);
    v.join(ART, {{&ART.SIFRAMAG, &ARTV.SIFRAMAG}, {&ART.ARTIKAL, &ARTV.ARTIKAL}});
    v.join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
    v.join(KART, {{&KART.SHKAT, &ART.SHKAT}});
    v.setOrder(ARTV.PO_SHVRSTE);
    v.addRange(ARTV.SHVRSTE, CENV.SHVRSTE);
    v.addRange(ARTV.SIFRAMAG, MAG.SIFRA);
    PrintPriceList({.procedure = procedure,
                    .progressTitle = "Report ARTCENEV",
                    .title = "CENOVNIK",
                    .kindName = CENV.NAZIV.clipped(),
                    .code = [] { return ARTV.ARTIKAL.clipped(); },
                    .name = [] { return ARTV.NAZIV.clipped(); },
                    .euro = [] { return static_cast<double>(ARTV.CENAEUR); },
                    .dinars = [] { return static_cast<double>(ARTV.CENA); },
                    .euroPicture = "@n15.4b",
                    .dinarPicture = "@n15.2b"},
                   v);
}

}  // namespace dh::goodsrow

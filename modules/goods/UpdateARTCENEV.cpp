// UpdateARTCENEV: the form of one special price, on the ARTV buffer. The
// article is looked up in its warehouse (the pick list SelectARTROB opens
// when it is missing); its name is stored with the price when saved.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class PriceForm : public dh::ui::Form {
public:
    PriceForm() : Form("UpdateARTCENEV", "Form ARTCENEV", ARTV, *RELATE_ARTCENEV) {
        article_ = AddField("ARTIKAL", ARTV.ARTIKAL, "@s7");
        AddLookup(article_, {ACCESS_ARTIKLI.get(),
                             &ART.PO_KONTU,
                             {{&ART.SIFRAMAG, &ARTV.SIFRAMAG}, {&ART.ARTIKAL, &ARTV.ARTIKAL}},
                             SelectARTROB,
                             {{&ARTV.SIFRAMAG, &ART.SIFRAMAG}, {&ARTV.ARTIKAL, &ART.ARTIKAL}}});
        name_ = AddString(dh::ui::Binding::of(ART.NAZIV), "@s30");
        AddField("CENA:", ARTV.CENA, "@n17.2");
        AddField("CENA EUR:", ARTV.CENAEUR, "@n17.4");
    }
    // A new price belongs to the list's kind and warehouse.
    void PrimeRecord() override {
        ARTV.SHVRSTE = static_cast<int16_t>(CENV.SHVRSTE);
        ARTV.SIFRAMAG = MAG.SIFRA.clipped();
    }
    int Init() override {
        showArticle();
        return Form::Init();
    }
    // The article found (or picked) gives the price row its name.
    bool CheckField(int entry, bool finalPass) override {
        if (entry == article_) ARTV.NAZIV = ART.NAZIV.clipped();
        return true;
    }
    void TakeEvent(const dh::ui::Event& e) override {
        Form::TakeEvent(e);
        showArticle();
    }

private:
    // The article of the row, for its name beside the code.
    void showArticle() {
        ART.SIFRAMAG = ARTV.SIFRAMAG.clipped();
        ART.ARTIKAL = ARTV.ARTIKAL.clipped();
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.NAZIV = "";
    }
    int article_ = 0, name_ = 0;
};

}  // namespace

void UpdateARTCENEV() {
    PriceForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateARTCENEV);

// UpdateARTKOMIT: the form of one partner price, on the ARTK buffer. The
// partner code is written with five digits and looked up in NAZIVI; the
// partner list opens when it is missing. A new row belongs to the article
// in the ARTIKLI buffer.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/partner_prices.h"
#include "modules/partners/partnerbook.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class PartnerPriceForm : public dh::ui::Form {
public:
    PartnerPriceForm() : Form("UpdateARTKOMIT", "Form ARTKOMIT", ARTK, *RELATE_ARTKOMIT) {
        const int code = AddField("Šifra komitenta", ARTK.ANALITIKA, "@n05");
        AddLookup(code, {ACCESS_NAZIVI.get(), &NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &ARTK.ANALITIKA}}, BrowseNazivi,
                         {{&ARTK.ANALITIKA, &NAZ.ANALITIKA}}, "n05"});
        AddString(dh::ui::Binding::of(NAZ.NAZIV1), "@s30");
        AddField("CENA:", ARTK.CENA, "@n17.2");
        AddField("CENA (EUR):", ARTK.CENAEUR, "@n17.4");
        AddField("RABAT:", ARTK.RABAT, "@n-7.2");
    }
    void PrimeRecord() override {
        ARTK.SIFRAMAG = ART.SIFRAMAG.clipped();
        ARTK.ARTIKAL = ART.ARTIKAL.clipped();
    }
};

}  // namespace

void UpdateARTKOMIT() {
    PartnerPriceForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateARTKOMIT);

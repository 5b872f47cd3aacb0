// ArtCenePoKomit: the partner prices of the article in the ARTIKLI buffer,
// by partner code, with each partner's name. No print of partner prices
// exists: "&ISPIS" only reads the list again.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/partner_prices.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class PartnerPriceList : public dh::ui::Browse {
public:
    PartnerPriceList() : Browse("ArtCenePoKomit", "POSEBNE CENE ZA KOMITENTE", ARTK) {
        Join(NAZ, {{&NAZ.ANALITIKA, &ARTK.ANALITIKA}});
        AddRange(ARTK.SIFRAMAG, ART.SIFRAMAG);
        AddRange(ARTK.ARTIKAL, ART.ARTIKAL);
        AddString(dh::ui::Binding::of(ART.SIFRAMAG), "@n03");
        AddString(dh::ui::Binding::of(ART.ARTIKAL), "@s7");
        AddString(dh::ui::Binding::of(ART.NAZIV), "@s30");
        AddString(dh::ui::Binding::of(ART.CENAVELIKO), "@n17.2");
        AddColumn("ŠIFRA", ARTK.ANALITIKA, "@n05", 'C');
        AddColumn("NAZIV KOMITENTA", NAZ.NAZIV1, "@s30");
        AddColumn("RABAT", ARTK.RABAT, "@n-7.2B", 'R');
        AddColumn("CENA (EUR)", ARTK.CENAEUR, "@n17.4B", 'R');
        AddColumn("CENA", ARTK.CENA, "@n17.2", 'R');
        AddTab({"&1) Šifra", &ARTK.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &ARTK.ANALITIKA, "@n05"});
        SetUpdateProcedure(UpdateARTKOMIT);
        AddAction("&ISPIS", 0, [this] { RefreshList(); });
        UseListFormats("goodsrow");
    }
};

}  // namespace

void ArtCenePoKomit() {
    dh::db::OpenTables open(RELATE_ARTKOMIT, RELATE_NAZIVI);
    PartnerPriceList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, ArtCenePoKomit);

// CenovnikROBEUR: the euro price list of the warehouse in the MAGACINI
// buffer, with each euro price also in dinars at today's rate (not rounded).
// Without a query from the article list it prints the articles with a euro
// price that are in the price lists and are not advance payments ("AVANS"
// in the name, any case); the list's query replaces those three conditions.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_list_print.h"
#include "modules/goods/price_updates.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

void CenovnikROBEUR() {
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_PTARIFE);
    dh::db::View v(ART);
    v.join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
    v.setOrder(ART.PO_KONTU);
    v.addRange(ART.SIFRAMAG, MAG.SIFRA);
    if (dh::rt::clip(QUERYRESULT.get()).empty())
        v.setFilter("ART:CENAEUR<>0 AND ART:LASTUSER<>1 AND INSTRING('AVANS',UPPER(ART:NAZIV),1,1)=0");
    thread_local double kurseura = 0;  // KURSEURA: today's rate, set before the first row
    dh::goodsrow::PrintPriceList({.procedure = "CenovnikROBEUR",
                                  .progressTitle = "Report ARTIKLI",
                                  .title = "CENOVNIK (EUR)",
                                  .kindName = {},
                                  .code = [] { return ART.ARTIKAL.clipped(); },
                                  .name = [] { return ART.NAZIV.clipped(); },
                                  .euro = [] { return static_cast<double>(ART.CENAEUR); },
                                  .dinars = [] { return ART.CENAEUR * kurseura; },  // CENAPDV
                                  .euroPicture = "@n-15.2b",
                                  .dinarPicture = "@n15.2B"},
                                 v, &kurseura);
}

DH_EXPORT_PROCEDURE(goodsrow, CenovnikROBEUR);

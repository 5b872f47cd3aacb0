// IZBORKARTICAPM: the card of the current row of ASTANJAX, whose location
// code mixes warehouses and shops: a code up to "100" is a warehouse (its
// goods card), a higher one a shop (the shop article card of shop "0" and
// the code's last two characters). The stock lists of the goods and shop
// libraries call it with the row in the ASTX buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/stock_locations.h"

void IZBORKARTICAPM() {
    const std::string location = ASTX.SIFRAMAG.clipped();
    const std::string code = ASTX.ARTIKAL.clipped();
    if (location <= "100")
        dh::goodsrow::OpenWarehouseCard(location, code, "Nema podataka o artiklu !");
    else
        dh::goodsrow::OpenShopCard(location, code, "Nema podataka o artiklu !");
}

DH_EXPORT_PROCEDURE(goodsrow, IZBORKARTICAPM);

// IZBERIMAGPRO: the card of the current row of ASTANJA in the stock of all
// warehouses and shops: a code up to "099" is a warehouse (its goods card),
// a higher one a shop (the shop article card).
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/stock_locations.h"

void IZBERIMAGPRO() {
    const std::string location = AST.SIFRAMAG.clipped();
    const std::string code = AST.ARTIKAL.clipped();
    if (location <= "099")
        dh::goodsrow::OpenWarehouseCard(location, code, "Nema izabranog artikla!");
    else
        dh::goodsrow::OpenShopCard(location, code, "Nema izabranog artikla!");
}

DH_EXPORT_PROCEDURE(goodsrow, IZBERIMAGPRO);

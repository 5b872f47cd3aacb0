// IspisPosebnogCenR: the print of the prices of the kind in the CENV buffer for the warehouse chosen in PosebniCenMagac.
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/special_price_list.h"
#include "modules/goods/special_price_lists.h"

void IspisPosebnogCenR() { dh::goodsrow::PrintSpecialPriceList("IspisPosebnogCenR"); }

DH_EXPORT_PROCEDURE(goodsrow, IspisPosebnogCenR);

// IspisPosebnogCenR: the print of the prices of the kind in the CENV buffer for the warehouse chosen in PosebniCenMagac.
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_list.h"
#include "modules/goods/price_kind_windows.h"

void IspisPosebnogCenR() { dh::goodsrow::PrintSpecialPriceList("IspisPosebnogCenR"); }

DH_EXPORT_PROCEDURE(goodsrow, IspisPosebnogCenR);

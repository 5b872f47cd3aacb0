// PosebniCenMagac: the prices of the kind in the CENV buffer for a chosen warehouse (codes below "099").
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/special_price_list.h"
#include "modules/goods/special_price_lists.h"

void PosebniCenMagac() { dh::goodsrow::RunSpecialPriceList(false); }

DH_EXPORT_PROCEDURE(goodsrow, PosebniCenMagac);

// PosebniCenMagac: the prices of the kind in the CENV buffer for a chosen warehouse (codes below "099").
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_list.h"
#include "modules/goods/price_kind_windows.h"

void PosebniCenMagac() { dh::goodsrow::RunSpecialPriceList(false); }

DH_EXPORT_PROCEDURE(goodsrow, PosebniCenMagac);

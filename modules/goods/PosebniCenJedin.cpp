// PosebniCenJedin: the prices of the kind in the CENV buffer for the article catalogue "099".
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_list.h"
#include "modules/goods/price_kind_windows.h"

void PosebniCenJedin() { dh::goodsrow::RunSpecialPriceList(true); }

DH_EXPORT_PROCEDURE(goodsrow, PosebniCenJedin);

// CenovnikROB: the wholesale price list of the warehouse in the MAG buffer,
// dated today; articles left out of the price list are not printed.
#include "datalib/runtime/exports.h"
#include "modules/goods/article_prints.h"
#include "modules/goods/goods_procedures.h"

void CenovnikROB() { dh::goodsrow::PrintArticles({"CenovnikROB", "CENOVNIK", true}); }

DH_EXPORT_PROCEDURE(goodsrow, CenovnikROB);

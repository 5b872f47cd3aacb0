// Numbered labels: one 75 x 50 label for every numbered list, its number in
// five digits.
#include "datalib/runtime/exports.h"
#include "modules/goods/shelf_labels.h"

void IspisEteketaL75x50() { dh::goodsrow::PrintShelfLabels("IspisEteketaL75x50"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEteketaL75x50);

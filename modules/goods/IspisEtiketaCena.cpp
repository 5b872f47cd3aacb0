// Warehouse price labels: every article of the warehouse in the article buffer
// (with ZBIRNA set only those in stock), with or without a Code 39 bar code.
#include "datalib/runtime/exports.h"
#include "modules/goods/shelf_labels.h"

void IspisEtiketaCenaBR() { dh::goodsrow::PrintShelfLabels("IspisEtiketaCenaBR"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaCenaBR);

void IspisEtiketaCenaR() { dh::goodsrow::PrintShelfLabels("IspisEtiketaCenaR"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaCenaR);

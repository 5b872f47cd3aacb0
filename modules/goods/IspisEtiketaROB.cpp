// The marked-article shelf labels: one label for every article of the warehouse
// in the article buffer whose mark is set, as the label-kind chooser picks them.
#include "datalib/runtime/exports.h"
#include "modules/goods/shelf_labels.h"

void IspisEtiketaROBC() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBC"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBC);

void IspisEtiketaROBB() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBB"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBB);

void IspisEtiketaROBP() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBP"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBP);

void IspisEtiketaROBS() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBS"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBS);

void IspisEtiketaROB70x55() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROB70x55"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROB70x55);

// Copies of one article's shelf label: BROJDEKLARACIJA labels of the article in
// the buffer, as the second label-kind chooser picks them.
#include "datalib/runtime/exports.h"
#include "modules/goods/shelf_labels.h"

void IspisEtiketaROBC1() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBC1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBC1);

void IspisEtiketaROBB1() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBB1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBB1);

void IspisEtiketaROBP1() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBP1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBP1);

void IspisEtiketaROBS1() { dh::goodsrow::PrintShelfLabels("IspisEtiketaROBS1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBS1);

void IspisEtiketeROB70x55() { dh::goodsrow::PrintShelfLabels("IspisEtiketeROB70x55"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketeROB70x55);

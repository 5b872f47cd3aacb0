// Copies of one article's shelf label: BROJDEKLARACIJA labels of the article in
// the buffer, as the second label-kind chooser picks them.
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/shelf_labels.h"
#include "platform/ui/process.h"

namespace {

void print(const char* name) {
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    dh::goodsrow::PrintShelfLabels(name, ui);
}

}  // namespace

void IspisEtiketaROBC1() { print("IspisEtiketaROBC1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBC1);

void IspisEtiketaROBB1() { print("IspisEtiketaROBB1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBB1);

void IspisEtiketaROBP1() { print("IspisEtiketaROBP1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBP1);

void IspisEtiketaROBS1() { print("IspisEtiketaROBS1"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBS1);

void IspisEtiketeROB70x55() { print("IspisEtiketeROB70x55"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketeROB70x55);

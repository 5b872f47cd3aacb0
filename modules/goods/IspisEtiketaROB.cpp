// The marked-article shelf labels: one label for every article of the warehouse
// in the article buffer whose mark is set, as the label-kind chooser picks them.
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

void IspisEtiketaROBC() { print("IspisEtiketaROBC"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBC);

void IspisEtiketaROBB() { print("IspisEtiketaROBB"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBB);

void IspisEtiketaROBP() { print("IspisEtiketaROBP"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBP);

void IspisEtiketaROBS() { print("IspisEtiketaROBS"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROBS);

void IspisEtiketaROB70x55() { print("IspisEtiketaROB70x55"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaROB70x55);

// Numbered labels: one 75 x 50 label for every numbered list, its number in
// five digits.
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

void IspisEteketaL75x50() { print("IspisEteketaL75x50"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEteketaL75x50);

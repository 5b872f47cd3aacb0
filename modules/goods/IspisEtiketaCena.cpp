// Warehouse price labels: every article of the warehouse in the article buffer
// (with ZBIRNA set only those in stock), with or without a Code 39 bar code.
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

void IspisEtiketaCenaBR() { print("IspisEtiketaCenaBR"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaCenaBR);

void IspisEtiketaCenaR() { print("IspisEtiketaCenaR"); }
DH_EXPORT_PROCEDURE(goodsrow, IspisEtiketaCenaR);

// IspisKategorijaART: the category print has no layout yet; it says so
// ("Procedure not defined") and answers cancelled.
#include "datalib/runtime/exports.h"
#include "modules/goods/categories_windows.h"
#include "platform/ui/window.h"

void IspisKategorijaART() { dh::ui::NotDefined("IspisKategorijaART"); }

DH_EXPORT_PROCEDURE(goodsrow, IspisKategorijaART);

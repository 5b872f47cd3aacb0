// UpdateCENEVRS: the form of one kind of special price list, on the CENV
// buffer. The user types the code; nothing numbers it.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/price_kinds.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

void UpdateCENEVRS() {
    dh::ui::Form f("UpdateCENEVRS", "Form CENEVRS", CENV, *RELATE_CENEVRS);
    f.AddField("ŠIFRA:", CENV.SHVRSTE, "@n03");
    f.AddField("NAZIV:", CENV.NAZIV, "@s49");
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateCENEVRS);

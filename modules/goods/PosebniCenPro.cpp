// PosebniCenPro: the special prices per shop have no window: the class
// library's "Procedure not defined" message names it, and it answers
// cancelled.
#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/rt/errors.h"
#include "platform/rt/messages.h"
#include "platform/rt/shared_globals.h"
#include "platform/ui/library.h"

void PosebniCenPro() {
    dh::goodsrow::Library().Errors().ThrowMessage(dh::rt::msg::ProcedureNotDefined, "PosebniCenPro");
    GLOBALRESPONSE = 2;
}

DH_EXPORT_PROCEDURE(goodsrow, PosebniCenPro);

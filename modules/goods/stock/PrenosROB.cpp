// PrenosROB: a placeholder of the goods library. It reports through the
// error handler that the procedure is not implemented, drops the pending
// key and answers cancelled.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/window.h"

void PrenosROB() { dh::ui::NotDefined("PrenosROB"); }

DH_EXPORT_PROCEDURE(goodsrow, PrenosROB);

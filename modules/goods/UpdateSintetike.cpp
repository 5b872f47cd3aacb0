// UpdateSintetike: the form of one synthetic account: its code (three
// digits, fixed on change), name and whether it keeps a partner sub-ledger.
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/synthetic_windows.h"
#include "platform/ui/library.h"

void UpdateSintetike() {
    dh::goodsrow::SyntheticForm f("UpdateSintetike");
    dh::goodsrow::Library().Run(f);
}

// RSintetike: the printed chart of synthetic accounts ("KONTNI PLAN"), every
// account in code order; the goods library prints the same chart.
#include "modules/goods/synthetic_windows.h"
#include "modules/invoicing/billbook.h"

namespace dh::billbook {

void RSintetike() { dh::goodsrow::PrintSyntheticAccounts(); }

}  // namespace dh::billbook

// RSintetike: the printed list of the synthetic accounts, by account.
#include "modules/goods/goods_procedures.h"
#include "modules/goods/synthetic_windows.h"

void RSintetike() { dh::goodsrow::PrintSyntheticAccounts(); }

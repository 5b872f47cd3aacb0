// ZakljucajROB: locks the posted goods vouchers (every kind but the
// levelling "N") of the warehouse in the MAGACINI buffer dated in a period.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/voucher_lock.h"
#include "modules/goods/voucher_procedures.h"

void ZakljucajROB() {
    dh::goodsrow::RunVoucherLock({"ZakljucajROB", "ZAKLJUČAVANJE NALOGA MAGACINA", "NALOZIR", "MAGACIN",
                                  " AND VRSTAKNJIZ <> 'N'"});
}

DH_EXPORT_PROCEDURE(goodsrow, ZakljucajROB);

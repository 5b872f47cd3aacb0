// ZakljucajROBN: locks the posted price-levelling vouchers (kind "N") of the
// warehouse in the MAGACINI buffer dated in a period.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/voucher_lock.h"
#include "modules/goods/voucher_procedures.h"

void ZakljucajROBN() {
    dh::goodsrow::RunVoucherLock({"ZakljucajROBN", "ZAKLJUČAVANJE NALOGA NIVELACIJA MAGACINA", "NALOZIR", "MAGACIN",
                                  " AND VRSTAKNJIZ = 'N'"});
}

DH_EXPORT_PROCEDURE(goodsrow, ZakljucajROBN);

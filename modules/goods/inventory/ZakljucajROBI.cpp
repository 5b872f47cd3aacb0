// ZakljucajROBI: locks the posted inventory-count vouchers of the warehouse
// in the MAGACINI buffer dated in a period.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/voucher_lock.h"
#include "modules/goods/voucher_procedures.h"

void ZakljucajROBI() {
    dh::goodsrow::RunVoucherLock(
        {"ZakljucajROBI", "ZAKLJUČAVANJE NALOGA INVENTARA MAGACINA", "INROB", "SIFRA", ""});
}

DH_EXPORT_PROCEDURE(goodsrow, ZakljucajROBI);

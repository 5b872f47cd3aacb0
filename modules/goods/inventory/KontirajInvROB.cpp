// KontirajInvROB: the contra lines of the inventory-count voucher in the
// INROB buffer (kind "I"), shown by the posting of its differences before
// it writes the ledger: the computed line on the warehouse's stock account
// (grey) and the lines the user enters through UpdateKONNAL, with their
// debit and credit totals and the balance that must come to zero.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_support.h"

void KontirajInvROB() {
    // The contra-line list and form read the voucher from the NALOZIR
    // buffer: it holds the count voucher while the list is open.
    const auto saved = NALR.save();
    NALR.clear();
    NALR.MAGACIN = INR.SIFRA;
    NALR.VRSTAKNJIZ = "I";
    NALR.BROJ = INR.BROJ;
    dh::goodsrow::RunContraLines("KontirajInvROB");
    NALR.restore(saved);
}

DH_EXPORT_PROCEDURE(goodsrow, KontirajInvROB);

// IzaberiOTP: the pick list "IZABERI OTPREMNICU" of the invoice forms: the
// dispatch notes of the invoice's warehouse and customer (FAK buffer) on
// which no invoice date is entered yet, every book included, by number or by
// customer code. Select answers completed with the note in the NOTP buffer.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/goods/dispatch_note_pick.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"

namespace dh::billbook {

void IzaberiOTP() { dh::goodsrow::RunDispatchNotePick("IzaberiOTP", FAK.MAGACIN, &FAK.KUPAC, Library()); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IzaberiOTP);

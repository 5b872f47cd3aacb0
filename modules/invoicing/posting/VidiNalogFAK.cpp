// VidiNalogFAK: the ledger voucher of the wholesale or shop invoice in the
// FAKTURE buffer (kind F/M + characters 2-3 of the warehouse, number the
// invoice's kind letter + its number).
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/posting_frame.h"
#include "modules/invoicing/posting/voucher_view.h"
#include "platform/rt/text.h"

namespace dh::billbook {

void VidiNalogFAK() {
    RunVoucherView("VidiNalogFAK", posting::VoucherKindOf(FAK.MAGACIN.clipped()),
                   FAK.VRSTAKNJIZ.clipped() + DocumentNumber5(FAK.BROJ.clipped()));
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(VidiNalogFAK);

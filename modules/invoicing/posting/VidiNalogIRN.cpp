// VidiNalogIRN: the ledger voucher of the internal invoice in the IRACUNI
// buffer (kind "I" + characters 2-3 of the warehouse, number the invoice's
// number).
#include "datalib/tables/invoices/internal_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/voucher_view.h"

namespace dh::billbook {

void VidiNalogIRN() {
    const std::string warehouse = IRA.MAGACIN.clipped();
    RunVoucherView("VidiNalogIRN", "I" + (warehouse.size() > 1 ? warehouse.substr(1, 2) : std::string()),
                   DocumentNumber5(IRA.BROJ.clipped()));
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(VidiNalogIRN);

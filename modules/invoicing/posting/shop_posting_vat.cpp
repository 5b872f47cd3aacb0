// The VAT step of the shop invoice posting (warehouse-issued invoices whose
// account is not "999"): the wholesale invoice's VAT step under the shop's
// rules. The VAT book entry (step 13) takes its bases and VAT from tariffs
// "001" and "002" only, every line with an article counts with its whole
// base, and every regime carries its VAT; one sales-tax row per tariff with
// VAT (unchecked) and one ledger credit per such tariff on its VAT account
// (step 15), the record type's account of the rate group standing in for
// the line's when it has one.
#include "modules/invoicing/posting/shop_posting_support.h"

namespace dh::billbook::posting {

void WriteShopVat(ShopRun& s) {
    static const VatRules kShopVat{{"001"}, {"002"}, false, false, false};
    WriteVatRecords(s, kShopVat);
}

}  // namespace dh::billbook::posting

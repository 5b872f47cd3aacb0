// The final step of the shop invoice posting, in every mode: the header's
// VAT summary, discount, rounding and advance totals recomputed from the
// lines and the advance references as for a wholesale invoice (with rate
// groups "1" and "2" by the tariff's last character, IZNOSDEV left as it
// is and a final invoice's reference kept), the shop-card rows of a kind
// "9" invoice, the link to the fiscal receipt, and the header update (step
// 77). In mode 1 the lines are gone already, so the sums are 0.
#include <string>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/till/receipts.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

void WriteShopTotals(ShopRun& s) {
    static const TotalsRules kShopTotals{"1", "2", false, false};
    SetInvoiceTotals(s, kShopTotals);

    // Shop cards of an invoice of kind "9" with record type 9.
    if (s.kind == "9" && FAK.LASTUSER == 9) WriteShopCards(s, "1 = 1", {});

    // The fiscal receipt's kind and number.
    if (ShopReceipt(s)) {
        if (NALK.INVOICETYPE != 0) FAK.FINVOICETYPE = 1;
        FAK.INVOICENUMBEREFISKAL = NALK.INVOICENUMBER.text();
    }

    s.run.Step(77);
    UpdateRow(s.run, *ACCESS_FAKTURE);
}

}  // namespace dh::billbook::posting

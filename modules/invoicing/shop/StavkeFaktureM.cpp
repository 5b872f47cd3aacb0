// StavkeFaktureM: "STAVKE FAKTURE" of a shop invoice: its lines with their
// amounts, lines sold under the article's list price in red (except in
// warehouses on account "999") and the invoice's totals, each line rounded
// to 0.01. Lines go to the line form UpdateFPROMETm through keys,
// double-click, popup and toolbar. Once any line was handed to the form,
// closing stores the amount payable with state 0, removes the invoice's
// postings and logs the line change, in one transaction.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lines.h"
#include "modules/invoicing/shop/shop_form.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

void StavkeFaktureM() {
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_YLOG, ACCESS_NAZIVI, ACCESS_MAGACINI);
    const bool touched = RunLinesWindow(LinesWindow::Shop);
    const int response = GLOBALRESPONSE;
    if (touched) {
        FAK.PROKNJIZENO = 0;
        shop::UnpostShopInvoice(dh::datalib::YlogLines, [] { return ACCESS_FAKTURE->TryUpdate(); });
    }
    GLOBALRESPONSE = static_cast<uint8_t>(response);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(StavkeFaktureM);

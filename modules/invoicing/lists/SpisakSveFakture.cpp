// SpisakSveFakture: "SPISAK FAKTURA" over the invoices of every warehouse
// and kind dated in the working period (invoice type 0), with the warehouse
// column, the query by example, the totals, state colours and icons. The
// invoice form opens here for viewing and for a new invoice; the prints,
// lines, ledger voucher and the printed list of every warehouse are reached
// from the buttons. Nothing is changed here.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/lists/all_invoices.h"
#include "modules/invoicing/lists/period_invoice_list.h"

namespace dh::billbook {

void SpisakSveFakture() {
    RunPeriodInvoiceList({"SpisakSveFakture", true,
                          PeriodQuery({{"OZNAKA VALUTE", "UPPER(FAK:VAL)", "@s3"},
                                       {"NAZIV KUPCA", "UPPER(NAZ:NAZIV1)", "@s30"},
                                       {"ID PDV", "UPPER(FAK:LASTUSER)", "@n3"},
                                       {"OBRACUN PDVa", "UPPER(FAK:POREZ)", "@s4"},
                                       {"TEKUCI RACUN", "UPPER(FAK:RACUN)", "@s20"},
                                       {"MAGACIN", "UPPER(FAK:MAGACIN)", "@n03"},
                                       {"SEDISTE KUPCA", "UPPER(NAZ:SEDISTE)", "@s30"},
                                       {"ROK PLACANJA", "UPPER(FAK:ROK_PLACANJA)", "@n-4"}},
                                      "STORNO"),
                          IspisSpiskaSFaktura});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SpisakSveFakture);

// SpiskoviFaktura: "SPISAK FAKTURA", the invoices of every kind of the
// warehouse chosen in the drop list dated in the period "od" to "do" (of
// invoice type 0), narrowed by a query by example, with their VAT at the two
// rates, discount and amount, the totals of the listed invoices, and the
// posting state by colour and icon. From here one invoice is printed, its
// lines and ledger voucher viewed, the list of invoices printed with the
// query in force, and a group of invoices printed in a thread of its own
// that goes on when the window closes. Nothing is changed here.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/lists/period_invoice_list.h"

namespace dh::billbook {

void SpiskoviFaktura() {
    RunPeriodInvoiceList({"SpiskoviFaktura", false,
                          PeriodQuery({{"NAZIV KUPCA", "UPPER(NAZ:NAZIV1)", "@s30"},
                                       {"SEDISTE KUPCA", "UPPER(NAZ:SEDISTE)", "@s30"},
                                       {"NAZIV2 KUPCA", "UPPER(NAZ:NAZIV2)", "@s30"},
                                       {"ID PDV", "UPPER(FAK:LASTUSER)", "@n3"},
                                       {"OZNAKA VALUTE", "UPPER(FAK:VAL)", "@s3"},
                                       {"ROK PLACANJA", "UPPER(FAK:ROK_PLACANJA)", "@n-4"},
                                       {"OBRACUN PDVa", "UPPER(FAK:POREZ)", "@s4"}},
                                      "STORNIRANO"),
                          IspisSpiskaFaktura});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SpiskoviFaktura);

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
    RunPeriodInvoiceList({"SpisakSveFakture",
                          true,
                          {{"DATUM", "UPPER(FAK:DATUM)", "@d5"},
                           {"KONTO", "UPPER(FAK:KONTO)", "@n03"},
                           {"KUPAC", "UPPER(FAK:KUPAC)", "@n05"},
                           {"BROJ OTPREMNICE", "UPPER(FAK:BROJ_OTPREM)", "@s10"},
                           {"RABAT", "UPPER(FAK:UKRABAT)", "@n-14.2B"},
                           {"ZADUZENJE ZADRUGA (1/0)", "UPPER(FAK:zad)", "@n3"},
                           {"ZADUZENJE MAGACIN", "UPPER(FAK:SIFRAMAGP)", "@N03"},
                           {"ZADUZENJE ARTIKAL", "UPPER(FAK:ARTIKAL)", "@s7"},
                           {"AVANS", "UPPER(FAK:Avans)", "@n-14.2B"},
                           {"DATUM VALUTE", "UPPER(FAK:VALUTA)", "@d5"},
                           {"IZNOS FAKTURE", "UPPER(FAK:IZNOS_ZA_NAP)", "@n-14.2"},
                           {"DATUM OTPREMNICE", "UPPER(FAK:DATUM_OTPREM)", "@d5"},
                           {"DATUM PROMETA", "UPPER(FAK:DATUM_NAR)", "@d5"},
                           {"OZNAKA VALUTE", "UPPER(FAK:VAL)", "@s3"},
                           {"NAZIV KUPCA", "UPPER(NAZ:NAZIV1)", "@s30"},
                           {"ID PDV", "UPPER(FAK:LASTUSER)", "@n3"},
                           {"OBRACUN PDVa", "UPPER(FAK:POREZ)", "@s4"},
                           {"TEKUCI RACUN", "UPPER(FAK:RACUN)", "@s20"},
                           {"MAGACIN", "UPPER(FAK:MAGACIN)", "@n03"},
                           {"SEDISTE KUPCA", "UPPER(NAZ:SEDISTE)", "@s30"},
                           {"ROK PLACANJA", "UPPER(FAK:ROK_PLACANJA)", "@n-4"},
                           {"DEVIZNO", "UPPER(FAK:DEVIZNO)", "@n3"},
                           {"TM", "UPPER(FAK:TM)", "@n06"},
                           {"StatusID", "UPPER(FAK:StatusID)", "@n-14"},
                           {"PaidDate", "UPPER(FAK:PaidDate)", "@s19"},
                           {"PROKNJIZENO", "UPPER(FAK:PROKNJIZENO)", "@n3"},
                           {"STORNO", "UPPER(FAK:CopyIndicator)", "@n3"},
                           {"VRSTA KNJIZENJA", "UPPER(FAK:VRSTAKNJIZ)", "@s1"}},
                          IspisSpiskaSFaktura});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SpisakSveFakture);

// The all-invoices list with its printed list, and the legend of the status
// icons that the invoice lists draw.
#pragma once

namespace dh::billbook {

// "SPISAK FAKTURA": the invoices of every warehouse and kind dated in the
// working period (invoice type 0), with the query, totals, state colours
// and icons; prints, lines and the ledger voucher of the highlighted one.
void SpisakSveFakture();
// The printed list of the invoices of every warehouse of the working
// period, with the calling list's query handed over in QUERYRESULT.
void IspisSpiskaSFaktura();
// "OZNAKE UZ FAKTURE": what each status icon of the invoice lists means.
void ObjasnjenjeIkonaFaktura();

}  // namespace dh::billbook

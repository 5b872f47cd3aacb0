// The procedures of partnerbook that work on hand-made sub-ledger vouchers:
// the voucher list and form, the entry list and form, the ledger lines of a
// voucher and their form, the posting to the general ledger, the voucher
// views and the re-totalling. Each takes no parameters; request and answer
// travel in GLOBALREQUEST and GLOBALRESPONSE, the voucher in the thread's
// NALOZIS buffer.
#pragma once

void BrowseNalozis();
void UpdateNalozis();
void BrowseSKPromet();
void UpdateSKpromet();
void Kontiraj();
void UpdateKontiraj();
void PROKNJIZISAL();
void PRESABIRSAL();
void VidiNalogeSAL();
void VidiNalogSAL();

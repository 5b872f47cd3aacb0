// The goods-voucher procedures of goodsrow: the goods and price-levelling
// voucher lists and forms, their lines, contra lines, posting to the general
// ledger, the article pick list, the ledger view and the prints. None takes
// parameters: request and answer travel in GLOBALREQUEST and GLOBALRESPONSE,
// the voucher in the NALOZIR buffer and the warehouse in the MAGACINI buffer.
#pragma once

void IzaberiArtikalROB();
void KNJIZIROB();
void KontirajROB();
void UpdateKONNAL();
void BrowseNaloziROB();
void UpdateNALOZIR();
void BrowseRMPROMETByRMP_PO_NALOGU_GR();  // exported as "BrowseRMPROMETByRMP:PO_NALOGU_GR"
void UpdateRMPROMET();
void VidiNalogROB();
void IspisStavkiNalROB();
void BrowseNaloziRobN();
void UpdateNALNIV();
void BrowseRMPROMETNAL();
void UpdateRMPNIV();
void IspisStavkiNivROB();
void ZakljucajROB();
void ZakljucajROBN();
void ZakljucajROBI();
void VidiStavkeNalROB();
void VidiStavkeNivNalROB();
void IzaberiOTPROB();

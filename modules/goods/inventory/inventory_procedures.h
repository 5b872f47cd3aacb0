// The inventory-count procedures of goodsrow: the count vouchers of a
// warehouse and their header form, the posting of the count differences
// with its contra-line window, the count lines with their form and
// read-only view, the three count prints, and the count sheets with their
// two prints. None takes parameters: request and answer travel in
// GLOBALREQUEST and GLOBALRESPONSE, the voucher in the INROB buffer and the
// warehouse in the MAGACINI buffer.
#pragma once

void BrowseInvNalRob();
void UpdateINROB();
void KNJIZIINVROB();
void KontirajInvROB();
void InvRobStavke();
void UpdateIRSTAV();
void VidiStavkeINVROB();
void IspisInventaraROB();
void IspisVisakROB();
void IspisManjakROB();
void PopisneListeROB();
void IspisListeROB1();
void IspisListeROB2();

// The catalogue article pick list, the article-information list and form,
// and the view of a posted inventory voucher, of the goods library.
#pragma once

void SviArtikli();
void BrowseARTINFO();
void UpdateARTINFO();
void VidiNalogROBI();   // the ledger voucher of the posted inventory voucher in the INROB buffer

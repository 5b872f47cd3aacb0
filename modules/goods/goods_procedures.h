// The goods library's procedures that its own windows call one another
// through (no parameters; request and answer in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's buffers).
#pragma once

// Articles and their prints.
void BrowseArtikliROB();
void UpdateArtikliROB();
void VidiSlikuROB();
void CenovnikROB();
void IspisArtikalaMagacinaROB();
// Warehouses.
void BrowseMagaciniROB();
void UpdateMAGACINI();
void IspisMagacina();
// Code lists of the forms' lookups.
void BrowseSintetike();
void RSintetike();
void UpdateSintetike();
void IzaberiAnalitikuROB();
void IzaberiAnalitikuROBKon();
void RAnalitike();
void UpdateAnalitikeROB();
void BrowseOpstine();
void UpdateOpstine();
void BrowsePTarife();
void UpdatePTarife();
// Service balances.
void StanjaROBU();

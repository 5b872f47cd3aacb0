// The stock views over warehouses and shops, their card choosers, the stock
// per unit and the reservations: the procedures these windows call one
// another through (no parameters; the rows in the thread's record buffers
// and work tables).
#pragma once

// Total stock over warehouses and shops, and one article by location.
void UkupnoStanjeART();
void IspisUkupnoStanjeART();
void StanjaARTpoM();
void StanjaARTpoP();
void StanjaARTpoPM();
// Card choosers of a stock row.
void IZBORKARTICAPM();
void IZBERIMAGPRO();
// Stock of all warehouses and shops for a period.
void StanjaSvihROB();
void IzborPeriodaSvih();
void IspisStanjaSvihROB();
// Stock per article and unit.
void PREUZMISTAART();
void PRENESISV2SER();
void BrowseCeoLager();
void BrowseCeoLagerV();
void BrowseDeoLager();
void BrowseDeoLagerV();
void IspisCeoLager();
void IspisCeoLagerV();
void StanjeZaWeb();
// Reservations of warehouse stock.
void RezervacijeROB();
void VidiRezervacijeROB();
void IspisRezervacijaROB();
void IspisRezervacijeROB();

// The goods cards: the card of one article in one warehouse, its prints, its
// totals by link, voucher, partner and day, the card chooser and the
// partner fill of the journal (no parameters; the article travels in the
// ARTIKLI buffer, the warehouse in the MAGACINI buffer, the period in
// ODDATUMA and DODATUMA).
#pragma once

void KarticaROB();
void IspisKarticeROB();
void IspisKarticeROBKD();
void IspisKarticaROB();
void KarticaROBVeza();
void KarticaROBNalog();
void KarticaRobKD();
void IspisArtikalaPoVezi();
void KarticaROBDan();
void IspisArtikalaPoDanu();
void IzborKarticeROB();
void UPISIKD();

// Copies of a warehouse's price list (RCENBAK): made before a bulk price
// change, listed, printed and written back into the article register.
#pragma once

void KreirajKopijuRCenov();  // copy of the prices of the warehouse in the MAGACINI buffer, dated today
void KopijeRobCenov();       // list of every saved copy
void RestoreRCenov();        // names, euro and wholesale prices of a copy back into ARTIKLI
void IspisKopijeRCenov();    // print of the copies (QUERYRESULT limits it)

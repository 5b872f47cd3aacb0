// The special price lists: the kinds window and what it opens. The kind
// being worked on travels in the thread's CENEVRS buffer, the warehouse in
// the MAGACINI buffer, a picked article in the ARTIKLI buffer.
#pragma once

void VrstePosebnihCen();   // list of the kinds of special price list ("VRSTE POSEBNIH CENOVNIKA")
void UpdateCENEVRS();      // form of one kind, on the CENV buffer
void PosebniCenMagac();    // prices of the kind for a chosen warehouse
void PosebniCenJedin();    // prices of the kind for the article catalogue "099"
void PosebniCenPro();      // prices per shop: not defined, answers cancelled
void UpdateARTCENEV();     // form of one price, on the ARTV buffer
void SelectARTROB();       // pick list of the articles of the warehouse in MAG:SIFRA
void IspisPosebnogCenR();  // print of the prices of the kind for the chosen warehouse
void IspisPosebnogCenJ();  // print of the prices of the kind for "099"

// partnerbook: the partner library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers), its start and
// stop procedures and its library object.
#pragma once
#include "platform/ui/library.h"

// PARTNERBOOK_INIT starts the library (the first call fixes the error handler
// and INI manager its windows use and gives the handler to the calling
// thread's managers of its tables), PARTNERBOOK_KILL only marks it stopped;
// dh::partnerbook::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(partnerbook, PARTNERBOOK_INIT, PARTNERBOOK_KILL)

// The partner register: the list and pick list (BrowseNazivi), the form of
// one partner (UpdateNazivi), the partner list prints (IspisKomitenata,
// IspisKomitDet) and the payment orders (SpremiVirman1, SpremiVirman2 and
// their prints IspisVirmana1, IspisVirmana).
void BrowseNazivi();
void UpdateNazivi();
void BrowseKomerc();  // list and pick list of the sales representatives (KMC buffer)
void IspisKomitenata();
void IspisKomitDet();
void SpremiVirman1();
void SpremiVirman2();
void IspisVirmana1();
void IspisVirmana();

// ===== Partner balances =====

void OdrediPeriodS();      // dialog of the balance lists: Sintetika, ODDATUMA, DODATUMA
void StanjaPeriodSAL();    // partner balances of an account for a period
void IspisStanjaPeriod();  // print of the caller's STANJA rows
void IzborKomitentaO();    // partner choice for statements of open items
void OdDoIOSa();           // dialog: copies and the range of partner codes of a group print
void IspisGrupeIOSa();     // statements of open items of the range, from the caller's STANJA
void OdrediPeriodD();       // dialog of the due-date list: Sintetika, DODATUMA, DoDatuma7
void RacuniKojiDospevaju(); // entries of an account falling due in a window of dates
void IspisDospelih();       // print of those entries

// ===== Compensation proposal and turnover print =====

void OdrediPeriodK();          // dialog: ODSINTETIKE, DOSINTETIKE, ODDATUMA, DODATUMA
void Kartica1();               // card of the proposal row's partner on account 1
void Kartica2();               // the same on account 2
void PredlogKompenzacije();    // balances on two accounts set off per partner
void IspisKompenzacije();      // print of the caller's KOMPENZ rows
void SALIspisPrometa();        // print of the sub-ledger entries of the period

// ledgerline: the general-ledger library. The procedures it exports (each
// takes no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers) and its start
// and stop procedures.
//
// Pick lists follow one contract: the caller copies the wanted code into the
// list's record buffer, sets GLOBALREQUEST to 4 (select) and calls the list;
// GLOBALRESPONSE 1 leaves the chosen row in that buffer, 2 means cancelled.
#pragma once
#include "platform/ui/library.h"

// ===== Library start and stop =====

// LEDGERLINE_INIT starts the library: the first call fixes the error handler
// and the INI manager every window of the library uses (a null argument
// keeps the library's own) and gives the handler to the calling thread's
// managers of its tables; later calls do nothing. LEDGERLINE_KILL only marks
// it stopped; the windows stay usable. dh::ledgerline::Library() is the
// library object (platform/ui/library.h), handed to every window.
DH_DECLARE_MODULE_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL)

// ===== Account classes and synthetic accounts =====

void BrowseKLASE();       // list of account classes (KLASE)
void UpdateKLASE();       // form of one class, on the KLA buffer
void RKlase();            // printed list of the classes
void BrowseSintetike();   // list and pick list of synthetic accounts (SIN buffer)
void UpdateSintetike();   // form of one synthetic account, on the SIN buffer
void RSintetike();        // printed list of the synthetic accounts
void BrowseSintAlias();   // the same list over SINTETIKAlias (SIN1 buffer)
void UpdateSintAlias();   // form of one synthetic account, on the SIN1 buffer

// ===== Analytic accounts and account pickers =====

void BrowseAnalitike();      // list and pick list of all analytic accounts (ANA buffer)
void UpdateAnalitike();      // full form of one analytic account, on the ANA buffer
void RAnalitike();           // printed list of the analytic accounts
void IzaberiAnalitiku();     // pick list of the analytic accounts of the synthetic
                             // account in ANA:SINTETIKA (ANA buffer)
void UpdateIzborA();         // short form the pick list opens
void UpdateBudIzborA();      // the same for budget-funded organisations
void UpdateSamoAnalitike();  // short form of the chart tree
void TreePlan();             // the chart of accounts as a tree of synthetic and analytic accounts
void UpdateBudAnalitik();    // form of one analytic account of budget users
void IZABERIIZBORA();        // runs UpdateBudIzborA when BUDZET is "DA", else UpdateIzborA
void IZBORAFORMA();          // runs UpdateBudAnalitik when BUDZET is "DA", else UpdateAnalitike

// ===== Cost centres =====

void BrowseTRMesta();  // list and pick list of cost centres (TRM buffer)
void UpdateTRMesta();  // form of one cost centre, on the TRM buffer
void RTRMesta();       // printed list of the cost centres
void BrowseTMAlias();  // the same list over TRMESTAAlias (TRM1 buffer)
void UpdateTMAlias();  // form of one cost centre, on the TRM1 buffer

// ===== Vouchers, lines, checks and print (declared below by their owner) =====

// ----- ledger-vouchers section: vouchers, lines, checks and print -----
// The voucher being worked on travels in the thread's NALOZI buffer.

void FINNalozi();      // list of the FIN vouchers ("KNJIŽENJE")
void UpdateNaloga();   // form of one voucher header, on the NAL buffer
// The posting list of the voucher in the NAL buffer; exported to the host
// menu as "BrowseGKPROMETByGKP:PO_DOKUM" (the colon made an underscore here).
void BrowseGKPROMETByGKP_PO_DOKUM();
void StavkeNaloga();       // read-only view of the voucher's lines
void IZBORFORMA();         // runs UpdateBudGKPROMET when BUDZET is "DA", else UpdateGKPROMET
void UpdateGKPROMET();     // posting-line form, on the GKP buffer
void UpdateBudGKPROMET();  // the same for budget-funded organisations
void IspisNaloga();        // print of the voucher in the NAL buffer
void Nezatvoreni();        // vouchers whose header totals do not balance
void StanjaNaloga();       // every voucher header with its totals
void StanjaNalogaGK();     // voucher totals computed from the lines
void ProveraNaloga();      // vouchers unbalanced between classes 0-4 and 5-6
void NalogKto();           // lines of the voucher in the KNALOG buffer
void PRESABIRNALOGAGK();   // re-totals every voucher header from its lines
void PROVERAPROMETA();     // ledger integrity check and rebuild

// ===== Working period, ledger cards and journals =====

void OdrediPeriod();         // the working-period dialog (ODDATUMA, DODATUMA)
void IzborKartice();         // choice of an analytic card for the period
void Kartica();              // the card of the account in the ANA buffer
void IspisKartice();         // print of the card of the account in the GKP/ANA buffers
void XML_DNEVNIK();          // the period's journal written as an XML file
void DnevnikEUR();           // the period's postings that carry euro amounts
void IspisDnevnikaFINEUR();  // print of the journal in euro

// ===== Company data and the entrepreneurs' book (PK-1) =====

void BrowseFirma();   // list of the taxpayer rows (Firma)
void UpdateFirma();   // form of one taxpayer row, on the FIR buffer
void BrowsePoslov();  // the book of income and expenses for the period
void UpdatePoslov();  // form of one book row, on the PK1 buffer
void IspisPrihodi();  // print of the book's income half
void IspisRashodi();  // print of the book's expense half
void PKIspis();       // print of the whole book page

// ===== Year-end closing and opening balances =====

void ZatvoriKartice();     // dialog of the year-end closing (asks DODATUMA)
void ZATVARANJEKARTICA();  // closing rows of every account into ZATVKART
void PS_FIN();             // dialog of the opening balances from the previous year
void CREATE_PSFIN();       // opening postings "FIN" "/PS" from the previous year's database

// ===== Account renumbering =====

void IzmenaKonta();           // list of planned renumberings (MENJAKON)
void UpdateMENJAKON();        // form of one planned renumbering, on the MENK buffer
void IZMENAIZABRANOGKONTA();  // carries out the renumbering in the MENK buffer

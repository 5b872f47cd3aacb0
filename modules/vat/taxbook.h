// taxbook: the VAT library. The procedures it exports to the other
// libraries and to the host's menu (no parameters unless said; request and
// answer travel in GLOBALREQUEST and GLOBALRESPONSE, the record in the
// thread's record buffers), its start and stop procedures, its library object
// and the few values the whole library shares.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/rt/shared_globals.h"
#include "platform/ui/library.h"

// TAXBOOK_INIT starts the library (the first call fixes the error handler and
// INI manager its windows use and gives the handler to the calling thread's
// managers of its tables), TAXBOOK_KILL only marks it stopped;
// dh::taxbook::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(taxbook, TAXBOOK_INIT, TAXBOOK_KILL)

namespace dh::taxbook {

// The record-type range of the VAT books print (0 and 98 when the library is
// loaded).
extern dh::rt::ByteGlobal ODVRSTE;
extern dh::rt::ByteGlobal DOVRSTE;
// The section code the input-VAT section chooser confirmed in its last call
// (five characters; blank when loaded, and after a call that confirmed none).
extern dh::rt::FixedTextGlobal IZABRANIREDEPP;

// The library's own pick list of synthetic accounts (SIN buffer), used by
// the account fields of its forms. Not exported.
void BrowseSintetike();

}  // namespace dh::taxbook

// ===== VAT record types =====

// List of the VAT record types ("Vrste PDV evidencija"), also the pick list
// of other libraries: GLOBALREQUEST 4 and the wanted type in TIP:TIP; a pick
// answers 1 and leaves the row in the TIP buffer, Close answers 2.
void BrowseTIPEVID();
// Form of one record type, on the TIP buffer.
void UpdateTIPEVID();
// Plain pick list of the record types other than 99 (TIP buffer).
void SelectTIPEVID();
// The list of record types over the second table object (TIPA buffer), for
// a second type beside the one in the TIP buffer; selection only.
void BrowseATIPEVID();
// Pick lists of the types of one side (NP blank or "Prodaja", or blank or
// "Nabavka"), on the TIP buffer; selection only.
void SelectTIPEVIDprodaja();
void SelectTIPEVIDnabavka();

// ===== Input-VAT sections =====

// The chooser of the input-VAT section ("1.1" ... "5.2.6"), preset with
// `code`; leaves the confirmed code (or blank) in IZABRANIREDEPP.
void IzaberiRedEPP(std::string_view code);

// ===== POPDV positions and their totals =====

// Copies the template POPDVSH into POPDV when POPDV holds no row.
void PREUZMISABLONPOPDV();
// Pick list of the POPDV positions (POPDV buffer); loads them first when the
// list has no position 1.
void BrowsePOPDV();
// Adds the rows target..last (by REDBR) of the computed annex named by
// POPDVX_DAT into the row `target`.
void SABERINIZ_POPDV(int16_t target, int16_t first, int16_t last);
// Adds one row into another: op "+" adds, "-" subtracts, "!" leaves
// source - target, "A" adds the absolute value; f1..f5 switch OSNOVA1,
// OSNOVA2, PDV1, PDV2 and IZNOS on (PRE1 and PRE2 always count).
void SABERI_POPDV(int16_t target, int16_t source, std::string_view op, uint8_t f1, uint8_t f2, uint8_t f3, uint8_t f4,
                  uint8_t f5);

// ===== Working period =====

// "ODREDI PERIOD ZA PREGLED": ODDATUMA and DODATUMA, edited in place.
void OdrediPeriodPDV();
// Placeholder: says that it is not defined and answers cancelled.
void UporediPDVGK();

// ===== VAT records =====

// "PDV EVIDENCIJA": the VAT records of the type in the TIP buffer.
void BrowsePDVEVID();
// Form of one VAT record, on the PDV buffer.
void UpdatePDVEVID();

// ===== VAT return =====

// The VAT return of a period: the list of its positions ("REKAPITULACIJA")
// over the work tables it computes, with the prints, the annex and the XML
// file behind its buttons.
void pdvaop();
// The return form "PORESKA PRIJAVA" of the computed return.
void IspisPPPDV();
// "REKAPITULACIJA OBRACUNA PDV": every computed position with its amount.
void IspisRekAop();
// Writes the computed return as the tax authority's XML file.
void KREIRAJPDVXML();
// "PREGLED OBRAČUNA PDV - POPDV": the computed annex (PO buffer) with the
// VAT records behind a position and the annex's two prints.
void PregledPOPDV();
// "POPDV - STAVKE": the working period's VAT records of the position in the
// PO buffer.
void StavkePOPDV();
// The annex printed whole, or only its positions that hold an amount.
void IspisPOPDV();
void IspisPOPDVnot();

// ===== VAT books =====

// "PDV EVIDENCIJA": the VAT book of the type in the TIP buffer for the
// working period (asked first), with the rate check and the totals.
void PDVKnjige();
// The printed VAT books of a range of types for a period (asked first).
void RPDVKnjige();
// The print of the VAT records of the type in the PDV buffer in the working
// period; takes the QUERYRESULT filter once.
void RPDVEvidS();
// "Unesi vremenski interval za pregled": ODDATUMA, DODATUMA, ODVRSTE and
// DOVRSTE, edited in place.
void InitRPDV();

// ===== VAT categories and exemption reasons =====

// Lists (pick lists with request 4) of the VAT categories (PK buffer) and
// exemption reasons (PI buffer), their forms, and the loaders that add the
// codes of the standard lists (PDVKSH, PDVISH) that the company's lists lack.
void BrowsePDVK();
void BrowsePDVI();
void UpdatePDVK();
void UpdatePDVI();
void PREUZMISABLONPDVK();
void PREUZMISABLONPDVI();

// ===== Tax rates =====

// "PORESKE STOPE": the date-effective tax rates (FKP buffer), and the form of
// one rate.
void PoreskeStopeFKP();
void UpdateStopeFKP();

// ===== Input-VAT records and the state e-invoice system's recordings =====

// "EVIDENCIJA PRETHODNOG POREZA": the input-VAT records (EPP buffer).
void BrowseEPP();
// Form of one input-VAT record; a new one is filled from the VAT records.
void UpdateEPP();
// Print of the input-VAT record whose EPP:ID is in the buffer.
void IspisEPPevidencije();
// The individual recordings (SEFP) and their form.
void PojedinacnaPDVe();
void UpdateSEFP();
// "ZBIRNA PDV EVIDENCIJA": the summary recordings (SEFZ) and their form.
void ZbirnaPDVe();
void UpdateSEFZ();

// ===== Farmers' VAT compensation =====

// "PDV NADOKNADE": the compensation records (type 99) of a period.
void PregledNadoknade();
// The compensation register of the record type in the PDV buffer.
void RNadoknade();
// "PDV NADOKNADE (7.2 POPDV)": the compensations paid in the period.
void Stavke72();
// The print of Stavke72's work table.
void RNadoknade72();

// ===== REF-4 refund register =====

// "OBRAZAC REF 4E": the till receipts whose foreign buyer claimed a VAT
// refund in the working period (asked first), with the refunded total.
void ObrazacREF4E();
// The register "OBRAZAC REF 4E" of those claims, by refund or receipt
// date; takes the QUERYRESULT filter once.
void IspisObrascaREF4E();

// billbook: the invoicing library. Its start and stop procedures, its
// library object, its variables and its procedures. Every procedure takes no
// parameters (request and answer travel in GLOBALREQUEST and GLOBALRESPONSE,
// the record in the thread's record buffers); the library's procedures live
// in dh::billbook, and those it exports are registered under their plain
// names.
//
// Pick lists follow one contract: the caller sets GLOBALREQUEST to 4 and
// calls the list; GLOBALRESPONSE 1 leaves the chosen row in the list's
// record buffer, 2 means cancelled.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/shared_globals.h"
#include "platform/ui/library.h"

// BILLBOOK_INIT starts the library (the first call fixes the error handler
// and INI manager its windows use and gives the handler to the calling
// thread's managers of its tables); BILLBOOK_KILL only marks it stopped.
// dh::billbook::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(billbook, BILLBOOK_INIT, BILLBOOK_KILL)

namespace dh::billbook {

// ===== The library's variables, one copy for the process =====

// The invoice kind the invoice lists range on ("F": wholesale).
extern dh::rt::FixedTextGlobal InvoiceKindLetter;
// The warehouse of the next group print.
extern dh::rt::FixedTextGlobal GroupPrintWarehouse;
// The shop whose retail prices new invoice lines take; blank or "000" for none.
extern dh::rt::FixedTextGlobal CENEIZ;
// Print options of the invoice prints: prices with VAT, barcode layout, with
// the customer's balance, with line descriptions, euro-clause layout.
extern dh::rt::ByteGlobal SAPDV, BCODE, SASTANJEM, SAOPISOM, SAEUR;
// Lines 1 to 6 of the invoice clause text (elements 0 to 5), 80 characters
// each, printed by the invoice prints.
std::array<std::string, 6> InvoiceClauseLines();

// ===== The invoice windows =====

void BrowseFakture();       // "IZRADA FAKTURA": the wholesale invoices of a warehouse
void SpiskoviFaktura();     // "SPISAK FAKTURA": invoices of a warehouse in a period
void StavkeFakture();       // the lines of the invoice in the FAKTURE buffer
void VidiStavkeFakture();   // the same lines, read-only
void IspisSpiskaFaktura();  // printed list of the invoices of a period
// The form of one invoice line; a nonzero `continuous` with the insert
// request keeps the form for the next line after each save.
void UpdateFPROMET(uint8_t continuous);

// ===== Tax rates =====

// The VAT account of the row the last successful TaxRateLookup of this
// thread chose; blank in a new thread. Callers that need an account set
// "999" before the call, so that a tariff without a valid rate shows as
// account "999".
extern thread_local std::string TaxRateAccount;

// The rate of the tax key (two digits of municipality, three of tariff:
// "00002") valid on `date` (a day number): the row of FKPOREZI of that
// municipality and tariff with the latest date on or before `date`. Answers
// its rate, puts its account into TaxRateAccount and leaves the row in the
// thread's FKPOREZI buffer; answers 0 and leaves TaxRateAccount as it was
// when no row is valid. Shows no message.
double TaxRateLookup(std::string_view taxKey, int32_t date);

// ===== Values the invoice windows look up =====

// The euro rate in force on `date`: the KURS row with the latest date on or
// before it, 0 when there is none.
double ODREDIKURSFAK(int32_t date);
// The purchase price of an article of a warehouse on `date`: the incoming
// costing line with the latest date on or before it, 0 when there is none.
double NABARTFAK(std::string_view warehouse, std::string_view article, int32_t date);
// The stock of an article in a warehouse on `date`: received less issued
// over its movement rows dated on or before it, 0 when there are none.
double STANJEARTFAK(std::string_view warehouse, std::string_view article, int32_t date);
// The price (POSLEDNJACENAFAKKOM) or discount (POSLEDNJIRABATFAKKOM) of the
// article of the warehouse on the customer's invoice line with the latest
// invoice date on or before `date`, 0 when there is none.
double POSLEDNJACENAFAKKOM(std::string_view warehouse, std::string_view article, int32_t date,
                           std::string_view customer);
double POSLEDNJIRABATFAKKOM(std::string_view warehouse, std::string_view article, int32_t date,
                            std::string_view customer);

// ===== Code lists (exported) =====

void SelectRACUNI();    // pick list of the company's bank accounts, edited in the list (RAC buffer)
void UpdateRacuni();    // form of one bank account
void BrowseClan22();    // company data lines printed on invoices
void Updateclan22();
void BrowseSwift();     // instructions for payments from abroad
void UpdateSWIFT();
void BrowseKlauzula();  // clause lines of the invoice text
void UpdateKLAUZULA();

// ===== Pick lists (exported) and the warehouse's article list =====

void IzaberiArtikal();         // articles of the warehouse in MAG:SIFRA (ART buffer)
void SelectZArtikal();         // articles of the warehouse FAK:SIFRAMAGP (ZAR buffer)
void SelectZMAG();             // every warehouse (ZMA buffer)
void IspisArtikalaMagacina();  // printed article list of the warehouse in MAG:SIFRA

// ===== Invoices =====

// The form of one wholesale invoice header (FAKTURE buffer): insert,
// change, delete or view by GLOBALREQUEST; numbering, storno and delete.
void UpdateFAKTURE();

// The wholesale invoice posting (posting/wholesale_run.h): mode 0 posts the
// invoice in the FAK buffer, mode 1 removes its postings, lines and
// references, mode 2 unposts it; 0 committed, 1 rolled back after the
// message.
uint8_t KNJIZIFAKTURU(uint8_t mode);

// ===== Synthetic accounts =====

void BrowseSintetike();     // every synthetic account (SIN buffer)
void BrowseSintetikeSAL();  // the accounts that keep an analytic sub-ledger (SIN:MODEL 1)
void UpdateSintetike();     // form of one synthetic account
void UpdateSintetikeSAL();
void RSintetike();          // printed chart of synthetic accounts

}  // namespace dh::billbook

// Registers procedure `proc` of dh::billbook as an export of the library
// under its plain name.
#define DH_BILLBOOK_EXPORT(proc)                                                       \
    [[maybe_unused]] static const bool DH_EXPORT_CONCAT(dh_billbook_export_, __LINE__) = \
        ::dh::datalib::registerProcedure("billbook", #proc, [] { ::dh::billbook::proc(); })

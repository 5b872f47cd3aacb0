// The stock lists of one warehouse and what they share: the warehouse and
// period dialogs, the stock prints and export, the re-sum of the goods
// master's running totals. No parameters; request and answer travel in
// GLOBALREQUEST and GLOBALRESPONSE, the record in the thread's buffers.
#pragma once
#include <string>

void StanjaROB();               // "STANJA ARTIKALA ZA IZABRANI PERIOD"
void SharpExp();                // placeholder: not implemented
void IzborPeriodaMagacina();    // dialog "ODREDI PERIOD ZA PREGLED"
void IzborPeriodaMagStanje();   // the same dialog with "STAVI NA LAGER LISTU I ARTIKLE BEZ PROMENA"
void ExportASTANJAROB();        // the stock work table as a tab-separated file
void IspisStanjaROB();          // print of a period stock list
void IspisStanjaTrROB();        // print of the current stock
void IspisStanjaMinROB();       // print of the articles below their minimum
void StanjaROBnaStanju();       // the period stock list of the articles in stock
void IspisStanjaROBnaStanju();  // its print
void TrenutnaStanjaROB();       // "STANJA ARTIKALA" from the goods master's totals
void ArtikliMinimumROB();       // "ARTIKLI (sa stanjem ispod minimuma)"
void PRESABIRROB();             // re-sums the goods master's running totals
void SveStavkeROB();            // all movement lines
void PrenosROB();               // placeholder: not implemented

namespace dh::goodsrow {

// The warehouse dialog (MAGACIN looked up in MAGACINI, "&OK" leaves the
// warehouse in the MAGACINI buffer): `period` adds ODDATUMA and DODATUMA
// with their calendars, `withoutMovement` the check box that sets ZBIRNA_N.
void RunWarehouseDialog(const char* procedure, const char* caption, bool period, bool withoutMovement);

// The article of a stock row into the ARTIKLI buffer (warehouse `mag`, code
// `code`) by ART:PO_KONTU; when there is none, a beep and "Nema artikla u
// tabeli ARTIKALA!" (the buffer keeps the two codes).
void LoadStockArticle(const std::string& mag, const std::string& code);

// The re-sum of the goods master's running totals (one statement).
extern const char* const kArticleTotalsSql;

// The fill of the stock list of the articles in stock for MAGACIN and the
// period.
struct StockFill;
StockFill InStockFill();

// The stock export's header line: its eighteen titles separated by tabs.
std::string StockExportHeader();

}  // namespace dh::goodsrow

// StanjaROB: the stock list of one warehouse for a period ("STANJA ARTIKALA
// ZA IZABRANI PERIOD"). After the period dialog the movement lines of the
// warehouse and period are summed per article into the user's work table
// (the standard stock fill, with the warehouse's articles without movement
// when the dialog's check box asks for them); the list shows quantities,
// values, the VAT rate and the levelling mark, red rows for negative stock
// and grey ones for articles without issues marked DECCENA 11, and totals
// over every row that passes the query. STANJE may be corrected in place
// in the work table, where the print, the labels and the export read it.
// The work table is dropped when the list closes.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/period_stock_list.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/library.h"

void StanjaROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagStanje();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::goodsrow::StockFill fill;
    fill.warehouse = dh::goodsrow::MAGACIN.clip();
    fill.from = ODDATUMA;
    fill.to = DODATUMA;
    fill.withoutMovement = dh::goodsrow::ZBIRNA_N != 0;
    dh::goodsrow::StockWorkTable table("StanjaROB", "tmprob_sta");
    table.Fill(fill);
    dh::goodsrow::PeriodStockList w({"StanjaROB",
                                     "STANJA ARTIKALA ZA IZABRANI PERIOD",
                                     IspisStanjaROB,
                                     "Poslednja ulazna cena:",
                                     true,
                                     {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                                      {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                                      {"TARIFA", "AST:TARIFA", "@N03"},
                                      {"ULAZ", "AST:ULAZ", "@n-12.2"},
                                      {"IZLAZ", "AST:IZLAZ", "@n-12.2"},
                                      {"STANJE", "AST:STANJER", "@n-15.2"},
                                      {"DUGUJE", "AST:DUGUJE", "@n-17.2"},
                                      {"POTRAZUJE", "AST:POTRAZUJE", "@n-17.2"},
                                      {"SALDO", "AST:SALDOR", "@n-15.2"},
                                      {"NEMA PROMETA", "AST:DATUMZP", "@N1"},
                                      {"NIVELELACIJA", "AST:NIVEL", "@n1B"},
                                      {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                                      {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                                      {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                                      {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                                      {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                                      {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                                      {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
                                      {"STATUS", "AST:STATUS", "@n3"},
                                      {"AKCIJA", "AST:AKCIJA", "@n3"},
                                      {"HIT", "AST:HIT", "@n3"},
                                      {"NOVO", "AST:NOVO", "@n3"},
                                      {"ARHIVA", "AST:ARHIVA", "@n3"},
                                      {"PRIKAZI", "AST:PRIKAZI", "@n3"},
                                      {"NOVI ARTIKAL", "AST:NOVART", "@n3"},
                                      {"DOB-KUP", "ART:KUPACDOB", "@n05"}}});
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaROB);

// StanjaROBU: the balances of the service articles (codes beginning with
// "%") of one warehouse over a period ("STANJA ARTIKALA ZA IZABRANI PERIOD -
// usluge"). After the warehouse and period dialog the movement lines of the
// warehouse and period are summed per service article into the user's work
// table (articles named "...AVANS..." and lines without an article row
// left out), completed from the article's row and its catalogue row, and
// marked where the booked value differs from the quantity at the wholesale
// price by 0.01 or more. The list shows quantities, values, the VAT rate and
// the mark, red rows for negative stock and value totals over the rows that
// pass the query; it prints the rows and opens an article's goods card. The
// work table is dropped when the list closes.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/period_stock_list.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/library.h"

void StanjaROBU() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagacina();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::goodsrow::StockWorkTable table("StanjaROBU", "tmprob_stau");
    dh::goodsrow::StockFill f;
    f.table = table.Name();
    f.warehouse = dh::goodsrow::MAGACIN.clip();
    f.from = ODDATUMA;
    f.to = DODATUMA;
    f.condition =
        "SUBSTR(R.ARTIKAL,1,1)='%' AND EXISTS (SELECT 1 FROM ARTIKLI AS A WHERE A.SIFRAMAG=R.SIFRAMAG "
        "AND A.ARTIKAL=R.ARTIKAL AND CHARINDEX('AVANS',A.NAZIV)=0)";
    f.lastMovementDate = true;
    f.ownRetailPrice = true;
    f.levelThreshold = 0.01;
    f.noIssueMark = false;
    // The services are what the standard fill leaves out; no categories.
    auto steps = dh::goodsrow::StockFillSteps(f);
    std::erase_if(steps, [&f](const dh::goodsrow::FillStep& s) { return s.tag == " #BB1 " || s.tag == f.categoryTag; });
    table.Run(steps);
    dh::goodsrow::PeriodStockList w({"StanjaROBU",
                                     "STANJA ARTIKALA ZA IZABRANI PERIOD - usluge",
                                     IspisStanjaROB,
                                     "",
                                     false,
                                     {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                                      {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                                      {"TARIFA", "UPPER(AST:TARIFA)", "@N03"},
                                      {"ULAZ", "UPPER(AST:ULAZ)", "@n-12.2"},
                                      {"IZLAZ", "UPPER(AST:IZLAZ)", "@n-12.2"},
                                      {"STANJE", "UPPER(AST:STANJER)", "@n-15.2"},
                                      {"DUGUJE", "UPPER(AST:DUGUJE)", "@n-17.2"},
                                      {"POTRAZUJE", "UPPER(AST:POTRAZUJE)", "@n-17.2"},
                                      {"SALDO", "UPPER(AST:SALDOR)", "@n-15.2"},
                                      {"ZADNJA PROMENA", "UPPER(AST:DATUMZP)", "@d6"},
                                      {"NIVELELACIJA", "UPPER(AST:NIVEL)", "@n1B"},
                                      {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                                      {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                                      {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                                      {"SHKAT", "UPPER(AST:SHKAT)", "@s12"},
                                      {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
                                      {"STATUS", "UPPER(AST:STATUS)", "@n3"},
                                      {"AKCIJA", "UPPER(AST:AKCIJA)", "@n3"},
                                      {"HIT", "UPPER(AST:HIT)", "@n3"},
                                      {"NOVO", "UPPER(AST:NOVO)", "@n3"},
                                      {"ARHIVA", "UPPER(AST:ARHIVA)", "@n3"},
                                      {"PRIKAZI", "UPPER(AST:PRIKAZI)", "@n3"},
                                      {"NOVI ARTIKAL", "UPPER(AST:NOVART)", "@n3"}}});
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaROBU);

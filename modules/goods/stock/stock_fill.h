// The standard stock fill: the quantities and values of the movement
// journal RMPROMET summed per warehouse and article into a per-user stock
// work table (ASTANJA or one of its relatives), then completed from the
// goods master ARTIKLI, its catalogue rows ('099') and the categories
// KATARTIK. Every statement is one set-based statement on the server, sent
// as SQL text on the work table and tagged (" #A ", " #B ", ...); a failing
// statement is shown with the runtime's error text, its tag and the
// server's message, and the fill goes on with the next one.
//
// The standard steps, in order:
//   #A    one row per article with lines in the warehouse and period: the
//         sums of ULAZ, IZLAZ, ULAZ-IZLAZ, DUGUJE, POTRAZUJE, DUGUJE-POTRAZUJE
//   #B    names, units, barcode, tariff, wholesale price, CENAMALO (the last
//         purchase price NABCENA), category code, origin, brand and
//         description from the article's row of the same warehouse
//   #BB1  deletes codes beginning with '%' and names holding "AVANS"
//   #BB   display flags from the catalogue row '099'
//   #C    NIVEL = 1 where ABS(ROUND(STANJER*CENAVELIKO-SALDOR,2)) >= 0.1
//   #C1   (articles without movement wanted) the warehouse's other article
//         rows with zero sums; then #BB11 repeats the delete of #BB1
//   #D    DATUMZP = 1 where nothing was issued and the article's DECCENA is 11
//   #E    KAT1..KAT3 from KATARTIK by SHKAT
//
// How another list reuses it:
//   1. Describe its differences in a StockFill (the defaults are the
//      warehouse stock list's fill), e.g. for a list of the articles in stock:
//        StockFill f;
//        f.warehouse = MAG.SIFRA.clipped(); f.from = ODDATUMA; f.to = DODATUMA;
//        f.nameInInsert = true;          // #A joins ARTIKLI; '%'/AVANS left out there
//        f.lastMovementDate = true;      // DATUMZP = MAX(R.DATUM)
//        f.having = "SUM(R.ULAZ-R.IZLAZ)>=0.01";
//        f.noIssueMark = false; f.categoryTag = " #D ";
//   2. Open the work table for the window's life and fill it under the
//      progress window, then run the list; the destructor closes and drops
//      the table:
//        StockWorkTable table("StanjaROB", "tmprob_sta");   // ASTANJA_DAT, ACCESS_ASTANJA
//        table.Fill(f);
//        MyList w; Library().Run(w);
//      Other work tables of the same row (ASTANJAR, ASTANJAP, KASTANJA ...)
//      pass their name global and file manager to StockWorkTable and name
//      their extra columns in StockFill::groupColumns (grouped, as KOMITENT
//      of the card totals) or fill them by a statement of their own.
//   3. A list that needs a statement of its own between the standard ones
//      takes StockFillSteps(f), inserts its FillStep where it belongs and
//      runs the list with StockWorkTable::Run(steps) (or RunFillSteps).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/sql.h"
#include "platform/rt/shared_globals.h"

namespace dh::ui {
class ProgressWindow;
}

namespace dh::goodsrow {

// What a stock fill sums and how it completes the rows; the defaults are the
// fill of the warehouse stock list for a period.
struct StockFill {
    std::string table;               // SQL name of the work table; empty: the StockWorkTable's
    std::string warehouse;           // R.SIFRAMAG of the lines summed; empty: every warehouse
    long from = 0, to = 0;           // period, day numbers, both included
    std::string condition;           // further condition on the lines (alias R), "" none
    dh::db::Params conditionParams;  // its bound values
    // Further columns of the work table taken from the lines and grouped on,
    // as {column, expression over R}: KOMITENT of the card totals.
    std::vector<std::pair<std::string, std::string>> groupColumns;
    // #A joins the article's row of the same warehouse, takes its NAZIV and
    // leaves out '%' codes and "AVANS" names there (no #BB1 delete then).
    bool nameInInsert = false;
    bool lastMovementDate = false;   // DATUMZP = date of the latest line (else 0)
    std::string having;              // HAVING of #A, "" none
    bool ownRetailPrice = false;     // CENAMALO = ART.CENAMALO instead of ART.NABCENA
    bool catalogueFlags = true;      // #BB
    double levelThreshold = 0.1;     // #C: ABS(ROUND(STANJER*CENAVELIKO-SALDOR,2)) >= this
    bool withoutMovement = false;    // #C1 and #BB11: the warehouse's articles without lines
    bool noIssueMark = true;         // #D: DATUMZP = 1 without issues where DECCENA is 11
    std::string categoryTag = " #E ";
};

// One statement of a fill with its tag. `codeLast`: the message shows the
// server's message, the tag and the server's error code (the MERGE of #C1)
// instead of the runtime's text, the tag and the server's message.
struct FillStep {
    std::string tag;
    std::string sql;
    dh::db::Params params;
    bool codeLast = false;
};

// The statements of a fill, in order.
std::vector<FillStep> StockFillSteps(const StockFill& fill);

// Runs the statements on `fm` (SQL pass-through on the work table); a
// failure is shown and the next statement runs. `after(n)` is told after
// statement n (1-based). Returns the number of statements that failed.
int RunFillSteps(dh::db::FileManager& fm, const std::vector<FillStep>& steps,
                 const std::function<void(int)>& after = {});

// The message a failed step shows.
std::string FillStepMessage(const FillStep& step, const dh::db::FileError& e);

// A per-user stock work table for the life of a list window: the name is
// chosen (WorkTableName(purpose)) into the name global, the table created
// and opened with the ARTIKLI relation manager, MAGACINI and RMPROMET
// marked used; the destructor closes them and drops the table. Fill() runs
// the fill under the progress window "Open Files..." / "Obrada u toku...",
// one step of the bar per statement, elapsed time shown.
class StockWorkTable {
public:
    StockWorkTable(std::string procedure, std::string_view purpose);  // ASTANJA
    StockWorkTable(std::string procedure, std::string_view purpose, dh::rt::FixedTextGlobal& nameGlobal,
                   dh::db::AccessRefBase& access);
    ~StockWorkTable();
    StockWorkTable(const StockWorkTable&) = delete;
    StockWorkTable& operator=(const StockWorkTable&) = delete;

    // SQL name of the table (for statements of the caller's own).
    const std::string& Name() const { return name_; }
    // Runs the standard fill of `fill` (its table set to this one).
    void Fill(StockFill fill);
    // Runs the given statements under the progress window.
    void Run(const std::vector<FillStep>& steps);

private:
    struct Open;
    void shutProgress();
    std::string name_;
    dh::db::AccessRefBase& access_;
    std::unique_ptr<dh::ui::ProgressWindow> progress_;
    std::unique_ptr<Open> open_;
};

}  // namespace dh::goodsrow

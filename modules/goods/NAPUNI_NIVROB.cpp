// NAPUNI_NIVROB: fills the price-levelling voucher in the NALOZIR buffer
// with one line (symbol 222) per article of its warehouse, codes
// ODARTIKLA..DOARTIKLA, whose booked stock value up to the voucher date
// differs from its stock quantity at the new price. Articles coded "%..."
// or named "...AVANS..." are left out. The basis of the new price is
// VRSTANIVELACIJE:
// - "Poslednja ulazna" / "Poslednja izlazna": the price of the latest
//   receipt / issue line (quantity above 0, side "D" / "P") up to the
//   voucher date, else the article's wholesale price;
// - "Prosečna cena": the receipts' average price (value over quantity) of
//   the articles with receipts; the lines carry the change on the credit
//   side as booked value less target value, lines without a change are
//   removed again, and the prices become the articles' wholesale prices;
// - anything else ("Po cenovniku"): the wholesale price.
// Except for the average, the booked value is rounded to 0.01 and the target
// is the quantity times the new price rounded to 0.01, and articles whose new
// price is 0 get no line. The voucher's own earlier lines count in the
// booked value, so a second fill only adds what still differs.
//
// Each basis is one set-based statement (with the average's delete and price
// update), all in one transaction: the fill lands whole or not at all; the
// header is not changed.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The columns of a levelling line, in the journal's order.
constexpr const char* kLineColumns =
    "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
    "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) ";

// The stock lines of the fill: the journal rows of the warehouse up to the
// voucher date whose article is in the range and is stock; binds warehouse,
// date and range.
constexpr const char* kStockLines =
    "SELECT R.SIFRAMAG, R.ARTIKAL, R.ULAZ, R.IZLAZ, R.DUGUJE, R.POTRAZUJE FROM RMPROMET R "
    "JOIN ARTIKLI A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL "
    "WHERE R.SIFRAMAG = ? AND R.DATUM <= ? AND SUBSTR(A.ARTIKAL, 1, 1) <> '%' "
    "AND CHARINDEX('AVANS', A.NAZIV) = 0 AND A.ARTIKAL >= ? AND A.ARTIKAL <= ?";

// The select of the lines from the per-article figures X (SIFRAMAG,
// ARTIKAL, NOVA, QTY, VAL, CILJ); binds kind, number, date and description.
std::string LineSelect(bool average) {
    const std::string change = average ? "X.VAL - X.CILJ" : "X.CILJ - X.VAL";
    return std::string("SELECT 0, X.ARTIKAL, X.SIFRAMAG, ?, ?, ?, '000000', '', 0, 222, ?, 'D', 0, X.NOVA, "
                       "CASE WHEN ROUND(X.QTY, 2) = 0 THEN 0 ELSE X.VAL / X.QTY END, ") +
           change + ", X.QTY, '', NEWID(), 0, 0, " + (average ? "0, " + change : change + ", 0") +
           ", '000000' FROM X";
}

}  // namespace

void NAPUNI_NIVROB() {
    using dh::goodsrow::VoucherKey;
    const VoucherKey v = VoucherKey::FromBuffer();
    const int64_t datum = static_cast<int32_t>(NALR.DATUM);
    const std::string basis = dh::rt::trim(dh::goodsrow::VRSTANIVELACIJE.get());
    const bool average = basis == "Prosečna cena";
    const bool last = basis == "Poslednja ulazna" || basis == "Poslednja izlazna";
    dh::ui::ProgressWindow progress("NAPUNI_NIVROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_NALOZIR, ACCESS_RMPROMET);
    open.MakeUsable();
    progress.Step(33, "Obrada u toku...");

    dh::db::Params params;
    std::string figures;
    const dh::db::Params stock{v.mag, datum, dh::rt::trim(dh::goodsrow::ODARTIKLA.get()),
                               dh::rt::trim(dh::goodsrow::DOARTIKLA.get())};
    if (average) {
        figures = std::string("WITH S AS (") + kStockLines +
                  "), P AS (SELECT S.ARTIKAL, SUM(S.DUGUJE) / SUM(S.ULAZ) AS NOVA FROM S WHERE S.ULAZ > 0 "
                  "GROUP BY S.ARTIKAL HAVING SUM(S.ULAZ) <> 0), "
                  "X AS (SELECT S.SIFRAMAG, S.ARTIKAL, P.NOVA, SUM(S.ULAZ - S.IZLAZ) AS QTY, "
                  "SUM(S.DUGUJE) - SUM(S.POTRAZUJE) AS VAL, SUM(S.ULAZ - S.IZLAZ) * P.NOVA AS CILJ "
                  "FROM S JOIN P ON P.ARTIKAL = S.ARTIKAL GROUP BY S.SIFRAMAG, S.ARTIKAL, P.NOVA) ";
        params = stock;
    } else {
        std::string price = "A.CENAVELIKO";
        if (last) {
            // The latest receipt (issue) line of each article: its price.
            price = "COALESCE(C.CENA, A.CENAVELIKO)";
            params = {v.mag, datum};
        }
        figures =
            std::string("WITH ") +
            (last ? std::string("C AS (SELECT L.ARTIKAL, L.CENA, ROW_NUMBER() OVER (PARTITION BY L.ARTIKAL "
                                "ORDER BY L.DATUM DESC) AS RN FROM RMPROMET L WHERE L.SIFRAMAG = ? AND L.DATUM <= ? "
                                "AND L.KOLICINA > 0 AND L.DUGPOT = '") +
                        (basis == "Poslednja ulazna" ? "D" : "P") + "'), "
                  : std::string()) +
            "P AS (SELECT A.ARTIKAL, " + price + " AS NOVA FROM ARTIKLI A " +
            (last ? "LEFT JOIN C ON C.ARTIKAL = A.ARTIKAL AND C.RN = 1 " : "") +
            "WHERE A.SIFRAMAG = ?), S AS (" + kStockLines +
            "), X AS (SELECT S.SIFRAMAG, S.ARTIKAL, P.NOVA, SUM(S.ULAZ - S.IZLAZ) AS QTY, "
            "ROUND(SUM(S.DUGUJE - S.POTRAZUJE), 2) AS VAL, SUM(S.ULAZ - S.IZLAZ) * ROUND(P.NOVA, 2) AS CILJ "
            "FROM S JOIN P ON P.ARTIKAL = S.ARTIKAL WHERE P.NOVA <> 0 GROUP BY S.SIFRAMAG, S.ARTIKAL, P.NOVA) ";
        params.push_back(v.mag);
        for (const auto& p : stock) params.push_back(p);
    }
    // Rounding noise of the doubles is no difference in value.
    const std::string insert =
        figures + kLineColumns + LineSelect(average) + (average ? "" : " WHERE ROUND(X.CILJ - X.VAL, 2) <> 0");
    for (const auto& p : dh::db::Params{v.kind, v.broj, datum,
                                        average ? std::string("Prosecna cena") : dh::rt::sub(NALR.OPIS.clipped(), 1, 15)})
        params.push_back(p);

    const dh::db::Params voucher{v.mag, v.kind, v.broj};
    dh::goodsrow::InTransaction({ACCESS_RMPROMET.get(), ACCESS_ARTIKLI.get()}, v.Document(),
                                [&](dh::db::Transaction& tx) {
                                    tx.Step(1, average ? "#PC" : "RMPROMET");
                                    dh::db::Execute(*ACCESS_RMPROMET, insert, params);
                                    if (!average) return;
                                    tx.Step(2, "#PCD");
                                    // The articles that needed no levelling.
                                    dh::db::Execute(*ACCESS_RMPROMET,
                                                    "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND "
                                                    "NALOG = ? AND ROUND(IZNOS, 2) = 0",
                                                    voucher);
                                    tx.Step(3, "#PCU");
                                    // The average prices become the wholesale prices.
                                    const std::string line =
                                        "FROM RMPROMET R WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ? "
                                        "AND R.ARTIKAL = ARTIKLI.ARTIKAL";
                                    dh::db::Execute(*ACCESS_ARTIKLI,
                                                    "UPDATE ARTIKLI SET CENAVELIKO = (SELECT MAX(R.CENA) " + line +
                                                        ") WHERE SIFRAMAG = ? AND EXISTS (SELECT 1 " + line + ")",
                                                    {v.mag, v.kind, v.broj, v.mag, v.mag, v.kind, v.broj});
                                });
    progress.Step(100, "Obrada u toku...");
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, NAPUNI_NIVROB);

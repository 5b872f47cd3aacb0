// NAPUNI_NIVROB: fills the price-levelling voucher in the NALOZIR buffer
// with one line per article of its warehouse (codes ODARTIKLA..DOARTIKLA,
// both ends included) whose booked stock value up to the voucher date
// differs from its value at the new price. The basis of the new price is
// VRSTANIVELACIJE: the wholesale price ("Po cenovniku"), the price of the
// latest receipt or issue up to the voucher date ("Poslednja ulazna",
// "Poslednja izlazna", falling back to the wholesale price) or the
// receipts' average price ("Prosečna cena"), whose lines carry the change
// on the credit side and whose prices become the articles' wholesale
// prices. Articles coded "%..." or named "...AVANS..." are left out. One
// set-based insert in one transaction; the header is not changed.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The new-price expression of a basis over the article row A; binds the
// voucher date once where it reads the stock lines.
std::string NewPrice(const std::string& basis, dh::db::Params& params, int64_t datum) {
    const std::string lines = "FROM RMPROMET L WHERE L.SIFRAMAG = A.SIFRAMAG AND L.ARTIKAL = A.ARTIKAL AND L.DATUM <= ? ";
    if (basis == "Poslednja ulazna" || basis == "Poslednja izlazna") {
        params.push_back(datum);
        const std::string side = basis == "Poslednja ulazna" ? "L.ULAZ > 0" : "L.IZLAZ > 0";
        return "COALESCE((SELECT L.CENA " + lines + "AND " + side +
               " ORDER BY L.DATUM DESC, L.RECNO DESC LIMIT 1), A.CENAVELIKO)";
    }
    if (basis == "Prosečna cena") {
        params.push_back(datum);
        return "COALESCE((SELECT SUM(L.DUGUJE) / NULLIF(SUM(L.ULAZ), 0) " + lines + "AND L.ULAZ > 0), A.CENAVELIKO)";
    }
    return "A.CENAVELIKO";
}

}  // namespace

void NAPUNI_NIVROB() {
    using dh::goodsrow::VoucherKey;
    const VoucherKey v = VoucherKey::FromBuffer();
    const int64_t datum = static_cast<int32_t>(NALR.DATUM);
    const std::string basis = dh::rt::trim(dh::goodsrow::VRSTANIVELACIJE.get());
    const bool average = basis == "Prosečna cena";
    dh::ui::ProgressWindow progress("NAPUNI_NIVROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    dh::db::OpenTables open(ACCESS_RMPROMET, ACCESS_ARTIKLI);
    open.MakeUsable();

    dh::db::Params params;
    const std::string price = NewPrice(basis, params, datum);
    for (const auto& p : dh::db::Params{v.mag, datum, dh::rt::trim(dh::goodsrow::ODARTIKLA.get()),
                                        dh::rt::trim(dh::goodsrow::DOARTIKLA.get()), v.mag})
        params.push_back(p);
    // S: the stock of each article up to the voucher date with its new price.
    const std::string stock =
        "SELECT A.ARTIKAL, S.QTY, S.VAL, " + price +
        " AS NOVA FROM (SELECT R.ARTIKAL, SUM(R.ULAZ - R.IZLAZ) AS QTY, SUM(R.DUGUJE - R.POTRAZUJE) AS VAL "
        "FROM RMPROMET R WHERE R.SIFRAMAG = ? AND R.DATUM <= ? AND R.ARTIKAL BETWEEN ? AND ? GROUP BY R.ARTIKAL) S "
        "JOIN ARTIKLI A ON A.SIFRAMAG = ? AND A.ARTIKAL = S.ARTIKAL "
        "WHERE SUBSTR(A.ARTIKAL, 1, 1) <> '%' AND CHARINDEX('AVANS', A.NAZIV) = 0";
    const std::string change = "ROUND(X.QTY * X.NOVA - X.VAL, 2)";
    const std::string insert =
        "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
        "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
        "SELECT 0, X.ARTIKAL, ?, ?, ?, ?, '000000', '', 0, 222, ?, 'D', 0, X.NOVA, "
        "COALESCE(X.VAL / NULLIF(X.QTY, 0), 0), " + change + ", X.QTY, '', NEWID(), 0, 0, " +
        (average ? "0, -" + change : change + ", 0") + ", '000000' FROM (" + stock + ") X WHERE " + change +
        " <> 0";
    dh::db::Params all{v.mag, v.kind, v.broj, datum, std::string(average ? "Prosecna cena" : "")};
    for (const auto& p : params) all.push_back(p);

    progress.Step(30, "Obrada u toku...");
    dh::goodsrow::InTransaction({ACCESS_RMPROMET.get(), ACCESS_ARTIKLI.get()}, v.Document(),
                                [&](dh::db::Transaction& tx) {
                                    tx.Step(1, "RMPROMET");
                                    dh::db::Execute(*ACCESS_RMPROMET, insert, all);
                                    if (!average) return;
                                    tx.Step(2, "ARTIKLI");
                                    // The average prices become the wholesale prices.
                                    const std::string line =
                                        "FROM RMPROMET R WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ? "
                                        "AND R.ARTIKAL = ARTIKLI.ARTIKAL";
                                    dh::db::Execute(*ACCESS_ARTIKLI,
                                                    "UPDATE ARTIKLI SET CENAVELIKO = (SELECT MAX(R.CENA) " + line +
                                                        ") WHERE SIFRAMAG = ? AND EXISTS (SELECT 1 " + line + ")",
                                                    {v.mag, v.kind, v.broj, v.mag, v.mag, v.kind, v.broj});
                                });
    progress.Step(100, "");
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, NAPUNI_NIVROB);

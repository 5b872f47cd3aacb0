// KNJIZIINVROB: posts the differences of the inventory-count voucher in the
// INROB buffer (W warehouse, N number, D count date).
//
// First the computed contra line (KONNAL, kind "I", mark 34) is rebuilt:
// the net value of the differences (counted less book value of every line
// whose quantities differ, to the hundredth) debited to the warehouse's
// stock account; no line differs, no computed line. Then the user completes
// the contra lines (KontirajInvROB).
//
// Everything else the posting writes is one transaction with a one-second
// lock wait: the voucher's inventory movements (RMPROMET kind "I", symbol
// 19, one per differing line, so that the book stock equals the count), the
// ledger voucher (NALOZI and GKPROMET, kind W, document "I" + N, one ledger
// line per contra line) and the voucher's state. A failure at any step rolls
// all of it back and names the voucher and the step. When the contra lines
// do not balance the voucher loses its movements, ledger lines and ledger
// header and returns to entered (0); balanced, it is posted (1). Each run
// replaces what the previous one wrote and keeps the user's contra lines.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using dh::goodsrow::VoucherKey;

// Today's day number (5 digits) and the clock (7): the start of the
// identifiers of the lines a run writes.
std::string Stamp() {
    return dh::rt::format(static_cast<long long>(dh::rt::today()), "@N05") +
           dh::rt::format(static_cast<long long>(dh::rt::clock()), "@N07");
}

// Rebuilds the computed contra line of the voucher; false after the message
// when the rebuild failed (nothing of it is kept then).
bool RebuildComputedLine(const VoucherKey& v) {
    auto& fm = *ACCESS_KONNAL;
    return dh::goodsrow::InTransaction({&fm}, v.Document(), [&](dh::db::Transaction& tx) {
        tx.Step(1, "KONNAL #C");
        dh::db::Execute(fm, "DELETE FROM KONNAL WHERE MAGACIN = ? AND VRSTAKNJIZ = 'I' AND BROJ = ? AND LASTUSER = 34",
                        {v.mag, v.broj});
        tx.Step(2, "KONNAL #D");
        dh::db::Execute(fm,
                        "INSERT INTO KONNAL (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, "
                        "POTRAZUJE, RECNO, TM, DUGEUR, POTEUR) "
                        "SELECT 34, ?, 'I', ?, M.SINTETIKA, M.ANALITIKA, 'VIŠAK MANJAK', "
                        "ROUND(SUM(S.VRED_P - S.VRED_S), 2), 0, ?, '000000', 0, 0 "
                        "FROM IRSTAV S JOIN MAGACINI M ON M.SIFRA = S.SIFRAMAG "
                        "WHERE S.SIFRAMAG = ? AND S.BROJ = ? AND S.KOL_S <> S.KOL_P GROUP BY M.SINTETIKA, M.ANALITIKA",
                        {v.mag, v.broj, Stamp() + "001", v.mag, v.broj});
    });
}

}  // namespace

void KNJIZIINVROB() {
    const VoucherKey v{INR.SIFRA.clipped(), "I", INR.BROJ.clipped()};
    const std::string opis = INR.OPIS.clipped();
    const int64_t datum = static_cast<int32_t>(INR.DATUM);
    const std::string document = "I" + v.broj;

    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_INROB, RELATE_KONNAL, ACCESS_NALOZI, ACCESS_NALOZIR,
                            ACCESS_RMPROMET, ACCESS_MAGACINI, ACCESS_IRSTAV);
    if (open.MakeUsable() != 0) return;

    dh::ui::ProgressWindow progress("KNJIZIINVROB", "KNJIŽENJE U TOKU...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0);
    if (!RebuildComputedLine(v)) {
        progress.Shut();
        return;
    }
    progress.Step(25);

    // The user's contra lines; the posting goes on when the list closes.
    dh::ui::CallProcedure(KontirajInvROB);

    progress.Step(50);
    double difference = 0;
    int proknj = 0;
    const bool done = dh::goodsrow::InTransaction(
        {ACCESS_RMPROMET.get(), ACCESS_GKPROMET.get(), ACCESS_NALOZI.get(), ACCESS_INROB.get()}, v.Document(),
        [&](dh::db::Transaction& tx) {
            auto& rmp = *ACCESS_RMPROMET;
            auto& gk = *ACCESS_GKPROMET;
            auto& nal = *ACCESS_NALOZI;
            const auto [debit, credit] = dh::goodsrow::ContraTotals(v);
            difference = dh::rt::roundPlaces(debit - credit, 2);
            tx.Step(1, "RMPROMET #A");
            dh::db::Execute(rmp, "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = 'I' AND NALOG = ?",
                            {v.mag, v.broj});
            if (difference == 0) {
                // One inventory movement per line whose quantities differ.
                tx.Step(2, "RMPROMET #B");
                dh::db::Execute(rmp,
                                "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, "
                                "SINTPOG, GRUPA, SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, "
                                "RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
                                "SELECT 0, S.ARTIKAL, S.SIFRAMAG, 'I', S.BROJ, ?, '', '', 0, 19, ?, 'D', "
                                "S.KOL_P - S.KOL_S, 0, 0, S.VRED_P - S.VRED_S, 0, '', NEWID(), S.KOL_P - S.KOL_S, 0, "
                                "S.VRED_P - S.VRED_S, 0, '000000' FROM IRSTAV S "
                                "WHERE S.SIFRAMAG = ? AND S.BROJ = ? AND S.KOL_S <> S.KOL_P",
                                {datum, opis, v.mag, v.broj});
            }
            tx.Step(3, "NALOZI");
            if (dh::db::SelectNumber(nal, "SELECT COUNT(*) FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?",
                                     {v.mag, document}) == 0)
                dh::db::Execute(nal,
                                "INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                                "VALUES (0, ?, ?, ?, ?, 0, 0, 0)",
                                {v.mag, document, datum, opis});
            tx.Step(4, difference == 0 ? "GKPROMET #H" : "GKPROMET #G");
            dh::db::Execute(gk, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            bool lines = false;
            if (difference == 0) {
                // One ledger line per contra line in key order, identified by
                // today, the clock and the line's running number.
                tx.Step(5, "GKPROMET");
                dh::db::Execute(gk,
                                "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, "
                                "SINTPOG, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                                "SELECT 0, SUBSTR(SINTETIKA, 1, 1), SINTETIKA, ANALITIKA, ?, ?, TM, '', ?, ?, 0, OPIS, "
                                "DUGUJE, POTRAZUJE, ? || SUBSTR(CAST(1000 + ROW_NUMBER() OVER "
                                "(ORDER BY SINTETIKA, ANALITIKA, RECNO) AS TEXT), 2, 3), 0, 0, 0 "
                                "FROM KONNAL WHERE MAGACIN = ? AND VRSTAKNJIZ = 'I' AND BROJ = ?",
                                {v.mag, document, datum, static_cast<int64_t>(dh::rt::month(static_cast<int32_t>(datum))),
                                 Stamp(), v.mag, v.broj});
                lines = dh::db::SelectNumber(gk, "SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
                                             {v.mag, document}) > 0;
            }
            tx.Step(6, "NALOZI");
            if (lines)
                dh::db::Execute(nal,
                                "UPDATE NALOZI SET "
                                "DUGUJE = (SELECT SUM(G.DUGUJE) FROM GKPROMET G WHERE G.VRSTA = ? AND G.DOKUMENT = ?), "
                                "POTRAZUJE = (SELECT SUM(G.POTRAZUJE) FROM GKPROMET G WHERE G.VRSTA = ? "
                                "AND G.DOKUMENT = ?), DATUM = ?, OPIS = ? WHERE VRSTA = ? AND DOKUMENT = ?",
                                {v.mag, document, v.mag, document, datum, opis, v.mag, document});
            else
                dh::db::Execute(nal, "DELETE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            proknj = difference == 0 ? 1 : 0;
            tx.Step(7, "INROB");
            dh::db::Execute(*ACCESS_INROB, "UPDATE INROB SET PROKNJ = ? WHERE SIFRA = ? AND BROJ = ?",
                            {static_cast<int64_t>(proknj), v.mag, v.broj});
            progress.Step(90);
        });
    progress.Shut();
    if (!done) return;
    INR.PROKNJ = proknj;
    if (difference != 0) dh::ui::Refuse("Nalog nije zatvoren! " + dh::goodsrow::PlainNumber(difference));
}

DH_EXPORT_PROCEDURE(goodsrow, KNJIZIINVROB);

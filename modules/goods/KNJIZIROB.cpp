// KNJIZIROB: posts the goods or price-levelling voucher in the NALOZIR
// buffer to the general ledger.
//
// First the voucher's generated contra lines (KONNAL, mark 33) are rebuilt
// from its stock lines: one per warehouse stock account and cost centre,
// with the debit and credit sums of the lines. A transfer's counterpart
// lines in the destination warehouse ("#" and the first four characters of
// the number) are counted with it on the destination warehouse's account;
// when both warehouses share an account the two sides meet on one line. The
// rebuild is all or nothing. Then the user checks and completes the contra
// lines (KontirajROB).
//
// Everything the posting writes to the ledger (the ledger voucher header,
// the removal of the earlier ledger lines, one ledger line per contra line,
// the header's totals) and the voucher's state is one transaction with a
// one-second lock wait: a failure at any step rolls all of it back and names
// the voucher and the step. A voucher whose contra lines do not balance
// loses its earlier ledger lines and its ledger header and returns to state
// 0; a balanced one is locked (state 2), or posted (1) by a restricted user.
#include <cmath>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using dh::goodsrow::VoucherKey;

// Rebuilds the generated contra lines of the voucher; false after the
// message when the rebuild failed (nothing of it is kept then).
bool RebuildContraLines(const VoucherKey& v, int destination) {
    auto& fm = *ACCESS_KONNAL;
    return dh::goodsrow::InTransaction({&fm}, v.Document(), [&](dh::db::Transaction& tx) {
        tx.Step(1, "KONNAL");
        dh::db::Execute(fm, "DELETE FROM KONNAL WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ? AND LASTUSER = 33",
                        {v.mag, v.kind, v.broj});
        tx.Step(2, "KONNAL");
        // The voucher's own lines, and for a transfer the counterpart lines
        // of the destination warehouse, each on its warehouse's account.
        std::string lines =
            "SELECT R.SIFRAMAG AS MAG, R.TM AS TM, R.DUGUJE AS DUGUJE, R.POTRAZUJE AS POTRAZUJE FROM RMPROMET R "
            "WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ?";
        dh::db::Params params = {v.mag, v.kind, v.broj, v.mag, v.kind, v.broj};
        if (destination != 0) {
            lines += " UNION ALL SELECT R.SIFRAMAG, R.TM, R.DUGUJE, R.POTRAZUJE FROM RMPROMET R "
                     "WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ?";
            params.insert(params.end(), {dh::goodsrow::WarehouseCode(destination), v.kind, v.CounterpartNumber()});
        }
        dh::db::Execute(fm,
                        "INSERT INTO KONNAL (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, "
                        "POTRAZUJE, RECNO, TM, DUGEUR, POTEUR) "
                        "SELECT 33, ?, ?, ?, M.SINTETIKA, M.ANALITIKA, '*** UNETO ***', SUM(L.DUGUJE), "
                        "SUM(L.POTRAZUJE), 'RECNO', L.TM, 0, 0 FROM (" +
                            lines +
                            ") L JOIN MAGACINI M ON M.SIFRA = L.MAG "
                            "GROUP BY M.SINTETIKA, M.ANALITIKA, L.TM",
                        params);
    });
}

}  // namespace

void KNJIZIROB() {
    const VoucherKey v = VoucherKey::FromBuffer();
    const std::string opis = NALR.OPIS.clipped();
    const int32_t datum = NALR.DATUM;
    const int destination = NALR.LASTUSER;

    dh::db::OpenTables open(RELATE_GKPROMET, ACCESS_KONNAL, ACCESS_MAGACINI, ACCESS_NALOZI, ACCESS_NALOZIR,
                            ACCESS_RMPROMET);
    if (open.MakeUsable() != 0) return;

    dh::ui::ProgressWindow progress("KNJIZIROB", "KNJIŽENJE U TOKU...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Priprema ...");
    if (!RebuildContraLines(v, destination)) return;
    progress.Step(25, "Priprema ...");

    // The user's contra lines; the posting goes on whatever is done there.
    dh::ui::CallProcedure(KontirajROB);

    progress.Step(50, "Transakcija u toku ...");
    const std::string document = v.kind + v.broj;
    double difference = 0;
    int proknj = 0;
    const bool done = dh::goodsrow::InTransaction(
        {ACCESS_NALOZIR.get(), ACCESS_GKPROMET.get(), ACCESS_NALOZI.get()}, v.Document(), [&](dh::db::Transaction& tx) {
            auto& gk = *ACCESS_GKPROMET;
            auto& nal = *ACCESS_NALOZI;
            tx.Step(1, "NALOZI");
            if (dh::db::SelectNumber(nal, "SELECT COUNT(*) FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?",
                                     {v.mag, document}) == 0)
                dh::db::Execute(nal,
                                "INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                                "VALUES (0, ?, ?, ?, ?, 0, 0, 0)",
                                {v.mag, document, static_cast<int64_t>(datum), dh::rt::sub(opis, 1, 25)});
            const auto [debit, credit] = dh::goodsrow::ContraTotals(v);
            difference = dh::rt::roundPlaces(debit - credit, 2);
            tx.Step(2, "GKPROMET");
            dh::db::Execute(gk, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            if (difference == 0) {
                tx.Step(3, "GKPROMET");
                // One ledger line per contra line in key order, identified by
                // today, the clock and the line's running number.
                const std::string stamp = dh::rt::format(static_cast<long long>(dh::rt::today()), "@N05") +
                                          dh::rt::format(static_cast<long long>(dh::rt::clock()), "@N07");
                dh::db::Execute(gk,
                                "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, "
                                "SINTPOG, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                                "SELECT 0, SUBSTR(SINTETIKA, 1, 1), SINTETIKA, ANALITIKA, ?, ?, TM, '', ?, ?, 0, "
                                "CASE WHEN LASTUSER = 33 THEN ? ELSE OPIS END, DUGUJE, POTRAZUJE, "
                                "? || SUBSTR(CAST(1000 + ROW_NUMBER() OVER (ORDER BY SINTETIKA, ANALITIKA, TM) AS TEXT), "
                                "2, 3), DUGEUR, POTEUR, 0 FROM KONNAL WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                                {v.mag, document, static_cast<int64_t>(datum), static_cast<int64_t>(dh::rt::month(datum)),
                                 dh::rt::sub(opis, 1, 20), stamp, v.mag, v.kind, v.broj});
                tx.Step(4, "NALOZI");
                if (dh::db::SelectNumber(gk, "SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
                                         {v.mag, document}) > 0) {
                    dh::db::Execute(nal,
                                    "UPDATE NALOZI SET "
                                    "DUGUJE = (SELECT SUM(G.DUGUJE) FROM GKPROMET G WHERE G.VRSTA = ? AND G.DOKUMENT = ?), "
                                    "POTRAZUJE = (SELECT SUM(G.POTRAZUJE) FROM GKPROMET G WHERE G.VRSTA = ? "
                                    "AND G.DOKUMENT = ?), DATUM = ?, OPIS = ? WHERE VRSTA = ? AND DOKUMENT = ?",
                                    {v.mag, document, v.mag, document, static_cast<int64_t>(datum),
                                     dh::rt::sub(opis, 1, 25), v.mag, document});
                    // A restricted user's posting stays open for correction;
                    // any other is locked at once.
                    proknj = GLO_LIMIT.get() != 0 ? 1 : 2;
                } else {
                    dh::db::Execute(nal, "DELETE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
                }
            } else {
                tx.Step(3, "NALOZI");
                dh::db::Execute(nal, "DELETE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", {v.mag, document});
            }
            tx.Step(5, "NALOZIR");
            dh::db::Execute(*ACCESS_NALOZIR, "UPDATE NALOZIR SET PROKNJ = ? WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                            {static_cast<int64_t>(proknj), v.mag, v.kind, v.broj});
            progress.Step(90, "COMMIT");
        });
    progress.Shut();
    if (!done) return;
    NALR.PROKNJ = proknj;
    if (difference != 0) dh::ui::Refuse("Nalog nije zatvoren! " + dh::goodsrow::PlainNumber(difference));
}

DH_EXPORT_PROCEDURE(goodsrow, KNJIZIROB);

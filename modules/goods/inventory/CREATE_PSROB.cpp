// CREATE_PSROB: the year opening of stock from the previous business year's
// journal. See year_opening.h. Per warehouse and article of the previous
// year (one warehouse when MAGACIN names one) the quantity and value, each
// rounded to two decimals, become one opening line dated 1 January at their
// average price; only positive quantities are carried unless ZBIRNA asks for
// negative ones and values without quantity too. Articles coded "%..." or
// named "...AVANS..." are never carried.
//
// One transaction: the lines of an earlier run (the same four marks, in the
// same scope) are replaced, so a second run does not double the opening, and
// every warehouse with opening lines gets its header "K" "/PS" when it has
// none. A failing statement leaves nothing written; a missing previous year
// says so. Lines entered by hand under "/PS" are never touched.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/year_opening.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

const char* kOwnLines = "VRSTAKNJIZ = 'K' AND NALOG = '/PS' AND SIMBOL = 99 AND LASTUSER = 33";

// The opening lines from the previous year's journal `prev`; P holds per
// warehouse and article the rounded quantity Q and value V.
std::string OpeningInsert(const std::string& prev, int32_t datum, bool one, bool minus) {
    return "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
           "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
           "SELECT 33, P.ARTIKAL, P.SIFRAMAG, 'K', '/PS', " +
           std::to_string(datum) +
           ", '000000', '0000', 0, 99, 'Pocetno stanje', 'D', P.Q, CASE WHEN P.Q <> 0 THEN P.V / P.Q ELSE 0 END, 0, "
           "P.V, 0, '00000', NEWID(), P.Q, 0, P.V, 0, '000000' "
           "FROM (SELECT ARTIKAL, SIFRAMAG, ROUND(SUM(ULAZ - IZLAZ), 2) AS Q, ROUND(SUM(DUGUJE - POTRAZUJE), 2) AS V "
           "FROM " + prev + (one ? " WHERE SIFRAMAG = ?" : "") +
           " GROUP BY ARTIKAL, SIFRAMAG) P WHERE (P.Q <> 0 OR P.V <> 0)" + (minus ? "" : " AND P.Q > 0") +
           " AND SUBSTR(P.ARTIKAL, 1, 1) <> '%' AND NOT EXISTS (SELECT 1 FROM ARTIKLI A WHERE A.SIFRAMAG = P.SIFRAMAG "
           "AND A.ARTIKAL = P.ARTIKAL AND CHARINDEX('AVANS', A.NAZIV) <> 0)";
}

// The header "K" "/PS" of every warehouse with opening lines that has none.
std::string HeaderInsert(int32_t datum) {
    return "INSERT INTO NALOZIR (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL, TIPNEVEL, "
           "PROKNJ) SELECT DISTINCT 0, R.SIFRAMAG, 'K', '/PS', " +
           std::to_string(datum) +
           ", ?, 0, 0, 0, '', 0 FROM RMPROMET R WHERE R.SIMBOL = 99 AND R.LASTUSER = 33 AND NOT EXISTS "
           "(SELECT 1 FROM NALOZIR N WHERE N.MAGACIN = R.SIFRAMAG AND N.VRSTAKNJIZ = 'K' AND N.BROJ = '/PS')";
}

}  // namespace

void CREATE_PSROB() {
    dh::ui::ProgressWindow progress("CREATE_PSROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    int done = 0;
    auto advance = [&](std::string_view stage) { progress.Step(100 * ++done / 5, stage); };
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(RELATE_NALOZIR, ACCESS_RMPROMET, ACCESS_ARTIKLI);
    if (open.MakeUsable() != 0) return progress.Shut();

    const std::string mag = dh::rt::trim(dh::goodsrow::MAGACIN.get());
    const bool one = !mag.empty() && mag != "000";
    const bool minus = dh::goodsrow::ZBIRNA.get() != 0;
    const int32_t datum = dh::rt::date(1, 1, static_cast<int>(RAD_GOD));
    // Named before the transaction begins (the embedded engine attaches the
    // previous year's file then).
    const std::string prev = dh::db::PreviousYearTable(*ACCESS_RMPROMET, "RMPROMET");
    dh::db::Params scope;
    if (one) scope.push_back(mag);

    dh::db::Transaction tx(1000, ACCESS_RMPROMET, ACCESS_NALOZIR);
    if (!tx) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    try {
        auto& rmp = *ACCESS_RMPROMET;
        advance("Prenos u toku...");
        tx.Step(1);
        dh::db::Execute(rmp, std::string("DELETE FROM RMPROMET WHERE ") + kOwnLines + (one ? " AND SIFRAMAG = ?" : ""),
                        scope);
        advance("Prenos u toku...");
        tx.Step(2);
        dh::db::Execute(rmp, OpeningInsert(prev, datum, one, minus), scope);
        advance("Prenos u toku...");
        tx.Step(3);
        dh::db::Execute(*ACCESS_NALOZIR, HeaderInsert(datum), {std::string("Početno stanje")});
        advance("Prenos u toku...");
    } catch (const dh::db::DbError& e) {
        std::string failure;
        if (tx.CurrentStep() == 2 && e.isMissingTable()) {
            std::string name = prev;
            std::erase(name, '"');
            failure = tx.Fail("Nema podataka prethodne godine: ne postoji " + name, e.message);
        } else {
            failure = tx.Fail(e);
        }
        progress.Shut();
        return dh::ui::Refuse(failure);
    }
    if (!tx.Commit()) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    advance("Prenos u toku...");
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, CREATE_PSROB);

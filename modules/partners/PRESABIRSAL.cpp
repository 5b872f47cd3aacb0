// PRESABIRSAL: rebuilds every running total of the partner sub-ledger from
// the entries themselves: the debit and credit totals of every voucher
// (NALOZIS), the totals per partner account (SKMATIC) and the foreign-
// currency totals per currency and partner account (DSMATIC, from DSKPROM).
// A hand-made voucher whose entries exist without a header gets its header
// back. The three rewritten tables are locked for the run in that order,
// each with a 2-second wait, in at most 5 attempts; the rebuild is one
// transaction, so it lands whole or not at all.
#include <optional>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

constexpr int kLockWaitMs = 2000;
constexpr int kLockAttempts = 5;

// Entries whose account sorts before account "000", partner "00000" are
// left out, as a read of the entries in key order from there leaves them.
constexpr const char* kCounted =
    "(S.SINTETIKA > '000' OR (S.SINTETIKA = '000' AND S.ANALITIKA >= '00000'))";

// The file manager of a table of the sub-ledger that another part of the
// data library defines (the foreign-currency tables); nullptr when the data
// library has none.
dh::db::FileManager* Registered(const char* label) {
    const dh::db::TableEntry* e = dh::db::findTable(label);
    return e ? e->access().operator->() : nullptr;
}

}  // namespace

void PRESABIRSAL() {
    dh::ui::ProgressWindow progress("PRESABIRSAL", "PRESABIR U TOKU...");
    dh::partnerbook::Library().Use(progress);

    dh::db::OpenTables open(RELATE_SKMATIC, RELATE_NALOZIS, ACCESS_SKPROMET);
    dh::db::FileManager* dsmatic = Registered("DSMATIC");
    dh::db::FileManager* dskprom = Registered("DSKPROM");
    std::optional<dh::db::OpenTables> currency;
    if (dsmatic && dskprom) {
        currency.emplace(dh::db::findTable("DSKPROM")->relate(), dh::db::findTable("DSMATIC")->relate());
        if (currency->MakeUsable() != 0) return;
    }
    if (open.MakeUsable() != 0) return;

    std::vector<dh::db::FileManager*> locked = {ACCESS_NALOZIS.get(), ACCESS_SKMATIC.get()};
    if (dsmatic) locked.push_back(dsmatic);
    std::optional<dh::db::Transaction> tx;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        tx.emplace(locked, kLockWaitMs, "PRESABIRSAL");
        if (*tx) break;
        tx.reset();
    }
    if (!tx) {
        dh::ui::Refuse("Tabele su zauzete, pokusaj ponovo!");
        return;
    }
    progress.Open();
    auto& nls = *ACCESS_NALOZIS;
    auto& skm = *ACCESS_SKMATIC;
    try {
        tx->Step(1, "NALOZIS");
        dh::db::Execute(nls, "UPDATE NALOZIS SET DUGUJE = 0, POTRAZUJE = 0");
        progress.Step(10);
        // A hand-made voucher with entries and no header gets one, with the
        // date and text of its first entry in key order.
        tx->Step(2, "NALOZIS");
        dh::db::Execute(nls,
                        std::string("INSERT INTO NALOZIS (LASTUSER, BROJ, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL, PROKNJ) "
                                    "SELECT 0, NALOG, DATUM, OPIS, 0, 0, 0, 0 FROM ("
                                    "SELECT S.NALOG, S.DATUM, S.OPIS, ROW_NUMBER() OVER (PARTITION BY S.NALOG "
                                    "ORDER BY S.SINTETIKA, S.ANALITIKA, S.DATUM, S.DUGPOT, S.RECNO) AS N "
                                    "FROM SKPROMET S WHERE ") +
                            kCounted +
                            " AND CHARINDEX(SUBSTR(S.NALOG, 1, 1), 'FUTPIZ') = 0 "
                            "AND NOT EXISTS (SELECT 1 FROM NALOZIS V WHERE V.BROJ = S.NALOG)) F WHERE N = 1");
        progress.Step(30);
        tx->Step(3, "NALOZIS");
        const std::string side =
            std::string("FROM SKPROMET S WHERE S.NALOG = NALOZIS.BROJ AND ") + kCounted + " AND ";
        dh::db::Execute(nls, "UPDATE NALOZIS SET "
                             "DUGUJE = COALESCE((SELECT SUM(S.IZNOS) " + side + "S.DUGPOT = 'D'), 0), "
                             "POTRAZUJE = COALESCE((SELECT SUM(S.IZNOS) " + side +
                                 "COALESCE(S.DUGPOT, '') <> 'D'), 0) "
                             "WHERE CHARINDEX(SUBSTR(BROJ, 1, 1), 'FUTPIZ') = 0");
        progress.Step(50);
        tx->Step(4, "SKMATIC");
        dh::db::Execute(skm, "DELETE FROM SKMATIC");
        dh::db::Execute(skm, std::string("INSERT INTO SKMATIC (LASTUSER, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) "
                                         "SELECT 0, S.SINTETIKA, S.ANALITIKA, "
                                         "SUM(CASE WHEN S.DUGPOT = 'D' THEN S.IZNOS ELSE 0 END), "
                                         "SUM(CASE WHEN S.DUGPOT = 'D' THEN 0 ELSE S.IZNOS END) "
                                         "FROM SKPROMET S WHERE ") +
                                 kCounted + " GROUP BY S.SINTETIKA, S.ANALITIKA");
        progress.Step(75);
        if (dsmatic && dskprom) {
            tx->Step(5, "DSMATIC");
            dh::db::Execute(*dsmatic, "DELETE FROM DSMATIC");
            dh::db::Execute(*dsmatic,
                            "INSERT INTO DSMATIC (OZNAKA, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) "
                            "SELECT OZNAKA, SINTETIKA, ANALITIKA, SUM(DUGUJE), SUM(POTRAZUJE) FROM DSKPROM "
                            "GROUP BY OZNAKA, SINTETIKA, ANALITIKA");
        }
        progress.Step(100);
    } catch (const dh::db::DbError& e) {
        progress.Shut();
        dh::ui::Refuse(tx->Fail(e));
        return;
    }
    progress.Shut();
    if (!tx->Commit()) dh::ui::Refuse(tx->Failure());
}

DH_EXPORT_PROCEDURE(partnerbook, PRESABIRSAL);

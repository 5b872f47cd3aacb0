// CREATE_PSFIN: the opening balances of the ledger, taken from the previous
// business year's database. Per synthetic account, analytic account and cost
// centre of the previous year's postings outside classes 5 and 6, the net
// balance rounded to two decimals becomes one opening posting of the voucher
// "FIN" "/PS" dated 1 January (debit when positive, credit when negative; in
// dinars and in euro separately; symbol 99, LASTUSER 101). Analytic and
// synthetic accounts the current chart lacks are copied from the previous
// year's chart, and the voucher header "FIN" "/PS" is written.
//
// Everything runs in one transaction: the run's earlier opening postings
// (LASTUSER 101) are replaced, and a failing statement (a missing previous
// year's database or table among them) leaves nothing written. The previous
// year's database is only read.
#include <chrono>
#include <cstdio>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

const char* kOpis = "Početno stanje";
// Deletes the rows of earlier runs: symbol 99, document "/PS...", LASTUSER 101.
const char* kDeleteOwnRows =
    "DELETE FROM GKPROMET WHERE SIMBOL = 99 AND SUBSTR(DOKUMENT, 1, 3) = '/PS' AND LASTUSER = 101";

// Writes the voucher header "FIN" "/PS": added when missing, then dated 1
// January with the opening description and zero totals. Returns the file
// manager's error code (0 on success).
int writeHeader(int32_t datum) {
    NAL.clear();
    NAL.VRSTA = "FIN";
    NAL.DOKUMENT = "/PS";
    const bool found = ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) == 0;
    if (!found) {
        NAL.clear();
        NAL.VRSTA = "FIN";
        NAL.DOKUMENT = "/PS";
    }
    NAL.DATUM = datum;
    NAL.OPIS = kOpis;
    NAL.DUGUJE = 0;
    NAL.POTRAZUJE = 0;
    return found ? ACCESS_NALOZI->TryUpdate() : ACCESS_NALOZI->TryInsert();
}

}  // namespace

void CREATE_PSFIN() {
    dh::ui::ProgressWindow progress("CREATE_PSFIN", "Executing query...");
    dh::ledgerline::Library().Use(progress);
    progress.Open();
    int done = 0;
    auto advance = [&](std::string_view stage) { progress.Step(100 * ++done / 7, stage); };
    advance("Open Files...");
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_NALOZI, RELATE_ANALITIK, RELATE_SINTETIK);
    open.MakeUsable();

    // The previous year's tables are named before the transaction begins
    // (the embedded engine attaches the previous year's file then).
    const std::string prevGk = dh::db::PreviousYearTable(*ACCESS_GKPROMET, "GKPROMET");
    const std::string prevAna = dh::db::PreviousYearTable(*ACCESS_GKPROMET, "ANALITIK");
    const std::string prevSin = dh::db::PreviousYearTable(*ACCESS_GKPROMET, "SINTETIK");
    const int32_t datum = dh::rt::date(1, 1, static_cast<int>(RAD_GOD));

    dh::db::Transaction tx(1000, ACCESS_GKPROMET, ACCESS_NALOZI);
    if (!tx) {
        progress.Shut();
        dh::ui::Refuse(tx.Failure());
        return;
    }
    try {
        auto& gk = *ACCESS_GKPROMET;
        tx.Step(1);
        dh::db::Execute(gk, kDeleteOwnRows);
        advance("Prenos u toku...");
        // One opening posting per account and cost centre, its net balance
        // rounded to two decimals on one side, in dinars and in euro.
        tx.Step(2);
        dh::db::Execute(
            gk,
            "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
            "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
            "SELECT 101, SUBSTR(S.SINTETIKA, 1, 1), S.SINTETIKA, S.ANALITIKA, 'FIN', '/PS', S.TM, '', " +
                std::to_string(datum) +
                ", 1, 99, ?, "
                "CASE WHEN S.D < 0 THEN 0 ELSE S.D END, CASE WHEN S.D < 0 THEN 0 - S.D ELSE 0 END, NEWID(), "
                "CASE WHEN S.E < 0 THEN 0 ELSE S.E END, CASE WHEN S.E < 0 THEN 0 - S.E ELSE 0 END, 0 "
                "FROM (SELECT SINTETIKA, ANALITIKA, TM, "
                "ROUND(SUM(DUGUJE), 2) - ROUND(SUM(POTRAZUJE), 2) AS D, "
                "ROUND(SUM(DUGEUR), 2) - ROUND(SUM(POTEUR), 2) AS E "
                "FROM " + prevGk + " WHERE KLASA NOT IN ('5', '6') GROUP BY SINTETIKA, ANALITIKA, TM) AS S "
                "WHERE S.D <> 0 OR S.E <> 0",
            {std::string(kOpis)});
        advance("Prenos u toku...");
        advance("Prenos u toku...");
        advance("Prenos u toku...");
        // The accounts the new chart lacks, with every column.
        tx.Step(5);
        dh::db::Execute(gk,
                        "INSERT INTO ANALITIK (LASTUSER, SINTETIKA, ANALITIKA, NAZIV, AOP_BS, AOP_BU, AOP_OR, "
                        "AOP_TG, AOP_IPK, RB_PK1, AOP) "
                        "SELECT P.LASTUSER, P.SINTETIKA, P.ANALITIKA, P.NAZIV, P.AOP_BS, P.AOP_BU, P.AOP_OR, "
                        "P.AOP_TG, P.AOP_IPK, P.RB_PK1, P.AOP FROM " +
                            prevAna +
                            " AS P WHERE NOT EXISTS (SELECT 1 FROM ANALITIK AS C "
                            "WHERE C.SINTETIKA = P.SINTETIKA AND C.ANALITIKA = P.ANALITIKA)");
        advance("Prenos u toku...");
        tx.Step(6);
        dh::db::Execute(gk,
                        "INSERT INTO SINTETIK (LASTUSER, SINTETIKA, NAZIV, MODEL) "
                        "SELECT P.LASTUSER, P.SINTETIKA, P.NAZIV, P.MODEL FROM " +
                            prevSin +
                            " AS P WHERE NOT EXISTS (SELECT 1 FROM SINTETIK AS C WHERE C.SINTETIKA = P.SINTETIKA)");
        advance("Prenos u toku...");
        // The voucher header lands with the postings.
        tx.Step(7, "NALOZI");
        if (writeHeader(datum) != 0) {
            const std::string text = tx.Fail(ACCESS_NALOZI->LastError());
            progress.Shut();
            dh::ui::Refuse(text);
            return;
        }
        if (!tx.Commit()) {
            progress.Shut();
            dh::ui::Refuse(tx.Failure());
            return;
        }
    } catch (const dh::db::DbError& e) {
        const std::string text = tx.Fail(e);
        progress.Shut();
        dh::ui::Refuse(text);
        return;
    }
    progress.Shut();
}

DH_EXPORT_PROCEDURE(ledgerline, CREATE_PSFIN);

// PROKNJIZISAL: posts the hand-made sub-ledger voucher in the NALOZIS buffer
// to the general ledger. One control line per sub-ledger account of the
// voucher (its debit and credit sums, on the ledger account SKKONTA gives)
// is rebuilt, the user completes the contra lines in Kontiraj, and when
// control and contra lines balance they become the voucher's ledger lines of
// kind "SAL" under a ledger voucher header of the same kind and number.
//
// The control lines are rebuilt in one transaction of their own before the
// user sees them. Everything the posting writes to the ledger (the header,
// the removal of the earlier lines, the new lines, the header's totals) and
// the voucher's state and totals are one transaction with a 1-second lock
// wait: a failure at any step rolls all of it back and names the voucher
// and the step. A voucher that does not balance loses its earlier ledger
// lines and returns to state 0.
#include <exception>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// Rebuilds the voucher's control lines (KONTROL 1) from its entries; the
// lines entered by hand stay. All or nothing; false after the message.
bool RebuildControlLines(const std::string& broj, const std::string& opis) {
    auto& fm = *ACCESS_KONSAL;
    dh::db::Transaction tx({&fm}, 1000, "SAL " + broj);
    if (!tx) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    try {
        tx.Step(1, "KONSAL");
        dh::db::Execute(fm, "DELETE FROM KONSAL WHERE BROJ = ? AND KONTROL = 1", {broj});
        tx.Step(2, "KONSAL");
        dh::db::Execute(fm,
                        "INSERT INTO KONSAL (LASTUSER, KONTROL, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, "
                        "RECNO, TM, DUGEUR, POTEUR) "
                        "SELECT 0, 1, ?, SINTETIKA, '00000', ?, SUM(DUGUJE), SUM(POTRAZUJE), NEWID(), '000000', "
                        "SUM(DUGEUR), SUM(POTEUR) FROM SKPROMET WHERE NALOG = ? GROUP BY NALOG, SINTETIKA",
                        {broj, opis, broj});
        tx.Step(3, "KONSAL");
        // Every line whose sub-ledger account has a ledger account; the
        // others keep the sub-ledger account and "00000".
        dh::db::Execute(fm,
                        "UPDATE KONSAL SET "
                        "SINTETIKA = (SELECT K.SINTETIKA FROM SKKONTA K WHERE K.SKSINT = KONSAL.SINTETIKA), "
                        "ANALITIKA = (SELECT K.ANALITIKA FROM SKKONTA K WHERE K.SKSINT = KONSAL.SINTETIKA) "
                        "WHERE BROJ = ? AND KONTROL = 1 "
                        "AND EXISTS (SELECT 1 FROM SKKONTA K WHERE K.SKSINT = KONSAL.SINTETIKA)",
                        {broj});
    } catch (const dh::db::DbError& e) {
        dh::ui::Refuse(tx.Fail(e));
        return false;
    }
    if (!tx.Commit()) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    return true;
}

// The sums of the voucher's lines: control lines only, or every line.
std::pair<double, double> LineSums(const std::string& broj, bool controlOnly) {
    auto& fm = *ACCESS_KONSAL;
    const std::string where = controlOnly ? " AND KONTROL <> 0" : "";
    const double d = dh::db::SelectNumber(fm, "SELECT SUM(DUGUJE) FROM KONSAL WHERE BROJ = ?" + where, {broj});
    const double p = dh::db::SelectNumber(fm, "SELECT SUM(POTRAZUJE) FROM KONSAL WHERE BROJ = ?" + where, {broj});
    return {d, p};
}

}  // namespace

void PROKNJIZISAL() {
    const std::string broj = dh::rt::clip(NLS.BROJ.text());
    const std::string opis = dh::rt::clip(NLS.OPIS.text());
    const int32_t datum = NLS.DATUM;
    GLO_NALOG = dh::partnerbook::LogKey(broj);

    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_KONSAL, RELATE_NALOZIS, RELATE_SKKONTA, RELATE_YLOG,
                            ACCESS_NALOZI, ACCESS_SKPROMET);
    if (open.MakeUsable() != 0) return;

    double controlDebit = 0, controlCredit = 0;
    {
        dh::ui::ProgressWindow progress("PROKNJIZISAL", "Executing query...");
        dh::partnerbook::Library().Use(progress);
        progress.Open();
        progress.Step(0, "Obrada u toku...");
        if (!RebuildControlLines(broj, dh::rt::sub(opis, 1, 15))) return;
        progress.Step(67, "Obrada u toku...");
        try {
            std::tie(controlDebit, controlCredit) = LineSums(broj, true);
        } catch (const dh::db::DbError& e) {
            dh::ui::Refuse(e.what());
            return;
        }
        progress.Step(100, "Obrada u toku...");
        progress.Shut();
    }

    // The user's contra lines; the posting goes on whatever is done there.
    dh::ui::CallProcedure(Kontiraj);

    dh::db::Transaction tx({ACCESS_NALOZI.get(), ACCESS_NALOZIS.get(), ACCESS_GKPROMET.get()}, 1000, "SAL " + broj);
    if (!tx) {
        dh::ui::Refuse(tx.Failure());
        return;
    }
    bool balanced = false;
    try {
        auto& gk = *ACCESS_GKPROMET;
        tx.Step(1, "NALOZI");
        if (dh::db::SelectNumber(*ACCESS_NALOZI, "SELECT COUNT(*) FROM NALOZI WHERE VRSTA = 'SAL' AND DOKUMENT = ?",
                                 {broj}) == 0)
            dh::db::Execute(*ACCESS_NALOZI,
                            "INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                            "VALUES (0, 'SAL', ?, ?, ?, 0, 0, 0)",
                            {broj, static_cast<int64_t>(datum), dh::rt::sub(opis, 1, 25)});
        const auto [debit, credit] = LineSums(broj, false);
        balanced = dh::rt::roundPlaces(debit - credit, 2) == 0;
        tx.Step(2, "GKPROMET");
        dh::db::Execute(gk, "DELETE FROM GKPROMET WHERE VRSTA = 'SAL' AND DOKUMENT = ?", {broj});
        int proknj = 0;
        if (balanced) {
            tx.Step(3, "GKPROMET");
            // One ledger line per voucher line in key order, numbered from 1,
            // every one on the voucher's date.
            const std::string day = std::to_string(datum);
            const std::string month = std::to_string(dh::rt::month(datum));
            dh::db::Execute(gk,
                            "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, "
                            "DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                            "SELECT 0, SUBSTR(SINTETIKA, 1, 1), SINTETIKA, ANALITIKA, 'SAL', ?, TM, '', " +
                                day + ", " + month +
                                ", 0, OPIS, DUGUJE, POTRAZUJE, "
                                "'SAL' || ? || SUBSTR(CAST(10000000 + ROW_NUMBER() OVER (ORDER BY RECNO) AS TEXT), 2, 7), "
                                "DUGEUR, POTEUR, 0 FROM KONSAL WHERE BROJ = ?",
                            {broj, broj, broj});
            tx.Step(4, "NALOZI");
            if (dh::db::SelectNumber(gk, "SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = 'SAL' AND DOKUMENT = ?",
                                     {broj}) > 0)
                dh::db::Execute(*ACCESS_NALOZI,
                                "UPDATE NALOZI SET "
                                "DUGUJE = (SELECT SUM(G.DUGUJE) FROM GKPROMET G WHERE G.VRSTA = 'SAL' AND G.DOKUMENT = ?), "
                                "POTRAZUJE = (SELECT SUM(G.POTRAZUJE) FROM GKPROMET G WHERE G.VRSTA = 'SAL' "
                                "AND G.DOKUMENT = ?), DATUM = ?, OPIS = ? WHERE VRSTA = 'SAL' AND DOKUMENT = ?",
                                {broj, broj, static_cast<int64_t>(datum), dh::rt::sub(opis, 1, 25), broj});
            else
                dh::db::Execute(*ACCESS_NALOZI, "DELETE FROM NALOZI WHERE VRSTA = 'SAL' AND DOKUMENT = ?", {broj});
            // A restricted user's posting stays open for correction; any
            // other is locked at once.
            proknj = GLO_LIMIT.get() != 0 ? 1 : 2;
        }
        tx.Step(5, "NALOZIS");
        dh::db::Execute(*ACCESS_NALOZIS, "UPDATE NALOZIS SET PROKNJ = ?, DUGUJE = ?, POTRAZUJE = ? WHERE BROJ = ?",
                        {static_cast<int64_t>(proknj), controlDebit, controlCredit, broj});
        if (!tx.Commit()) {
            dh::ui::Refuse(tx.Failure());
            return;
        }
        NLS.PROKNJ = proknj;
        NLS.DUGUJE = controlDebit;
        NLS.POTRAZUJE = controlCredit;
    } catch (const dh::db::DbError& e) {
        dh::ui::Refuse(tx.Fail(e));
        return;
    }
    dh::datalib::WriteYLOG(dh::partnerbook::LogKey(broj), dh::datalib::YlogPosting);
    if (!balanced) dh::ui::Refuse("Nalog nije proknjizen zato sto nije u ravnotezi!");
}

DH_EXPORT_PROCEDURE(partnerbook, PROKNJIZISAL);

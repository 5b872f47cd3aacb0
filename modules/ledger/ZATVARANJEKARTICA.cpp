// ZATVARANJEKARTICA: the year-end closing of the ledger cards. For every
// analytic account with postings it writes one closing row into ZATVKART
// whose debit is minus the account's total debit and whose credit is minus
// its total credit (all cost centres, symbols and dates summed, dated
// DODATUMA), after deleting every closing posting "FIN" "ZAT999" from the
// ledger. Last it writes the closing rows as a file into the next year's
// folder ("..\..\" + year + "\FIN\ZATVKART.DAT").
//
// The run is one transaction over the four locked tables and the closing
// table: emptying the closing table, deleting the closing postings and
// building the rows are set-based statements that land together or not at
// all. The locks are tried up to 15 times with a wait of one second each.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

constexpr int kLockAttempts = 15;
constexpr int kLockWaitMs = 1000;

// A closing amount as written into the copy: two decimals, point, no grouping.
std::string amount(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v + 0.0);
    return buf;
}

// Writes the closing rows, one line per account in key order, fields in the
// table's order separated by ";", into the next year's folder: two folders
// up from the working folder when that is a year's folder of a company
// (<company>\<year>\FIN), else, as from the host's own working folder, the
// year's folder under the base folder (<base>/<year>/FIN). False when the
// file cannot be written.
bool copyToNextYear(int32_t closingDate) {
    const std::string nextYear = std::to_string(dh::rt::year(closingDate) + 1);
    std::filesystem::path path;
    try {
        path = dh::rt::mapPath("..\\..\\" + nextYear + "\\FIN\\ZATVKART.DAT");
    } catch (const dh::rt::PathError&) {
        path = dh::rt::baseDir() / nextYear / "FIN" / "ZATVKART.DAT";
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    ZAT.clear();
    if (ACCESS_ZATVKART->Set(ZAT.PO_KONTU, false) != 0) return false;
    while (ACCESS_ZATVKART->TryNext() == 0) {
        using dh::rt::clip;
        out << static_cast<int>(ZAT.LASTUSER) << ';' << clip(ZAT.KLASA.text()) << ';' << clip(ZAT.SINTETIKA.text())
            << ';' << clip(ZAT.ANALITIKA.text()) << ';' << clip(ZAT.VRSTA.text()) << ';'
            << clip(ZAT.DOKUMENT.text()) << ';' << clip(ZAT.TM.text()) << ';' << clip(ZAT.SINTPOG.text()) << ';'
            << static_cast<int32_t>(ZAT.DATUM) << ';' << static_cast<int>(ZAT.MESEC) << ';'
            << static_cast<int>(ZAT.SIMBOL) << ';' << clip(ZAT.OPIS.text()) << ';' << amount(ZAT.DUGUJE) << ';'
            << amount(ZAT.POTRAZUJE) << ';' << clip(ZAT.RECNO.text()) << "\r\n";
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

void ZATVARANJEKARTICA() {
    dh::ui::ProgressWindow progress("ZATVARANJEKARTICA", "ZATVARANJE KARTICA U TOKU...");
    dh::ledgerline::Library().Use(progress);
    progress.Open();
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KLASE, RELATE_ZATVKART, RELATE_GKPROMET, RELATE_SINTETIK,
                            RELATE_TRMESTA);
    open.MakeUsable();
    progress.Step(5, "Zaključavanje...");

    // The four tables locked in this order, and the closing table written,
    // in one transaction; a failed attempt releases what it took.
    std::optional<dh::db::Transaction> tx;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        tx.emplace(std::vector<dh::db::FileManager*>{ACCESS_ANALITIK.get(), ACCESS_SINTETIK.get(), ACCESS_KLASE.get(),
                                                     ACCESS_GKPROMET.get(), ACCESS_ZATVKART.get()},
                   kLockWaitMs, "FIN ZAT999");
        if (*tx) break;
    }
    if (!*tx) {
        progress.Shut();
        dh::ui::Refuse("Nemogu zakljucati datoteke, pokusaj ponovo.");
        return;
    }

    const int32_t datum = static_cast<int32_t>(DODATUMA);
    try {
        // The closing table anew, empty.
        tx->Step(1, "ZATVKART");
        try {
            dh::db::Execute(*ACCESS_ZATVKART, "DELETE FROM ZATVKART");
        } catch (const dh::db::DbError&) {
            tx->Rollback();
            progress.Shut();
            dh::ui::Refuse("Nemogu kreirati datoteku, pokusaj ponovo.");
            return;
        }
        progress.Step(20, "Brisanje zatvaranja...");
        // The closing postings of earlier runs leave the ledger first, so
        // that they do not reduce the sums.
        tx->Step(2, "GKPROMET");
        dh::db::Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = 'FIN' AND DOKUMENT = 'ZAT999'");
        progress.Step(40, "Zatvaranje kartica...");
        // One closing row per analytic account: minus the sums of every
        // posting, whatever its kind, date, symbol or cost centre.
        tx->Step(3, "ZATVKART");
        dh::db::Execute(*ACCESS_ZATVKART,
                        "INSERT INTO ZATVKART (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, "
                        "DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO) "
                        "SELECT 0, SUBSTR(SINTETIKA, 1, 1), SINTETIKA, ANALITIKA, 'FIN', 'ZAT999', '000000', '', " +
                            std::to_string(datum) + ", " + std::to_string(dh::rt::month(datum)) +
                            ", 66, '**ZATVARANJE**', 0 - SUM(DUGUJE), 0 - SUM(POTRAZUJE), '' "
                            "FROM GKPROMET GROUP BY SINTETIKA, ANALITIKA");
        progress.Step(90, "Zatvaranje kartica...");
        if (!tx->Commit()) {
            progress.Shut();
            dh::ui::Refuse(tx->Failure());
            return;
        }
    } catch (const dh::db::DbError& e) {
        const std::string text = tx->Fail(e);
        progress.Shut();
        dh::ui::Refuse(text);
        return;
    }
    if (!copyToNextYear(datum))
        dh::ui::Refuse("Nisam uspeo iskopirati ZATVKART.* u sledecu godinu. Uradite to sami!");
    progress.Step(100);
    dh::ui::Sound();
    progress.Shut();
}

DH_EXPORT_PROCEDURE(ledgerline, ZATVARANJEKARTICA);

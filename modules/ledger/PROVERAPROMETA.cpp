// PROVERAPROMETA: the ledger integrity check and rebuild. Under exclusive use
// of KNALOG and NALOZI it recomputes every voucher's totals from its lines
// rounded to 0.01, adds placeholder accounts and vouchers that lines refer to
// but that are missing, rebuilds the control totals by account class in
// KNALOG, and rewrites every line's account codes with leading zeros.
//
// Exclusive use is the tables' exclusive open: it fails at once while any
// other user has the table open, and keeps every other user from opening it
// until the run closes it. The run itself, the emptying of KNALOG included,
// is one transaction: it commits whole or, on an error, rolls back whole
// (KNALOG keeps its rows) and names the voucher and line it stopped at.
#include <stdexcept>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

const char* kMissing = "Nije ga bilo OTVORI GA!";
// Open mode of the run's two tables: read and write, nobody else at all.
constexpr int kExclusive = 0x12;

}  // namespace

void PROVERAPROMETA() {
    using dh::ledgerline::PadCode;
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KNALOG, RELATE_GKPROMET, RELATE_SINTETIK, RELATE_NALOZI);
    // The tables the statements of the run read are opened physically at
    // once (created when missing).
    dh::db::OpenTables statements(ACCESS_ANALITIK, ACCESS_GKPROMET, ACCESS_SINTETIK);
    statements.MakeUsable();
    // Exclusive use of KNALOG, once, without waiting.
    dh::db::OpenFile knalog(ACCESS_KNALOG, kExclusive);
    if (!knalog) {
        dh::ui::Refuse("Pokusaj ponovo! " + std::to_string(knalog.Error().code));
        return;
    }
    // Exclusive use of NALOZI as well; nothing is changed when it fails.
    dh::db::OpenFile nalozi(ACCESS_NALOZI, kExclusive);
    if (!nalozi) {
        dh::ui::Refuse("Samo Vi mozete trenutno koristiti program!");
        return;
    }
    // One transaction, rolled back whole unless the run reaches the end. It
    // locks the two tables held exclusively; the lines and accounts are
    // written on the same connection, so inside it, but are not held.
    dh::db::Transaction tx(1000, ACCESS_NALOZI, ACCESS_KNALOG);
    if (!tx) {
        dh::ui::Refuse(tx.Failure());
        return;
    }
    std::string line;  // the voucher and line being rebuilt, for the error message
    try {
        if (ACCESS_KNALOG->Empty() != 0) throw std::runtime_error(ACCESS_KNALOG->LastError().driverMessage);
        std::string poruka;
        dh::ui::ProgressWindow progress("PROVERAPROMETA", "PROVERA U TOKU ...");
        int porukaId = progress.AddString(dh::ui::Binding::of(poruka, "PORUKA"), "@s20");
        (void)porukaId;
        dh::ledgerline::Library().Use(progress);
        progress.Open();
        // First pass: every voucher starts from zero.
        dh::db::Execute(*ACCESS_NALOZI, "UPDATE NALOZI SET DUGUJE = 0, POTRAZUJE = 0");
        progress.Step(5);
        // Second pass, line by line.
        const int64_t total = ACCESS_GKPROMET->Records();
        std::vector<dh::db::RowId> ids;
        ACCESS_GKPROMET->SetStorageOrder();
        while (ACCESS_GKPROMET->TryNext() == 0) ids.push_back(ACCESS_GKPROMET->Position());
        int64_t done = 0;
        for (const auto& id : ids) {
            ++done;
            progress.Step(5 + static_cast<int>(95 * done / (total > 0 ? total : 1)), poruka);
            if (ACCESS_GKPROMET->Reget(id) != 0) continue;
            line = "nalog " + dh::rt::clip(GKP.VRSTA.text()) + " " + dh::rt::clip(GKP.DOKUMENT.text()) + ", stavka " +
                   dh::rt::clip(GKP.RECNO.text()) + " (konto " + dh::rt::clip(GKP.SINTETIKA.text()) + "/" +
                   dh::rt::clip(GKP.ANALITIKA.text()) + "): ";
            // The codes as they will stand after the rewrite (with leading
            // zeros), so that placeholders and line agree.
            const std::string sint = PadCode(GKP.SINTETIKA.text(), 3);
            const std::string anal = PadCode(GKP.ANALITIKA.text(), 5);
            // The synthetic account first: the analytic one must find it.
            SIN.SINTETIKA = sint;
            if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
                SIN.clear();
                SIN.SINTETIKA = sint;
                SIN.NAZIV = kMissing;
                ACCESS_SINTETIK->TryInsert();
                poruka = sint;
            }
            ANA.SINTETIKA = sint;
            ANA.ANALITIKA = anal;
            if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) {
                ANA.clear();
                ANA.SINTETIKA = sint;
                ANA.ANALITIKA = anal;
                ANA.NAZIV = kMissing;
                ACCESS_ANALITIK->TryInsert();
                poruka = sint + anal;
            }
            NAL.VRSTA = GKP.VRSTA;
            NAL.DOKUMENT = GKP.DOKUMENT;
            if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) {
                NAL.clear();
                NAL.VRSTA = GKP.VRSTA;
                NAL.DOKUMENT = GKP.DOKUMENT;
                NAL.DATUM = static_cast<int32_t>(GKP.DATUM);
                NAL.OPIS = "Proveri ga, nije ga bilo";
                ACCESS_NALOZI->TryInsert();
                poruka = dh::rt::clip(GKP.VRSTA.text()) + dh::rt::clip(GKP.DOKUMENT.text());
            }
            NAL.DUGUJE = NAL.DUGUJE + dh::rt::roundPlaces(GKP.DUGUJE, 2);
            NAL.POTRAZUJE = NAL.POTRAZUJE + dh::rt::roundPlaces(GKP.POTRAZUJE, 2);
            ACCESS_NALOZI->TryUpdate();
            KNA.VRSTA = GKP.VRSTA;
            KNA.DOKUMENT = GKP.DOKUMENT;
            if (ACCESS_KNALOG->TryFetch(KNA.PO_DOKUM) != 0) {
                KNA.clear();
                KNA.VRSTA = GKP.VRSTA;
                KNA.DOKUMENT = GKP.DOKUMENT;
                KNA.DATUM = static_cast<int32_t>(GKP.DATUM);
                KNA.OPIS = "Proveri knjizenje!";
                ACCESS_KNALOG->TryInsert();
            }
            const std::string klasa = dh::rt::clip(GKP.KLASA.text());
            if (klasa.size() == 1 && klasa[0] >= '0' && klasa[0] <= '4')
                KNA.DUGUJE = KNA.DUGUJE + (GKP.DUGUJE - GKP.POTRAZUJE);
            else if (klasa == "5" || klasa == "6")
                KNA.POTRAZUJE = KNA.POTRAZUJE + (GKP.POTRAZUJE - GKP.DUGUJE);
            ACCESS_KNALOG->TryUpdate();
            // Written by statement: the rewrite changes only the two codes
            // and must not stop at the table's checks of other fields.
            dh::db::Execute(*ACCESS_GKPROMET,
                            "UPDATE GKPROMET SET SINTETIKA = ?, ANALITIKA = ? WHERE VRSTA = ? AND DOKUMENT = ? "
                            "AND RECNO = ? AND SINTETIKA = ? AND ANALITIKA = ? AND DATUM = ?",
                            {sint, anal, GKP.VRSTA.toSql(), GKP.DOKUMENT.toSql(), GKP.RECNO.toSql(),
                             GKP.SINTETIKA.toSql(), GKP.ANALITIKA.toSql(), GKP.DATUM.toSql()});
        }
        line.clear();
        progress.Shut();
        if (!tx.Commit()) dh::ui::Refuse(tx.Failure());
    } catch (const std::exception& e) {
        dh::ui::Refuse(tx.Fail(line + e.what()));
    }
}

DH_EXPORT_PROCEDURE(ledgerline, PROVERAPROMETA);

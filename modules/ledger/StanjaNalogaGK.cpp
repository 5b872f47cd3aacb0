// StanjaNalogaGK: the totals of every voucher computed afresh from its
// posting lines into a work table of the user, optionally only the
// unbalanced ones, with grand totals; the line view and the print of the
// highlighted voucher.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;

class StanjaList : public Browse {
public:
    StanjaList() : Browse("StanjaNalogaGK", "STANJA NALOGA GLAVNE KNJIGE", NALF) {
        AddTab({"&1) DOKUMENT", &NALF.PO_DOKUM, false, LocatorKind::Step, &NALF.VRSTA, "@s3"});
        AddColumn("VRSTA", NALF.VRSTA, "@s3");
        AddColumn("DOKUMENT", NALF.DOKUMENT, "@s6");
        AddColumn("DATUM", NALF.DATUM, "@d5", 'C');
        AddColumn("OPIS", NALF.OPIS, "@s25");
        AddColumn("DUGUJE", NALF.DUGUJE, "@n-17.2", 'R');
        AddColumn("POTRAZUJE", NALF.POTRAZUJE, "@n-17.2", 'R');
        AddColumn("SALDO", NALF.SALDO, "@n-17.2", 'R');
        AddTotal(NALF.SALDO, UKSAL);
        AddTotal(NALF.POTRAZUJE, UKPOT);
        AddTotal(NALF.DUGUJE, UKDUG);
        AddString(Binding::of(UKSAL, "UKSAL"), "@n-17.2");
        AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
        AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
        onlyOpen_ = AddCheck("SAMO NEZATVORENI", Binding::of(samo_, "SAMO"));
        AddAction("&ISPIS", 0, [this] { RunFor(IspisNaloga); });
        AddAction("STAVKE &NALOGA", 0, [this] { RunFor(StavkeNaloga); });
        UseListFormats("ledgerline");
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control == onlyOpen_) {
            View().setSqlFilter(samo_ ? "ABS(A.SALDO) >= 0.01" : "");
            ResetList();
            return;
        }
        Browse::TakeEvent(e);
    }

private:
    // The voucher header of the highlighted row is fetched first; a voucher
    // without a header runs the procedure all the same.
    void RunFor(void (*proc)()) {
        NAL.VRSTA = NALF.VRSTA;
        NAL.DOKUMENT = NALF.DOKUMENT;
        ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM);
        CallProcedure(proc);
        RefreshList();
        Select(ListId());
    }
    double UKSAL = 0, UKPOT = 0, UKDUG = 0;
    int samo_ = 0;
    int onlyOpen_ = 0;
};

void Step(const std::string& tag, const std::string& sql) {
    auto& fm = *ACCESS_NALFINSTANJE;
    if (fm.Sql(sql) != 0) {
        const auto& e = fm.LastError();
        Refuse(std::to_string(e.code) + " " + tag + " " + e.driverCode + "#" + e.driverMessage);
    }
}

// Fills the work table: one row per voucher with its totals from the lines,
// its balance and the header's description.
void Fill(ProgressWindow& progress) {
    progress.Step(17, "Obrada u toku...");
    const std::string t = dh::db::sqlTableName(STANJA_DAT.get());
    Step("#A", "INSERT INTO " + t +
                   " (VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, SALDO, DUGEUR, POTEUR, SALDOEUR) "
                   "SELECT VRSTA, DOKUMENT, MAX(DATUM), '', COALESCE(SUM(DUGUJE), 0), COALESCE(SUM(POTRAZUJE), 0), "
                   "0, COALESCE(SUM(DUGEUR), 0), COALESCE(SUM(POTEUR), 0), 0 FROM GKPROMET GROUP BY VRSTA, DOKUMENT");
    progress.Step(50, "Obrada u toku...");
    Step("#B", "UPDATE " + t + " SET SALDO = DUGUJE - POTRAZUJE, SALDOEUR = DUGEUR - POTEUR");
    progress.Step(67, "Obrada u toku...");
    Step("#C", "UPDATE " + t + " SET OPIS = COALESCE((SELECT N.OPIS FROM NALOZI N WHERE N.VRSTA = " + t +
                   ".VRSTA AND N.DOKUMENT = " + t + ".DOKUMENT), '')");
    progress.Step(100, "Obrada u toku...");
    progress.Shut();
}

}  // namespace

void StanjaNalogaGK() {
    ProgressWindow progress("StanjaNalogaGK", "Executing query...");
    dh::ledgerline::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    STANJA_DAT = dh::datalib::WorkTableName("nalgk");
    ACCESS_NALFINSTANJE->TryCreateTable();
    {
        // The statements read the lines and the headers: the tables are
        // made usable (created when missing) first.
        dh::db::OpenTables open(RELATE_NALFINSTANJE, RELATE_NALOZI, RELATE_GKPROMET);
        open.MakeUsable();
        Fill(progress);
        StanjaList w;
        dh::ledgerline::Library().Run(w);
    }
    ACCESS_NALFINSTANJE->RemoveTable();
}

DH_EXPORT_PROCEDURE(ledgerline, StanjaNalogaGK);

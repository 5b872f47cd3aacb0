// DnevnikEUR: the journal in euro: the postings of the working period that
// carry a euro amount (stored with the posting; nothing is converted), with
// their dinar and euro amounts and the four totals of the rows the list
// admits. It asks the period first (OdrediPeriod) and does not open unless
// that answers 1. "&ISPIS" prints the same rows (IspisDnevnikaFINEUR),
// handing over the query in force.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

using namespace dh::ui;

class EuroJournalList : public Browse {
public:
    EuroJournalList() : Browse("DnevnikEUR", "DNEVNIK KNJIŽENJA - EUR", GKP) {
        Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
        dh::ledgerline::SelectEuroJournal(View());
        AddTab({"&1) Datum", &GKP.PO_DATUMU, false, LocatorKind::Incremental, &GKP.DATUM, "@d5"});
        AddColumn("DATUM", GKP.DATUM, "@d5");
        AddColumn("SINT.", GKP.SINTETIKA, "@N03");
        AddColumn("ANALITIKA", GKP.ANALITIKA, "@N05");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddColumn("V.N.", GKP.VRSTA, "@s3");
        AddColumn("NALOG", GKP.DOKUMENT, "@s6");
        AddColumn("TM", GKP.TM, "@N06", 'C');
        AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", GKP.OPIS, "@s15");
        AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
        AddColumn("DUGUJE (EUR)", GKP.DUGEUR, "@n-17.2", 'R');
        AddColumn("POTRAZUJE (EUR)", GKP.POTEUR, "@n-17.2", 'R');
        AddTotal(GKP.DUGUJE, UKDUG_);
        AddTotal(GKP.POTRAZUJE, UKPOT_);
        AddTotal(GKP.DUGEUR, UKDUGEUR_);
        AddTotal(GKP.POTEUR, UKPOTEUR_);
        AddString(Binding::of(UKDUG_, "UKDUG"), "@n-17.2");
        AddString(Binding::of(UKPOT_, "UKPOT"), "@n-17.2");
        AddString(Binding::of(UKDUGEUR_, "UKDUGEUR"), "@n-17.2");
        AddString(Binding::of(UKPOTEUR_, "UKPOTEUR"), "@n-17.2");
        AddAction("&ISPIS", 0, [this] { Call(IspisDnevnikaFINEUR, NoRequest, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("ledgerline");
        SetHelp("Dnevnik.htm");
    }

private:
    double UKDUG_ = 0, UKPOT_ = 0, UKDUGEUR_ = 0, UKPOTEUR_ = 0;
    QueryList query_{"Dnevnik",
                     {{"SINTETIKA", "GKP:SINTETIKA", "@N03"},
                      {"ANALITIKA", "GKP:ANALITIKA", "@N05"},
                      {"NALOG", "GKP:DOKUMENT", "@s6"},
                      {"OPIS", "UPPER(GKP:OPIS)", "@s20"}},
                     &dh::ledgerline::Library().Ini()};
};

}  // namespace

namespace dh::ledgerline {

void SelectEuroJournal(dh::db::View& view) {
    view.setFilter("(GKP:DUGEUR<>0 OR GKP:POTEUR<>0) and gkp:datum>=OdDatuma and gkp:datum<=DoDatuma");
    view.setOrder(GKP.PO_DATUMU);
}

}  // namespace dh::ledgerline

void DnevnikEUR() {
    if (!dh::ledgerline::AskWorkingPeriod()) return;
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK);
    EuroJournalList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, DnevnikEUR);

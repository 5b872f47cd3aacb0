// Kartica: the card of the analytic account in the ANALITIK buffer: its
// postings of the working period (ODDATUMA to DODATUMA as they stand when
// the window opens) in date order. "&ISPIS" prints the card (IspisKartice)
// with the account in the ANALITIK and GKPROMET buffers and the query in
// force handed over in QUERYRESULT.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

using namespace dh::ui;

class CardList : public Browse {
public:
    CardList() : Browse("Kartica", "KARTICA", GKP) {
        View().addRange(GKP.SINTETIKA, ANA.SINTETIKA.toSql());
        View().addRange(GKP.ANALITIKA, ANA.ANALITIKA.toSql());
        View().addRange(GKP.DATUM, static_cast<int64_t>(ODDATUMA.get()), static_cast<int64_t>(DODATUMA.get()));
        AddTab({"&1) Datum", &GKP.PO_ANALITICI, false, LocatorKind::None, nullptr, ""});
        AddColumn("DATUM", GKP.DATUM, "@d5");
        AddColumn("V.N.", GKP.VRSTA, "@s3");
        AddColumn("NALOG", GKP.DOKUMENT, "@s6");
        AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
        AddColumn("TM", GKP.TM, "@N06", 'C');
        AddColumn("OPIS", GKP.OPIS, "@s15");
        AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
        AddString(Binding::of(ANA.SINTETIKA), "@N03");
        AddString(Binding::of(ANA.ANALITIKA), "@N05");
        AddString(Binding::of(ANA.NAZIV), "@s50");
        AddTotal(GKP.DUGUJE, debit_);
        AddTotal(GKP.POTRAZUJE, credit_);
        AddString(Binding::of(debit_, "UKDUG"), "@n-17.2");
        AddString(Binding::of(credit_, "UKPOT"), "@n-17.2");
        AddAction("&ISPIS", 0, [this] { Print(); }, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("ledgerline");
        SetHelp("Kartica.htm");
    }

private:
    // The print selects the postings by the account in the GKPROMET buffer,
    // which holds a posting of the card, or only the account when the card
    // is empty.
    void Print() {
        if (Empty()) {
            GKP.clear();
            GKP.SINTETIKA = ANA.SINTETIKA.text();
            GKP.ANALITIKA = ANA.ANALITIKA.text();
        }
        Call(IspisKartice, NoRequest, true);
    }
    double debit_ = 0, credit_ = 0;
    QueryList query_{"Kartica",
                     {{"OPIS", "UPPER(GKP:OPIS)", "@s20"}, {"NALOG", "GKP:DOKUMENT", "@s6"}, {"DATUM", "GKP:DATUM", "@d5"}}};
};

}  // namespace

void Kartica() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK);
    CardList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, Kartica);

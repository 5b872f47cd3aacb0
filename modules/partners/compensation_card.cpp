// The compensation proposal's partner card. See compensation_card.h.
#include "modules/partners/compensation_card.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/period_dialog.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"

namespace dh::partnerbook {

namespace {

using namespace dh::ui;

class CompensationCard : public Browse {
public:
    CompensationCard(dh::rt::FixedTextGlobal& account, bool sortable)
        : Browse(sortable ? "Kartica1" : "Kartica2", "KARTICA", SKP), account_(account), sortable_(sortable) {
        AddTab({"&1) Konto", &SKP.PO_KONTU_GR, false, LocatorKind::Incremental, &SKP.DATUM, "@d5"});
        Limit();
        C(AddString(Binding{[this] { return dh::rt::clip(account_.get()); }, {}, false, account_.name()}, "@n03"))
            .label = "Konto:";
        C(AddString(Binding::of(KOM.ANALITIKA), "@n05")).label = "Komitent:";
        AddString(Binding::of(NAZ.NAZIV1), "@s30");
        AddString(Binding::of(NAZ.ADRESA), "@s30");
        AddString(Binding::of(NAZ.SEDISTE), "@s30");
        from_ = AddEntry("Od", DayBinding(ODDATUMA, "ODDATUMA"), "@d5");
        fromCal_ = AddButton(dh::ledgerline::LookupCaption("Od:"));
        to_ = AddEntry("Do", DayBinding(DODATUMA, "DODATUMA"), "@d5");
        toCal_ = AddButton(dh::ledgerline::LookupCaption("Do:"));
        AddColumn("DATUM", SKP.DATUM, "@d5");
        AddColumn("VALUTA", SKP.VALUTA, "@d5b");
        AddColumn("NALOG", SKP.NALOG, "@s6");
        AddColumn("", SKP.VRSTAVEZE, "@s1");
        AddColumn("VEZA", SKP.VEZA, "@s9");
        AddColumn("SY", SKP.SIMBOL, "@n02");
        AddColumn("OPIS", SKP.OPIS, "@s15");
        AddColumn("DUGUJE", SKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", SKP.POTRAZUJE, "@n-17.2B", 'R');
        AddTotal(SKP.DUGUJE, UKDUG);
        AddTotal(SKP.POTRAZUJE, UKPOT);
        AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
        AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
        C(AddString(Binding::of(TRSTANJE, "TRSTANJE"), "@n-17.2")).label = "Saldo:";
        // The print reads the card's account and partner from the buffer.
        AddAction(
            "&ISPIS", 0,
            [this] {
                SKP.SINTETIKA = account_.get();
                SKP.ANALITIKA = KOM.ANALITIKA;
                Call(Named("IspisKarticeSAL"), NoRequest, true);
            },
            false, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("partnerbook");
    }
    void TakeTotals() override { TRSTANJE = UKDUG - UKPOT; }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::HeaderClick && !sortable_) return;
        if (e.kind == EventKind::Accepted && (e.control == from_ || e.control == to_ || e.control == fromCal_ ||
                                              e.control == toCal_)) {
            if (e.control == fromCal_ || e.control == toCal_) {
                dh::datalib::LongGlobal& g = e.control == fromCal_ ? ODDATUMA : DODATUMA;
                const auto d = DateDialog(g.get());
                if (!d) return;
                g = *d;
            }
            Limit();
            ResetList();
            Select(ListId());
            return;
        }
        Browse::TakeEvent(e);
    }

private:
    // The account from its variable, the partner of the proposal row, the
    // period on the server's side.
    void Limit() {
        View().clearRange();
        View().addRange(SKP.SINTETIKA, dh::db::SqlValue(dh::rt::clip(account_.get())));
        View().addRange(SKP.ANALITIKA, KOM.ANALITIKA);
        View().setSqlFilter(PeriodSql("A."));
    }
    dh::rt::FixedTextGlobal& account_;
    bool sortable_;
    int from_ = 0, fromCal_ = 0, to_ = 0, toCal_ = 0;
    double UKDUG = 0, UKPOT = 0, TRSTANJE = 0;
    QueryList query_{"VidiKarticu",
                     {{"NALOG", "UPPER(SKP:NALOG)", "@s6"},
                      {"VRSTA VEZE", "UPPER(SKP:VRSTAVEZE)", "@s1"},
                      {"VEZA", "UPPER(SKP:VEZA)", "@n09"},
                      {"DATUM", "SKP:DATUM", "@d5"},
                      {"VALUTA", "SKP:VALUTA", "@d5"},
                      {"SIMBOL", "SKP:SIMBOL", "@n02"},
                      {"OPIS", "UPPER(SKP:OPIS)", "@s15"},
                      {"D/P", "UPPER(SKP:DUGPOT)", "@s1"},
                      {"IZNOS", "SKP:IZNOS", "@n-17.2"}},
                     &Library().Ini()};
};

}  // namespace

void RunCompensationCard(dh::rt::FixedTextGlobal& account, bool sortable) {
    dh::db::OpenTables open(RELATE_SKPROMET, RELATE_NAZIVI);
    NAZ.ANALITIKA = KOM.ANALITIKA;
    if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) {
        // A partner missing from the register: the heading shows no name.
        NAZ.clear();
        NAZ.ANALITIKA = KOM.ANALITIKA;
    }
    CompensationCard w(account, sortable);
    Library().Run(w);
}

}  // namespace dh::partnerbook

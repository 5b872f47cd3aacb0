// NalogKto: the lines of the voucher in the KNALOG buffer with their account
// names, the line count and the voucher's totals; "&View" shows one line
// read-only.
#include <tuple>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

// The list's own read-only view of one line: the list's columns, nothing
// can be changed, OK closes. No form is attached to the list.
class LineView : public WindowManager {
public:
    LineView() : WindowManager("NalogKtoView", "View Record") {
        SetHelp("BrowseGKPROMETByGKP:PO_DOKUM.htm");
        for (auto [prompt, binding, picture] : {std::tuple{"SINTETIKA:", Binding::of(GKP.SINTETIKA), "@N03"},
                                                std::tuple{"ANALITIKA:", Binding::of(GKP.ANALITIKA), "@N05"},
                                                std::tuple{"NAZIV KONTA:", Binding::of(ANA.NAZIV), "@s50"},
                                                std::tuple{"NALOG:", Binding::of(GKP.DOKUMENT), "@s6"},
                                                std::tuple{"DATUM:", Binding::of(GKP.DATUM), "@d5"},
                                                std::tuple{"TM:", Binding::of(GKP.TM), "@N06"},
                                                std::tuple{"SY:", Binding::of(GKP.SIMBOL), "@n02"},
                                                std::tuple{"OPIS:", Binding::of(GKP.OPIS), "@s15"},
                                                std::tuple{"DUGUJE:", Binding::of(GKP.DUGUJE), "@n-17.2B"},
                                                std::tuple{"POTRAZUJE:", Binding::of(GKP.POTRAZUJE), "@n-17.2B"}})
            SetReadOnly(AddEntry(prompt, binding, picture));
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
    }
    void TakeAccepted(int control) override {
        if (control == ok_) Close(RequestCompleted);
    }

private:
    int ok_ = 0;
};

class NalogKtoList : public Browse {
public:
    NalogKtoList() : Browse("NalogKto", "STAVKA NALOGA", GKP) {
        SetHelp("BrowseGKPROMETByGKP:PO_DOKUM.htm");
        Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
        AddRange(GKP.VRSTA, KNA.VRSTA);
        AddRange(GKP.DOKUMENT, KNA.DOKUMENT);
        AddTab({"&1) Nalog", &GKP.PO_DOKUM, false, LocatorKind::Incremental, &GKP.DATUM, "@d5"});
        AddColumn("", GKP.SINTETIKA, "@N03", 'L', "KONTO");
        AddColumn("", GKP.ANALITIKA, "@N05", 'L', "KONTO");
        AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50");
        AddColumn("NALOG", GKP.DOKUMENT, "@s6");
        AddColumn("TM", GKP.TM, "@N06", 'C');
        AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", GKP.OPIS, "@s15");
        AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
        AddString(Binding::of(KNA.VRSTA), "@s3");
        AddString(Binding::of(KNA.DOKUMENT), "@s6");
        AddString(Binding::of(KNA.DATUM), "@d5");
        AddString(Binding::of(KNA.OPIS), "@s25");
        AddTotal(GKP.DUGUJE, debit_);
        AddTotal(GKP.POTRAZUJE, credit_);
        AddCount(UKSTAVKI);
        AddPrompt("Br. stavki:");
        AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n6");
        AddPrompt("Saldo naloga:");
        AddString(Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2");
        AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2");
        AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2");
        UseListFormats("ledgerline");
    }
    // "&View" shows the highlighted line in the list's own read-only view.
    int Init() override {
        const int rc = Browse::Init();
        if (rc == 0) Unhide(ViewButton);
        return rc;
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control == ViewButton && ViewButton) {
            if (LoadSelected()) {
                LineView v;
                dh::ledgerline::Library().Run(v);
            }
            Select(ListId());
            return;
        }
        Browse::TakeEvent(e);
    }
    void BeforeDisplay() override {
        UKDUGUJE = dh::rt::roundPlaces(debit_, 2);
        UKPOTRAZUJE = dh::rt::roundPlaces(credit_, 2);
        SALDONALOGA = dh::rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
    }

private:
    double debit_ = 0, credit_ = 0;
    long UKSTAVKI = 0;
    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDONALOGA = 0;
};

}  // namespace

void NalogKto() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK);
    NalogKtoList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, NalogKto);

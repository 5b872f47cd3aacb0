// UpdateSKpromet: the form of one partner entry (SKPROMET) of the hand-made
// voucher in the NALOZIS buffer. Account, partner and cost centre are padded
// with leading zeros and looked up when left (a missing code opens its pick
// list); only accounts that keep a sub-ledger are taken. The amount is typed
// on the debit or the credit side and becomes the entry's side and amount on
// OK; the link button picks an open item of the partner and, for a new
// entry, proposes its open balance as the amount.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

class EntryForm : public Form {
public:
    EntryForm() : Form("UpdateSKpromet", "Form SKPROMET", SKP, *RELATE_SKPROMET) {
        HistoryKey = key::KeypadPlus;
        AddSheet({"&1) General"});
        sint_ = AddField("SINTETIKA:", SKP.SINTETIKA, "@n03");
        C(AddLookup(sint_, Lookup{ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &SKP.SINTETIKA}},
                                  Exported("BrowseSintetikeSAL"), {{&SKP.SINTETIKA, &SIN.SINTETIKA}}, "n03"}))
            .text = "1";
        AddString(Binding::of(SIN.NAZIV), "@s50");
        anal_ = AddField("ANALITIKA:", SKP.ANALITIKA, "@n05");
        C(AddLookup(anal_, Lookup{ACCESS_NAZIVI.get(), &NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}},
                                  Exported("BrowseNazivi"), {{&SKP.ANALITIKA, &NAZ.ANALITIKA}}, "n05"}))
            .text = "2";
        AddString(Binding::of(NAZ.NAZIV1), "@s30");
        datum_ = AddField("DATUM:", SKP.DATUM, "@d5");
        AddField("VALUTA:", SKP.VALUTA, "@d5");
        AddField("", SKP.VRSTAVEZE, "@s1");
        AddField("VEZA:", SKP.VEZA, "@s9");
        veza_ = AddButton("3");
        tm_ = AddField("TR. MESTO:", SKP.TM, "@n06");
        C(AddLookup(tm_, Lookup{ACCESS_TRMESTA.get(), &TRM.PO_TM, {{&TRM.TM, &SKP.TM}}, BrowseTRMesta,
                                {{&SKP.TM, &TRM.TM}}, "n06"}))
            .text = "4";
        AddString(Binding::of(TRM.NAZIV), "@s50");
        AddField("SIMBOL:", SKP.SIMBOL, "@n02");
        AddField("OPIS:", SKP.OPIS, "@s15");
        duguje_ = AddEntry("DUGUJE", Binding::of(DUGUJE, "DUGUJE"), "@n-17.2b");
        potrazuje_ = AddEntry("POTRAŽUJE", Binding::of(POTRAZUJE, "POTRAZUJE"), "@n-17.2b");
        eur_ = AddCheck("EUR", Binding::of(SKP.DEVIZNO));
        dugeur_ = AddField("", SKP.DUGEUR, "@n-15.2");
        poteur_ = AddField("", SKP.POTEUR, "@n-15.2");
    }
    void PrimeRecord() override {
        SKP.NALOG = NLS.BROJ;
        SKP.DATUM = NLS.DATUM;
        SKP.TM = "000000";
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        // The window's amounts from the row's side and amount.
        if (dh::rt::clip(SKP.DUGPOT.text()) == "D") {
            DUGUJE = SKP.IZNOS;
            POTRAZUJE = 0;
        } else {
            DUGUJE = 0;
            POTRAZUJE = SKP.IZNOS;
        }
        if (Request() == ViewRecord) {
            SetReadOnly(duguje_);
            SetReadOnly(potrazuje_);
            SetReadOnly(eur_);
            Disable(veza_);
        }
        ShowEuro();
        return 0;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (Request() == ViewRecord) return true;
        if (entry == sint_) {
            if (SIN.MODEL == 0) {
                Refuse("Ovaj sinteticki konto nema pomocnu knjigu!");
                return false;
            }
        } else if (entry == datum_) {
            if (dh::rt::year(SKP.DATUM) != RAD_GOD.get()) {
                Refuse("Godina nije ispravna!");
                return false;
            }
            if (SKP.DATUM != NLS.DATUM) Refuse("Stavka će u glavnoj knjizi biti proknjižena sa datumom naloga!");
        }
        return true;
    }
    void TakeAccepted(int control) override {
        if (Request() != ViewRecord) {
            if (control == duguje_ && DUGUJE != 0) POTRAZUJE = 0;
            if (control == potrazuje_ && POTRAZUJE != 0) DUGUJE = 0;
            if (control == eur_) ShowEuro();
            if (control == veza_) {
                ChooseLink();
                return;
            }
            if (control == OkButton) TakeAmounts();
        }
        Form::TakeAccepted(control);
    }
    // The names beside the codes follow the codes.
    void BeforeDisplay() override {
        NAZ.ANALITIKA = SKP.ANALITIKA;
        if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) NAZ.NAZIV1 = "";
        SIN.SINTETIKA = SKP.SINTETIKA;
        if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
            SIN.NAZIV = "";
            SIN.MODEL = 0;
        }
    }

    double DUGUJE = 0, POTRAZUJE = 0;

private:
    void ShowEuro() {
        Hide(dugeur_, SKP.DEVIZNO == 0);
        Hide(poteur_, SKP.DEVIZNO == 0);
    }
    // The open item of the partner account; a new entry takes its balance
    // as the amount that closes it.
    void ChooseLink() {
        if (dh::partnerbook::CallExported("IzaberiVezuSAL", SelectRecord) != RequestCompleted) return;
        SKP.VRSTAVEZE = dh::partnerbook::IZBVRSTAVEZE;
        SKP.VEZA = dh::partnerbook::IZBVEZA;
        if (Request() != InsertRecord) return;
        if (dh::rt::sub(SKP.SINTETIKA.text(), 1, 1) == "2") {
            POTRAZUJE = dh::partnerbook::IZBSALDO;
            DUGUJE = 0;
        } else {
            DUGUJE = -dh::partnerbook::IZBSALDO;
            POTRAZUJE = 0;
        }
        if (POTRAZUJE != 0) {
            SKP.IZNOS = POTRAZUJE;
            SKP.DUGPOT = "P";
        }
    }
    // The typed amounts become the entry's side and amount.
    void TakeAmounts() {
        if (DUGUJE != 0) {
            SKP.DUGPOT = "D";
            SKP.IZNOS = DUGUJE;
            SKP.DUGUJE = DUGUJE;
            SKP.POTRAZUJE = 0;
        } else if (POTRAZUJE != 0) {
            SKP.DUGPOT = "P";
            SKP.IZNOS = POTRAZUJE;
            SKP.DUGUJE = 0;
            SKP.POTRAZUJE = POTRAZUJE;
        }
        if (SKP.VALUTA == 0) SKP.VALUTA = static_cast<int32_t>(SKP.DATUM);
        if (Request() == InsertRecord) SKP.RECNO = dh::ledger::NewLineRecno();
    }

    int sint_ = 0, anal_ = 0, datum_ = 0, veza_ = 0, tm_ = 0, duguje_ = 0, potrazuje_ = 0, eur_ = 0, dugeur_ = 0,
        poteur_ = 0;
};

}  // namespace

void UpdateSKpromet() {
    dh::db::OpenTables open(RELATE_SKPROMET, RELATE_NALOZIS, RELATE_SINTETIK, RELATE_NAZIVI, RELATE_TRMESTA);
    EntryForm f;
    dh::partnerbook::Library().Run(f);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateSKpromet);

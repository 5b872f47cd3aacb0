// The posting-line form. See posting_line_form.h.
#include "modules/ledger/posting_line_form.h"

#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "modules/vat/taxbook.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::ledger {

using namespace dh::ui;
using dh::ledgerline::PadCode;

namespace {

std::string Clip(const db::Field& f) { return rt::clip(f.text()); }

// Opens a pick list unless the form itself only shows the record.
bool Pick(const Procedure& list, bool viewOnly) {
    if (viewOnly) return false;
    return CallProcedure(list, SelectRecord) == RequestCompleted;
}

}  // namespace

PostingLineForm::PostingLineForm(bool budget)
    : Form(budget ? "UpdateBudGKPROMET" : "UpdateGKPROMET", "Form GKPROMET", GKP, *RELATE_GKPROMET),
      budget_(budget) {
    SetHelp("UpdateGKPROMET.htm");
    AddSheet({"&1) General"});
    ValidateWithTable = false;  // the form runs the quiet check itself
    HistoryKey = key::KeypadPlus;
    EnterIsTab = true;

    sint_ = AddField("SINTETIKA:", GKP.SINTETIKA, "@N03");
    AddString(Binding::of(SIN.NAZIV), "@s50");

    markerLeft_ = AddString(Binding::of(star_, "MARKER_LEVO"), "@s1");
    ana_ = AddField("ANALITIKA:", GKP.ANALITIKA, "@N05");
    markerRight_ = AddString(Binding::of(star_, "MARKER_DESNO"), "@s1");
    for (int m : {markerLeft_, markerRight_}) {
        C(m).textColor = kRed;
        Hide(m);
    }
    C(ana_).tip = "ANALITICKI DEO KONTA\nNapomena: Za unos sa leve strane OVR mode\n"
                  "                   Za unos sa desne starne INS mode";
    AddString(Binding::of(ANA.NAZIV), "@s50");

    if (budget_) {
        konto_entry_ = AddEntry("KONTO", Binding::of(konto_, "KONTO"), "@n08");
        int n = AddString(Binding::of(ANA.NAZIV), "@s50");
        C(n).label = "KONTO NAZIV";
    }

    tm_ = AddField("TM:", GKP.TM, "@N06");
    AddString(Binding::of(TRM.NAZIV), "@s50");

    if (!budget_) {
        pdv_ = AddField("ID PDV:", GKP.IDPDV, "@n03");
        AddString(Binding::of(TIP.NAZIV), "@s30");
    }

    datum_ = AddField("DATUM:", GKP.DATUM, "@d5");
    simbol_ = AddField("SIMBOL:", GKP.SIMBOL, "@n02");
    if (budget_) {
        C(simbol_).tip =
            "Za početno stanje obavezno 99\n\nPrilikom unosa prihoda i primanja izabrati kolonu iz Obrasca 5\n"
            "6-Republika\n7-Pokrajina\n8-Opština grad\n9-OOSO\n10-Donacije\n11-Ostali izvori";
        C(simbol_).note =
            "Kod prihoda i primanja uneti kolonu iz Obrasca 5\n(obavezno 99 ako se knjiži početno stanje)\n"
            "6-Republika, 7-Pokrajina, 8-Opština, 9-OOSO, 10-Donacije, 11-Ostalo";
    } else {
        C(simbol_).note = "(obavezno 99 ako se knjiži početno stanje)";
    }
    AddField("OPIS:", GKP.OPIS, "@s15");
    AddField("DUGUJE:", GKP.DUGUJE, "@n-17.2B");
    AddField("POTRAŽUJE:", GKP.POTRAZUJE, "@n-17.2B");
    if (!budget_) {
        AddField("EUR", GKP.DUGEUR, "@n-17.2B");
        AddField("EUR", GKP.POTEUR, "@n-17.2B");
    }
    // The lookup buttons come after every entry, in the entries' order, so
    // that Tab goes from entry to entry; each is captioned with its entry's
    // prompt ("SINTETIKA ...").
    auto lookupButton = [this](int entry, const char* name) {
        const int b = AddButton(dh::ledgerline::LookupCaption(C(entry).label));
        C(b).name = name;
        return b;
    };
    sintBtn_ = lookupButton(sint_, "LOOKUP:GKP:SINTETIKA");
    anaBtn_ = lookupButton(ana_, "LOOKUP:GKP:ANALITIKA");
    tmBtn_ = lookupButton(tm_, "LOOKUP:GKP:TM");
    if (!budget_) pdvBtn_ = lookupButton(pdv_, "LOOKUP:GKP:IDPDV");
}

void PostingLineForm::PrimeRecord() {
    GKP.VRSTA = "FIN";
    GKP.DOKUMENT = NAL.DOKUMENT;
    GKP.DATUM = static_cast<int32_t>(NAL.DATUM);
    if (!budget_) GKP.TM = "000000";
}

int PostingLineForm::Init() {
    const int rc = Form::Init();
    if (rc != 0) return rc;
    if (Request() == ViewRecord)
        for (int b : {sintBtn_, anaBtn_, tmBtn_, pdvBtn_})
            if (b) Disable(b);
    if (budget_) {
        if (Request() == InsertRecord)
            konto_.clear();
        else
            konto_ = Clip(GKP.SINTETIKA) + Clip(GKP.ANALITIKA);
        if (Request() == ViewRecord) SetReadOnly(konto_entry_);
    }
    model_.focus = sint_;
    return 0;
}

// ---- names beside the codes ----

void PostingLineForm::LookUpNames() {
    TRM.TM = GKP.TM;
    if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0) TRM.NAZIV = "";
    ANA.SINTETIKA = GKP.SINTETIKA;
    ANA.ANALITIKA = GKP.ANALITIKA;
    if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) ANA.NAZIV = "";
    SIN.SINTETIKA = GKP.SINTETIKA;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) SIN.NAZIV = "";
    // The VAT record type's name as well, so that a name left in the buffer
    // by an earlier line never stands beside another line's type.
    if (!budget_) {
        TIP.TIP = static_cast<int16_t>(GKP.IDPDV);
        if (GKP.IDPDV == 0 || ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) != 0) TIP.NAZIV = "";
    }
}

void PostingLineForm::BeforeDisplay() {
    if (!checking_) LookUpNames();
}

// ---- entering an entry ----

void PostingLineForm::TakeSelected(int control) {
    // The budget form's status text belongs to SIMBOL while it has the focus.
    if (budget_) SetStatus(control == simbol_ ? std::vector<std::string>{"Unos simbola knjizenja"}
                                              : std::vector<std::string>{});
    if (Request() == ViewRecord) return;
    if (control == sint_) {
        GKP.SINTETIKA = PadCode(GKP.SINTETIKA.text(), 3);
    } else if (control == ana_) {
        // Overwrite mode: the left-hand marker.
        Unhide(markerLeft_);
        Hide(markerRight_);
    }
}

// ---- pick lists ----

bool PostingLineForm::PickSintetika() {
    SIN.SINTETIKA = GKP.SINTETIKA;
    if (!Pick(BrowseSintetike, Request() == ViewRecord)) return false;
    GKP.SINTETIKA = SIN.SINTETIKA;
    GKP.KLASA = Clip(GKP.SINTETIKA).substr(0, 1);
    return true;
}

bool PostingLineForm::PickAnalitika() {
    ANA.SINTETIKA = GKP.SINTETIKA;
    ANA.ANALITIKA = GKP.ANALITIKA;
    if (!Pick(IzaberiAnalitiku, Request() == ViewRecord)) return false;
    GKP.SINTETIKA = ANA.SINTETIKA;
    GKP.ANALITIKA = ANA.ANALITIKA;
    GKP.KLASA = Clip(GKP.SINTETIKA).substr(0, 1);
    return true;
}

bool PostingLineForm::PickTm() {
    TRM.TM = GKP.TM;
    if (!Pick(BrowseTRMesta, Request() == ViewRecord)) return false;
    GKP.TM = TRM.TM;
    return true;
}

bool PostingLineForm::PickIdPdv() {
    TIP.TIP = static_cast<int16_t>(GKP.IDPDV);
    if (!Pick(BrowseTIPEVID, Request() == ViewRecord)) return false;
    GKP.IDPDV = static_cast<int16_t>(TIP.TIP);
    return true;
}

// ---- leaving an entry ----

bool PostingLineForm::Validate(int entry, int fieldNumber) {
    int slot = entry == sint_ ? 0 : entry == ana_ ? 1 : entry == tm_ ? 2 : 3;
    if (ACCESS_GKPROMET->TryValidateField(fieldNumber) != 0) {
        if (!red_[slot]) keptColor_[slot] = C(entry).textColor;
        red_[slot] = true;
        C(entry).textColor = kRed;
        Select(entry);
        return false;
    }
    if (red_[slot]) {
        C(entry).textColor = keptColor_[slot];
        red_[slot] = false;
    }
    return true;
}

bool PostingLineForm::CheckSintetika() {
    GKP.SINTETIKA = PadCode(GKP.SINTETIKA.text(), 3);
    GKP.KLASA = Clip(GKP.SINTETIKA).substr(0, 1);
    SIN.SINTETIKA = GKP.SINTETIKA;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0 && !PickSintetika()) return false;
    if (!checking_) LookUpNames();
    return Validate(sint_, GKP.SINTETIKA.number());
}

bool PostingLineForm::CheckAnalitika() {
    GKP.ANALITIKA = PadCode(GKP.ANALITIKA.text(), 5);
    Hide(markerLeft_);
    Hide(markerRight_);
    ANA.SINTETIKA = GKP.SINTETIKA;
    ANA.ANALITIKA = GKP.ANALITIKA;
    if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0 && !PickAnalitika()) return false;
    if (!checking_) LookUpNames();
    return Validate(ana_, GKP.ANALITIKA.number());
}

bool PostingLineForm::CheckTm() {
    GKP.TM = PadCode(GKP.TM.text(), 6);
    TRM.TM = GKP.TM;
    if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0 && !PickTm()) return false;
    if (!checking_) LookUpNames();
    return Validate(tm_, GKP.TM.number());
}

bool PostingLineForm::CheckIdPdv() {
    if (GKP.IDPDV == 0) return true;  // the line has no VAT record type
    TIP.TIP = static_cast<int16_t>(GKP.IDPDV);
    if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) != 0 && !PickIdPdv()) return false;
    if (!checking_) LookUpNames();
    return true;
}

bool PostingLineForm::CheckKonto() {
    konto_ = PadCode(konto_, 8);
    SIN.SINTETIKA = konto_.substr(0, 3);
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
        SIN.SINTETIKA = konto_.substr(0, 3);
        if (!Pick(BrowseSintetike, Request() == ViewRecord)) return false;
        GKP.SINTETIKA = SIN.SINTETIKA;
        GKP.KLASA = Clip(GKP.SINTETIKA).substr(0, 1);
        konto_ = Clip(SIN.SINTETIKA) + "00000";
    }
    GKP.SINTETIKA = konto_.substr(0, 3);
    GKP.KLASA = konto_.substr(0, 1);
    ANA.SINTETIKA = konto_.substr(0, 3);
    ANA.ANALITIKA = konto_.substr(3, 5);
    if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) {
        ANA.SINTETIKA = konto_.substr(0, 3);
        ANA.ANALITIKA = konto_.substr(3, 5);
        if (!Pick(IzaberiAnalitiku, Request() == ViewRecord)) return false;
    }
    GKP.SINTETIKA = ANA.SINTETIKA;
    GKP.KLASA = Clip(ANA.SINTETIKA).substr(0, 1);
    GKP.ANALITIKA = ANA.ANALITIKA;
    konto_ = Clip(GKP.SINTETIKA) + Clip(GKP.ANALITIKA);
    if (!checking_) LookUpNames();
    if (konto_.size() >= 8 && konto_.substr(4, 4) == "0000") Refuse("Ovo nije analiticki konto !");
    return true;
}

bool PostingLineForm::CheckField(int entry, bool finalPass) {
    if (Request() == ViewRecord) return true;
    if (entry == sint_) return CheckSintetika();
    if (entry == ana_) return CheckAnalitika();
    if (entry == tm_) {
        // The KONTO entry stands between ANALITIKA and TM: its check runs
        // here in the pass of OK.
        if (budget_ && finalPass && !CheckKonto()) {
            Select(konto_entry_);
            return false;
        }
        return CheckTm();
    }
    if (entry == pdv_ && pdv_ != 0) return CheckIdPdv();
    if (entry == datum_) {
        GKP.MESEC = rt::month(GKP.DATUM);
        if (rt::year(GKP.DATUM) != RAD_GOD.get()) {
            Refuse("Godina datuma i radna godina nisu iste!");
            return false;
        }
        return true;
    }
    return true;
}

void PostingLineForm::TakeAccepted(int control) {
    if (control == OkButton && Request() != ViewRecord) {
        GKP.KLASA = Clip(GKP.SINTETIKA).substr(0, 1);
        GKP.MESEC = rt::month(GKP.DATUM);
        if (Request() == InsertRecord) GKP.RECNO = NewLineRecno();
        checking_ = true;
        Form::TakeAccepted(control);
        checking_ = false;
        return;
    }
    if (Request() != ViewRecord) {
        if (control == sintBtn_) {
            if (PickSintetika()) LookUpNames();
            Select(sint_);
            return;
        }
        if (control == anaBtn_) {
            if (PickAnalitika()) LookUpNames();
            Select(ana_);
            return;
        }
        if (control == tmBtn_) {
            if (PickTm()) LookUpNames();
            Select(tm_);
            return;
        }
        if (pdvBtn_ && control == pdvBtn_) {
            if (PickIdPdv()) LookUpNames();
            Select(pdv_);
            return;
        }
        if (budget_ && control == konto_entry_) {
            if (!CheckKonto()) Select(konto_entry_);
            return;
        }
    }
    Form::TakeAccepted(control);
}

}  // namespace dh::ledger

// UpdateNazivi: the form of one business partner on the NAZ buffer, with the
// check of the partner's registration in the state e-invoice system. The
// code is typed by the user and written with five digits ("7" becomes
// "00007", text that is not a number "00000"); it cannot be edited in change
// mode until Ctrl+Alt+S. The check only ticks "NIJE U SEFu" in the buffer;
// the partner is written when the user saves. The sales representative's
// code is looked up in KOMERC (a code not found opens its pick list) and
// the representative's name is shown beside it.
#include <algorithm>
#include <cctype>

#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/representatives.h"
#include "modules/partners/einvoice_registration.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

// The code as the form stores it: the typed text read as a number, five
// digits with leading zeros; text that is not a number gives 00000.
std::string PartnerCode(std::string typed) {
    typed.erase(0, typed.find_first_not_of(' '));
    typed.erase(typed.find_last_not_of(' ') + 1);
    const bool number = !typed.empty() && typed.size() <= 5 &&
                        std::all_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isdigit(c); });
    return dh::datalib::ZeroPadCode(number ? typed : "0", 5);
}

class PartnerForm : public dh::ui::Form {
public:
    PartnerForm() : Form("UpdateNazivi", "Form NAZIVI", NAZ, *RELATE_NAZIVI) {
        using dh::ui::Binding;
        const int sheet = AddSheet({"&1) General", "2) Ostalo"});
        OnTab(sheet, 0);
        code_ = AddField("ŠIFRA", NAZ.ANALITIKA, "@s5");
        AddCheck("POVEZANO LICE", Binding::of(NAZ.LASTUSER));
        AddField("NAZIV", NAZ.NAZIV1, "@s30");
        AddField("", NAZ.NAZIV2, "@s30");
        AddField("APR NAZIV", NAZ.APRNAZIV, "@s255");
        AddField("ADRESA", NAZ.ADRESA, "@s30");
        AddField("SEDIŠTE", NAZ.SEDISTE, "@s30");
        AddField("DRŽAVA", NAZ.DRZAVA, "@s30");
        C(AddField("", NAZ.OZNAKADRZAVE, "@s5")).tip = "OZNAKA DRŽAVE";
        AddField("PAK", NAZ.PAK, "@s6");
        AddField("PIB", NAZ.ZIRORACUN, "@s22");
        AddField("JBKJS", NAZ.BCODE, "@s13");
        AddCheck("CRF", Binding::of(NAZ.CRF));
        AddField("MAT.BROJ:", NAZ.MATBROJ, "@s9");
        C(AddField("BPG", NAZ.BPG, "@s19")).tip = "BPG za poljoprivredna gazdinstva";
        AddCheck("NIJE U SISTEMU PDVa", Binding::of(NAZ.NIJEPDV));
        AddCheck("NIJE U SEFu", Binding::of(NAZ.NIJESEF));
        check_ = AddButton("SEF");
        C(check_).tip = "PROVERI DA LI JE U SEFu";
        AddField("TEKUĆI", NAZ.TEKUCI, "@s20");
        AddField("EMAIL", NAZ.EMAIL, "@s49");
        AddField("EMAIL 2:", NAZ.EMAIL2, "@s49");
        AddField("TELEFONI", NAZ.TELEFONI, "@s30");
        const int kom = AddField("KOMERCIJALISTA:", NAZ.SH_KOM, "@s4");
        C(kom).tip = "Sifra komercijaliste";
        AddLookup(kom, dh::ui::Lookup{ACCESS_KOMERC.get(), &KMC.PO_SIFRI, {{&KMC.SIFRA, &NAZ.SH_KOM}}, BrowseKomerc,
                                      {{&NAZ.SH_KOM, &KMC.SIFRA}}, ""});
        AddString(Binding::of(KMC.IME), "@s29");
        OnTab(sheet, 1);
        AddField("KONTAKT", NAZ.KONTAKT, "@s30");
        AddField("Broj ugovora:", NAZ.BROJUGOVORA, "@s30");
        AddField("Datum ugovora:", NAZ.DATUMUGOVORA, "@d6b");
        AddField("INTERNI BROJ ZA RUTIRANJE:", NAZ.NAPOMENA, "@s49");
        EndTab();
        AskOnCancel = dh::ui::CancelQuestion::None;
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == dh::ui::ChangeRecord) Disable(code_);
        if (Request() == dh::ui::ViewRecord) Disable(check_);
        return 0;
    }

    // The representative's name follows the code.
    void BeforeDisplay() override {
        KMC.SIFRA = NAZ.SH_KOM;
        if (NAZ.SH_KOM.clipped().empty() || ACCESS_KOMERC->TryFetch(KMC.PO_SIFRI) != 0) KMC.IME = "";
    }

    bool CheckField(int entry, bool) override {
        if (entry == code_) NAZ.ANALITIKA = PartnerCode(NAZ.ANALITIKA.clipped());
        return true;
    }

    void TakeAccepted(int control) override {
        if (control == check_) {
            CheckRegistration();
            return;
        }
        Form::TakeAccepted(control);
    }

    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == dh::ui::key::Ctrl + dh::ui::key::Alt + 'S' && Request() != dh::ui::ViewRecord) {
            Enable(code_);
            return;
        }
        Form::TakeAlertKey(keyCode, control);
    }

private:
    // Asks the service and shows its answer; only a "not registered" answer
    // changes the buffer (NAZ:NIJESEF ticked), a failure changes nothing.
    void CheckRegistration() {
        using dh::partnerbook::Registration;
        const auto settings = dh::partnerbook::RegistrationSettingsFrom(dh::partnerbook::Library().Ini());
        SetBusy(true);
        const auto answer = dh::partnerbook::CheckRegistration(NAZ, settings);
        SetBusy(false);
        switch (answer.outcome) {
        case Registration::NotRegistered:
            dh::ui::Sound();
            NAZ.NIJESEF = 1;
            break;
        case Registration::Registered:
            dh::ui::Message("Komitent je registrovan u SEFu.", "Server Response");
            break;
        case Registration::Failed:
            dh::ui::Message("Request failed with error code: " + std::to_string(answer.code) + "|" + answer.text,
                            "Error", dh::rt::Icon::Exclamation);
            break;
        case Registration::HttpError:
            dh::ui::Message("Request failed with HTTP status: " + std::to_string(answer.status), "Error",
                            dh::rt::Icon::Exclamation);
            break;
        case Registration::Empty:
            dh::ui::Message("Response is empty", "Server Response");
            break;
        case Registration::Unreadable:
            dh::ui::Message("Odgovor servisa nije razumljiv: registracija nije proverena.", "Server Response",
                            dh::rt::Icon::Exclamation);
            break;
        }
    }

    int code_ = 0;
    int check_ = 0;
};

}  // namespace

void UpdateNazivi() {
    dh::db::OpenTables open(RELATE_KOMERC);
    PartnerForm f;
    dh::partnerbook::Library().Run(f);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateNazivi);

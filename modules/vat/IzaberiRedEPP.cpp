// IzaberiRedEPP: the chooser of the section of the input-VAT record that a
// record type feeds. The option group starts on the code passed in (none of
// the options when it is no option); OK leaves the group's value in
// IZABRANIREDEPP when it is not blank, Cancel leaves IZABRANIREDEPP blank.
#include <string>
#include <utility>
#include <vector>

#include "modules/vat/taxbook.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::taxbook::IZABRANIREDEPP;

// The sections of the input-VAT record, as the chooser lists them.
const std::vector<std::pair<std::string, std::string>>& Sections() {
    static const std::vector<std::pair<std::string, std::string>> s = {
        {"1.1) Prvi prenos prava raspolaganja na novoizgradjenim objektima", "1.1"},
        {"1.2) Promet dobara i usluga, osim prvog prenosa prava na novoizgradjenim objektima", "1.2"},
        {"1.3) Povećanje osnovice, odnosno PDVa", "1.3"},
        {"1.4) Smanjenje osnovice, odnosno PDVa", "1.4"},
        {"1.5) Naknada ili deo naknade koji je plaćen pre (avans)", "1.5"},
        {"1.6) Smanjenje avansa", "1.6"},
        {"2,1) Prenos prava raspolaganja na gradjevinskim objektima) obveznik PDVa primalac dobara)", "2.1"},
        {"2.2) Promet dobara i usluga, osim prenosa prava raspolaganja na gradjevinskim objektima (obveznik PDVa "
         "primalac dobara)",
         "2.2"},
        {"2.3) Povećanje osnovice, odnosno PDVa", "2.3"},
        {"2.4) Smanjenje osnovice, odnosno PDVa", "2.4"},
        {"2.5) Naknada ili deo naknade koji je plaćen pre (avans)", "2.5"},
        {"2.6) Smanjenje avansa", "2.6"},
        {"3) PDV za uboz", "3"},
        {"4) PDV nadoknada plaćena poljoprivredniku", "4"},
        {"5.1.1) Ispravke odbitka prethodnog poreza povećanje (naknadno prihvatanje eFakture)", "5.1.1"},
        {"5.1.2) Ulaganje u objekte za vršenje delatnosti", "5.1.2"},
        {"5.1.3) Odluka poreskog organa", "5.1.3"},
        {"5.1.4) Povećanje srazmernog poreskog odbitka", "5.1.4"},
        {"5.1.5) Pravo na odbitak kod evidentiranja za obavezu plaćanja PDV", "5.1.5"},
        {"5.1.6) Drugi osnov", "5.1.6"},
        {"5.2.1) Prestanak uslova na pravo na odbitak prethodnog poreza za opremu i objekte za vršenje delatnosti "
         "(smanjenje)",
         "5.2.1"},
        {"5.2.2) Odluka poreskog organa", "5.2.2"},
        {"5.2.3) Smanjenje srazmernog poreskog odbitka", "5.2.3"},
        {"5.2.4) Podnošenje zahteva za brisanje iz evidencije PDV obveznika", "5.2.4"},
        {"5.2.5) Drugi osnov", "5.2.5"},
        {"5.2.6) Smanjenje PDV nadoknade plaćenje poljoprivredniku", "5.2.6"},
    };
    return s;
}

class SectionChooser : public dh::ui::WindowManager {
public:
    explicit SectionChooser(std::string_view code)
        : WindowManager("IzaberiRedEPP", "IZABERI TAČKU U OBRASCU EVIDENCIJE PRETHODNOG POREZA"),
          choice_(dh::rt::clip(dh::rt::sub(code, 1, 5))) {
        AddOption("IZBOR", dh::ui::Binding::of(choice_, "IZBOR"), Sections());
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == ok_) {
            if (!dh::rt::trim(choice_).empty()) IZABRANIREDEPP = choice_;
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    std::string choice_;  // the radio group's five characters
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzaberiRedEPP(std::string_view code) {
    IZABRANIREDEPP = "";
    SectionChooser w(code);
    dh::taxbook::Library().Run(w);
}

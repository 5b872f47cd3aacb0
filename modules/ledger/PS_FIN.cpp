// PS_FIN: the dialog that starts the opening balances of the ledger. It shows
// the year the balances come from (the business year less one) and, on OK,
// runs CREATE_PSFIN, unless the business year lies before the current
// calendar year: the previous year's balances are taken only in the year
// after it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

class PsFinDialog : public WindowManager {
public:
    PsFinDialog() : WindowManager("PS_FIN", "KREIRANJE POČETNOG STANJA ...") {}
    int Init() override {
        WindowManager::Init();
        godina_ = static_cast<long>(RAD_GOD) - 1;
        // One sentence with the year in it, so that it reads as one line.
        tekst_ = "PODACI ZA POČETNO STANJE BIĆE PREUZETI IZ " + dh::rt::format(static_cast<long long>(godina_), "@n04") +
                 ". GODINE.";
        AddString(Binding::of(tekst_, "TEKST"));
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
        return 0;
    }
    void TakeAccepted(int control) override {
        if (control == ok_) {
            if (dh::rt::year(dh::rt::today()) - godina_ >= 2) {
                Refuse("U ovoj godini ne mozete preuzeti podatke iz " + dh::rt::zeroPad(godina_, 4) + " godine!");
                return;
            }
            CREATE_PSFIN();
            Close(RequestCompleted);
        } else if (control == cancel_) {
            Close(RequestCancelled);
        }
    }

private:
    long godina_ = 0;
    std::string tekst_;
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void PS_FIN() {
    PsFinDialog w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, PS_FIN);

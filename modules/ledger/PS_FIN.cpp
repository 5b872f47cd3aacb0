// PS_FIN: the dialog that starts the opening balances of the ledger. It shows
// the year the balances come from (the business year less one) and, on OK,
// runs CREATE_PSFIN, unless the business year lies before the current
// calendar year: the previous year's balances are taken only in the year
// after it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using dh::ui::Binding;

class PsFinDialog : public dh::ledgerline::RunDialog {
public:
    PsFinDialog() : RunDialog("PS_FIN", "KREIRANJE POČETNOG STANJA ...") {}

private:
    void AddLines() override {
        godina_ = static_cast<long>(RAD_GOD) - 1;
        // One sentence with the year in it, so that it reads as one line.
        tekst_ = "PODACI ZA POČETNO STANJE BIĆE PREUZETI IZ " + dh::rt::format(static_cast<long long>(godina_), "@n04") +
                 ". GODINE.";
        AddString(Binding::of(tekst_, "TEKST"));
    }
    bool Start() override {
        if (dh::rt::year(dh::rt::today()) - godina_ >= 2) {
            dh::ui::Refuse("U ovoj godini ne mozete preuzeti podatke iz " + dh::rt::zeroPad(godina_, 4) + " godine!");
            return false;
        }
        CREATE_PSFIN();
        return true;
    }
    long godina_ = 0;
    std::string tekst_;
};

}  // namespace

void PS_FIN() {
    PsFinDialog w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, PS_FIN);

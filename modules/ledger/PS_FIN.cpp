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
        tekst_ = dh::ledgerline::OpeningSourceText(godina_);
        AddString(Binding::of(tekst_, "TEKST"));
    }
    bool Start() override {
        if (!dh::ledgerline::OpeningYearAllowed(godina_)) return false;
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

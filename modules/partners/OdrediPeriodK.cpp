// OdrediPeriodK: "ODREDI PERIOD ZA PREGLED PREDLOGA KOMPENZACIJE", the two
// accounts of the compensation proposal (set to 204 and 435 at every open)
// and the working period. An account left after a change is written back as
// three digits. OK answers 1, Cancel 2; nothing is looked up or compared.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/period_dialog.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::DOSINTETIKE;
using dh::partnerbook::ODSINTETIKE;

Binding AccountBinding(dh::rt::FixedTextGlobal& g) {
    return Binding{[&g] { return dh::rt::clip(g.get()); }, [&g](std::string_view t) { g = std::string(t); }, false,
                   g.name()};
}

class CompensationPeriod : public WindowManager {
public:
    CompensationPeriod() : WindowManager("OdrediPeriodK", "ODREDI PERIOD ZA PREGLED PREDLOGA KOMPENZACIJE") {
        ODSINTETIKE = "204";
        DOSINTETIKE = "435";
        account1_ = AddEntry("Sintetika (1)", AccountBinding(ODSINTETIKE), "@n03");
        account2_ = AddEntry("Sintetika (2)", AccountBinding(DOSINTETIKE), "@n03");
        AddEntry("Od datuma:", dh::partnerbook::DayBinding(ODDATUMA, "ODDATUMA"), "@d5");
        fromCal_ = AddButton(dh::ledgerline::LookupCaption("Od datuma:"));
        AddEntry("do datuma:", dh::partnerbook::DayBinding(DODATUMA, "DODATUMA"), "@d5");
        toCal_ = AddButton(dh::ledgerline::LookupCaption("do datuma:"));
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == account1_ || control == account2_) {
            dh::rt::FixedTextGlobal& g = control == account1_ ? ODSINTETIKE : DOSINTETIKE;
            g = dh::ledgerline::PadCode(dh::rt::clip(g.get()), 3);
        } else if (control == fromCal_ || control == toCal_) {
            dh::datalib::LongGlobal& g = control == fromCal_ ? ODDATUMA : DODATUMA;
            if (auto d = DateDialog(g.get())) g = *d;
        } else if (control == ok_) {
            Close(RequestCompleted);
        } else if (control == cancel_) {
            Close(RequestCancelled);
        }
    }

private:
    int account1_ = 0, account2_ = 0, fromCal_ = 0, toCal_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void OdrediPeriodK() {
    CompensationPeriod w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, OdrediPeriodK);

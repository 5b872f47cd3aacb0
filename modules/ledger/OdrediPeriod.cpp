// OdrediPeriod: the dialog that sets the working period, the process-wide
// dates ODDATUMA and DODATUMA. The entries write straight into the two
// globals, so the dates stay as typed whichever button closes the dialog;
// OK answers 1, Cancel 2. The dates are not checked against each other.
#include <cstdlib>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::ui::Binding;

// A day-number global as an entry's variable.
Binding dayGlobal(dh::datalib::LongGlobal& g, std::string name) {
    Binding b;
    b.get = [&g] { return std::to_string(g.get()); };
    b.set = [&g](std::string_view s) { g = static_cast<int32_t>(std::strtol(std::string(s).c_str(), nullptr, 10)); };
    b.numeric = true;
    b.name = std::move(name);
    return b;
}

class PeriodDialog : public dh::ui::WindowManager {
public:
    PeriodDialog() : WindowManager("OdrediPeriod", "ODREDI PERIOD ZA PREGLED") {
        SetHelp("OdrediPeriod.htm");
        AddEntry("OD DATUMA:", dayGlobal(ODDATUMA, "ODDATUMA"), "@D5");
        AddEntry("DO DATUMA:", dayGlobal(DODATUMA, "DODATUMA"), "@d5");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == ok_) Close(dh::ui::RequestCompleted);
        if (control == cancel_) Close(dh::ui::RequestCancelled);
    }

private:
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void OdrediPeriod() {
    PeriodDialog w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, OdrediPeriod);

// OdrediPeriodPDV: "ODREDI PERIOD ZA PREGLED", the working period of the VAT
// windows. The two date entries write straight into ODDATUMA and DODATUMA,
// so a date stays as typed whichever button closes the dialog; each has a
// calendar button. OK answers 1, Cancel 2; the dates are not checked.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

class VatPeriodDialog : public dh::ui::WindowManager {
public:
    VatPeriodDialog() : WindowManager("OdrediPeriodPDV", "ODREDI PERIOD ZA PREGLED") {
        AddEntry("OD DATUMA:", dh::taxbook::DayBinding(ODDATUMA), "@d5");
        fromCal_ = AddButton(dh::taxbook::LookupCaption("OD DATUMA:"));
        AddEntry("DO DATUMA:", dh::taxbook::DayBinding(DODATUMA), "@d5");
        toCal_ = AddButton(dh::taxbook::LookupCaption("DO DATUMA:"));
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == fromCal_ || control == toCal_) {
            dh::rt::LongGlobal& g = control == fromCal_ ? ODDATUMA : DODATUMA;
            if (auto d = dh::ui::DateDialog(g.get())) g = *d;
        } else if (control == ok_) {
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    int fromCal_ = 0, toCal_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void OdrediPeriodPDV() {
    VatPeriodDialog w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, OdrediPeriodPDV);

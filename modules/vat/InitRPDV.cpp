// InitRPDV: "Unesi vremenski interval za pregled", the period and the range
// of record types of the printed VAT books. The entries write straight into
// ODDATUMA, DODATUMA, ODVRSTE and DOVRSTE, so the values stay as typed
// whichever button closes the dialog; nothing is checked. OK answers 1,
// Cancel 2.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

class BooksIntervalDialog : public dh::ui::WindowManager {
public:
    BooksIntervalDialog() : WindowManager("InitRPDV", "Unesi vremenski interval za pregled") {
        AddEntry("Od datuma:", dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddEntry("Do datuma:", dh::taxbook::DayBinding(DODATUMA), "@d6.");
        AddEntry("Od vrste:", dh::taxbook::NumberBinding(dh::taxbook::ODVRSTE), "@n03");
        AddEntry("Do vrste:", dh::taxbook::NumberBinding(dh::taxbook::DOVRSTE), "@n03");
        ok_ = AddButton("OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == ok_) Close(dh::ui::RequestCompleted);
        if (control == cancel_) Close(dh::ui::RequestCancelled);
    }

private:
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void InitRPDV() {
    BooksIntervalDialog w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, InitRPDV);

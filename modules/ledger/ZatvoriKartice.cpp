// ZatvoriKartice: the dialog of the year-end closing. It asks the closing
// date (DODATUMA, set to 31 December of the business year when the dialog
// opens, whichever button closes it) and runs the closing on OK.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

class ZatvoriKarticeDialog : public WindowManager {
public:
    ZatvoriKarticeDialog() : WindowManager("ZatvoriKartice", "ZATVARANJE KARTICA") {}
    int Init() override {
        WindowManager::Init();
        DODATUMA = dh::rt::date(12, 31, static_cast<int>(RAD_GOD));
        datum_ = static_cast<long>(DODATUMA);
        AddPrompt("Ako su završena sva knjiženja, obavezno zatvorite kartice,");
        AddPrompt("da bi ste mogli formirati početna stanja u novoj poslovnoj godini.");
        AddEntry("Unesi datum zatvaranja kartica", Binding::of(datum_, "DODATUMA"), "@d5");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
        return 0;
    }
    void TakeAccepted(int control) override {
        if (control == ok_) {
            DODATUMA = datum_;
            ZATVARANJEKARTICA();
            Close(RequestCompleted);
        } else if (control == cancel_) {
            Close(RequestCancelled);
        }
    }

private:
    long datum_ = 0;
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void ZatvoriKartice() {
    ZatvoriKarticeDialog w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, ZatvoriKartice);

// ZatvoriKartice: the dialog of the year-end closing. It asks the closing
// date (DODATUMA, set to 31 December of the business year when the dialog
// opens, whichever button closes it) and runs the closing on OK.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"

namespace {

using dh::ui::Binding;

class ZatvoriKarticeDialog : public dh::ledgerline::RunDialog {
public:
    ZatvoriKarticeDialog() : RunDialog("ZatvoriKartice", "ZATVARANJE KARTICA") {}

private:
    void AddLines() override {
        DODATUMA = dh::rt::date(12, 31, static_cast<int>(RAD_GOD));
        datum_ = static_cast<long>(DODATUMA);
        AddPrompt("Ako su završena sva knjiženja, obavezno zatvorite kartice,");
        AddPrompt("da bi ste mogli formirati početna stanja u novoj poslovnoj godini.");
        AddEntry("Unesi datum zatvaranja kartica", Binding::of(datum_, "DODATUMA"), "@d5");
    }
    bool Start() override {
        DODATUMA = datum_;
        ZATVARANJEKARTICA();
        return true;
    }
    long datum_ = 0;
};

}  // namespace

void ZatvoriKartice() {
    ZatvoriKarticeDialog w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, ZatvoriKartice);

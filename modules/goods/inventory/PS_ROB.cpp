// PS_ROB: the dialog that starts the year opening of stock. It names the
// year the stock comes from (the business year less one), asks for one
// warehouse ("000" for all) and whether lines in the minus are carried too,
// and on OK runs CREATE_PSROB, unless the business year lies before the
// current calendar year: the previous year's stock is taken only in the year
// after it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/year_opening.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

namespace {

using dh::ui::Binding;

class PsRobDialog : public dh::ledgerline::RunDialog {
public:
    PsRobDialog() : RunDialog("PS_ROB", "KREIRANJE POČETNOG STANJA ... (ROBNO-MATERIJALNO)") {}

    void TakeAccepted(int control) override {
        if (control == magacin_) {
            dh::goodsrow::MAGACIN = dh::goodsrow::NumericCode(dh::goodsrow::MAGACIN.get(), 3);
            return;
        }
        RunDialog::TakeAccepted(control);
    }

private:
    void AddLines() override {
        godina_ = static_cast<long>(RAD_GOD) - 1;
        dh::goodsrow::MAGACIN = "000";
        dh::goodsrow::ZBIRNA = 0;
        tekst_ = dh::ledgerline::OpeningSourceText(godina_);
        AddString(Binding::of(tekst_, "TEKST"));
        magacin_ = AddEntry("Samo za izabrani magacin", dh::goodsrow::BindGlobal(dh::goodsrow::MAGACIN), "@N03");
        C(magacin_).tip = "000 - Prenos za sve magacine";
        AddPrompt("ili unesite magacin za prenos");
        AddCheck("PRENOS  STAVKI KOJE SU U MINUSU", dh::goodsrow::FlagBinding(dh::goodsrow::ZBIRNA, "ZBIRNA"));
    }
    bool Start() override {
        if (!dh::ledgerline::OpeningYearAllowed(godina_)) return false;
        CREATE_PSROB();
        return true;
    }
    long godina_ = 0;
    int magacin_ = 0;
    std::string tekst_;
};

}  // namespace

void PS_ROB() {
    PsRobDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, PS_ROB);

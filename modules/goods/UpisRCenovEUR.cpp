// UpisRCenovEUR: recalculates the wholesale prices of a range of articles of
// the warehouse in the MAGACINI buffer from their euro prices at a rate the
// user types; articles without a euro price and the retail prices are left
// as they are. "&OK" runs the change and closes with completed.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/price_updates.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

using dh::goodsrow::ODARTIKLA;
using dh::goodsrow::DOARTIKLA;
using dh::goodsrow::ZAOKRUZI;

namespace {

using dh::goodsrow::BindGlobal;

class EuroRecalcDialog : public dh::ui::WindowManager {
public:
    EuroRecalcDialog() : WindowManager("UpisRCenovEUR", "OBRADA CENA (EUR)") {
        AddPrompt("SAMO CENE KOJE IMAJU I VREDNOST U EUR BIĆE PRERAČUNATE PO UNETOM KURSU.");
        AddEntry("Od artikla:", BindGlobal(ODARTIKLA), "@s7");
        AddEntry("Do artikla:", BindGlobal(DOARTIKLA), "@s7");
        AddEntry("Unesite kurs EUR", dh::ui::Binding::of(rate_, "KURSZACENE"), "@n15.4");
        AddOption("Zaokruzi cene", BindGlobal(ZAOKRUZI), {{"Da", "Da"}, {"Ne", "Ne"}});
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
        DOARTIKLA = "ZZZZZZZ";
        ZAOKRUZI = "Da";
    }
    void TakeAccepted(int control) override {
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        const dh::goodsrow::PriceRange range{MAG.SIFRA.clipped(), dh::rt::clip(ODARTIKLA.get()),
                                             dh::rt::clip(DOARTIKLA.get()), std::nullopt};
        dh::goodsrow::RunPriceChange(dh::goodsrow::PriceChangeKind::FromEuro, range, dh::rt::roundPlaces(rate_, 4),
                                     dh::rt::clip(ZAOKRUZI.get()) == "Da");
        Close(dh::ui::RequestCompleted);
    }

private:
    double rate_ = 0;  // KURSZACENE: 0 each time the window opens
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void UpisRCenovEUR() {
    EuroRecalcDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, UpisRCenovEUR);

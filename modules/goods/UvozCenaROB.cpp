// UvozCenaROB: the dialog of the price import: the file (EXP_DAT, with a
// file button), the layout of its lines and whether the first field is a
// barcode. "&OK" runs UPISCENAROB and closes with completed.
#include <cstdint>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/price_import.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

class ImportDialog : public dh::ui::WindowManager {
public:
    ImportDialog() : WindowManager("UvozCenaROB", "UVOZ CENA IZ TEKSTUALNE DATOTEKE") {
        AddEntry("Naziv datoteke", dh::goodsrow::BindGlobal(EXP_DAT), "@s80");
        file_ = AddButton("...");
        AddPrompt("Napomena: Format datoteke");
        AddPrompt("ARTIKAL;VP CENA;MP CENA;EUR CENA;PREPORUCENA PRODAJNA CENA;");
        AddCheck("U POLJU ARTIKAL JE BARKOD", dh::ui::Binding::of(barcode_, "BARKOD"));
        AddPrompt("Artikal je obavezno polje, kao i 5 znakova ; (kao separatori izmedju polja)");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == file_) {
            if (auto path = dh::ui::FileDialog({.title = "Naziv datoteke", .masks = "All Files|*.*"})) EXP_DAT = *path;
            return;
        }
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        UPISCENAROB(static_cast<uint8_t>(barcode_ != 0));
        Close(dh::ui::RequestCompleted);
    }

private:
    int barcode_ = 0;  // unticked each time the dialog opens
    int file_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void UvozCenaROB() {
    ImportDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, UvozCenaROB);

// IzaberiDatoteku2Rob: the dialog that names the article export file in
// EXP_DAT (proposed: c:\morvanta\temp\export.txt), with a file button.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/price_import.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

class ExportFileDialog : public dh::ui::WindowManager {
public:
    ExportFileDialog() : WindowManager("IzaberiDatoteku2Rob", "Odredi naziv datoteke za eksport") {
        EXP_DAT = "c:\\morvanta\\temp\\export.txt";
        AddEntry("Naziv datoteke", dh::goodsrow::BindGlobal(EXP_DAT), "@s80");
        file_ = AddButton("...");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == file_) {
            if (auto path = dh::ui::FileDialog({.title = "Naziv datoteke", .masks = "All Files|*.*", .save = true}))
                EXP_DAT = *path;
            return;
        }
        if (control == ok_) Close(dh::ui::RequestCompleted);
        if (control == cancel_) Close(dh::ui::RequestCancelled);
    }

private:
    int file_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzaberiDatoteku2Rob() {
    ExportFileDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzaberiDatoteku2Rob);

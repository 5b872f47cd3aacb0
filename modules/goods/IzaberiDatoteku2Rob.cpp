// IzaberiDatoteku2Rob and OdrediExportRDAT: the dialogs that name an export
// file in EXP_DAT, with a file button. The first proposes
// c:\morvanta\temp\export.txt and offers every file, the second proposes
// export.txt and offers the text files.
#include <string>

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
    ExportFileDialog(const char* procedure, const char* proposed, const char* masks)
        : WindowManager(procedure, "Odredi naziv datoteke za eksport"), masks_(masks) {
        EXP_DAT = proposed;
        AddEntry("Naziv datoteke", dh::goodsrow::BindGlobal(EXP_DAT), "@s80");
        file_ = AddButton("...");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == file_) {
            if (auto path = dh::ui::FileDialog({.title = "Naziv datoteke", .masks = masks_, .save = true}))
                EXP_DAT = *path;
            return;
        }
        if (control == ok_) Close(dh::ui::RequestCompleted);
        if (control == cancel_) Close(dh::ui::RequestCancelled);
    }

private:
    std::string masks_;
    int file_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzaberiDatoteku2Rob() {
    ExportFileDialog w("IzaberiDatoteku2Rob", "c:\\morvanta\\temp\\export.txt", "All Files|*.*");
    dh::goodsrow::Library().Run(w);
}

void OdrediExportRDAT() {
    ExportFileDialog w("OdrediExportRDAT", "export.txt", "TXT files|*.txt");
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzaberiDatoteku2Rob);
DH_EXPORT_PROCEDURE(goodsrow, OdrediExportRDAT);

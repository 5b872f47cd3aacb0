// IzborMagacinaROB: the dialog "IZABERI MAGACIN" for the warehouse of the
// price-list control. The code (MAGACIN, blank or "000" offered as "001") is
// written with three digits; a code without a warehouse opens the warehouse
// list for a pick. "&OK" ends with the warehouse in the MAGACINI buffer, or
// beeps and stays when there is none.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::goodsrow::MAGACIN;

// `code` with three digits, leading zeros ("1" -> "001"); blank stays blank.
std::string threeDigits(std::string code) {
    code = dh::rt::clip(code);
    while (!code.empty() && code.size() < 3) code = "0" + code;
    return code;
}

// The warehouse of MAGACIN into the MAG buffer; false when there is none.
bool fetchWarehouse() {
    MAG.SIFRA = dh::rt::clip(MAGACIN.get());
    return ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == dh::db::LevelOk;
}

class WarehouseDialog : public dh::ui::WindowManager {
public:
    WarehouseDialog() : WindowManager("IzborMagacinaROB", "IZABERI MAGACIN") {
        const std::string code = dh::rt::clip(MAGACIN.get());
        if (code.empty() || code == "000") MAGACIN = "001";
        if (!fetchWarehouse()) MAG.NAZIV = "";
        code_ = AddEntry("MAGACIN", dh::goodsrow::BindGlobal(MAGACIN), "@N03");
        lookup_ = AddButton("...");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == code_) {
            MAGACIN = threeDigits(MAGACIN.get());
            if (dh::rt::clip(MAGACIN.get()).empty() || fetchWarehouse()) return;
            if (!pick()) Select(code_);
            return;
        }
        if (control == lookup_) return void(pick());
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        if (!fetchWarehouse()) return dh::ui::Sound();
        Close(dh::ui::RequestCompleted);
    }

private:
    // The warehouse list for a pick; the pick goes into the field.
    bool pick() {
        MAG.SIFRA = dh::rt::clip(MAGACIN.get());
        GLOBALREQUEST = dh::ui::SelectRecord;
        BrowseMagaciniROB();
        if (GLOBALRESPONSE != dh::ui::RequestCompleted) return false;
        MAGACIN = MAG.SIFRA.clipped();
        return true;
    }
    int code_ = 0, lookup_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzborMagacinaROB() {
    dh::db::OpenTables open(ACCESS_MAGACINI);
    WarehouseDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborMagacinaROB);

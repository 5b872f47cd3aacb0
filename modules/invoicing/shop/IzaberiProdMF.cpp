// IzaberiProdMF: the shop choice before the shop invoice list. The code
// typed (offered: the last chosen, "001" the first time) is written as three
// digits; leaving it checks the user's right for that shop in the rights
// table PPRAVAT and looks the shop up, opening the pick list when it is
// missing. OK accepts only a shop that exists and is granted; the refused
// code stays in SHPRODAV for the next opening.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/shop/shop_rights.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/shop/shop_list.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/ui/frontend.h"
#include "platform/ui/window.h"

namespace dh::billbook {

dh::rt::FixedTextGlobal SHPRODAV("SHPRODAV", 3);

namespace {

using namespace dh::ui;

constexpr const char* kNoRight = "Nemate prava za rad sa izabranom prodavnicom!";

// SHPRODAV read as a number and written back as three digits.
void PadShopCode() { SHPRODAV = rt::format(static_cast<long long>(SHPRODAV.number()), "@n03"); }

// True when the rights table holds a row for the shop in SHPRODAV with a
// right that is not 0.
bool ShopGranted() {
    PPT.clear();
    PPT.SIFRAPRO = SHPRODAV.clip();
    return ACCESS_PPRAVAT->TryFetch(PPT.PO_PRO) == 0 && PPT.PRAVO != 0;
}

// Looks the shop in SHPRODAV up in the PRODAV buffer; true when found.
bool FetchShop() {
    PRO.clear();
    PRO.SIFRA = SHPRODAV.clip();
    return ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) == 0;
}

class ShopChoice : public WindowManager {
public:
    explicit ShopChoice(int mode) : WindowManager("IzaberiProdMF", "FAKTURE MALOPRODAJE"), mode_(mode) {
        AddPrompt("IZABERI PRODAVNICU:");
        entry_ = AddEntry("", Binding{[] { return SHPRODAV.clip(); }, [](std::string_view v) { SHPRODAV = v; }, false,
                                      "SHPRODAV"},
                          "@n03");
        lookup_ = AddButton("...");
        C(lookup_).name = "LOOKUP:SHPRODAV";
        AddString(Binding{[] { return PRO.NAZIV.clipped(); }, {}, false, "PRO:NAZIV"}, "@s30");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }

    int Init() override {
        const int rc = WindowManager::Init();
        if (SHPRODAV.blank() || SHPRODAV.clip() == "000") SHPRODAV = "001";
        FetchShop();
        return rc;
    }

    void TakeAccepted(int control) override {
        if (control == entry_) return TakeCode();
        if (control == lookup_) {
            PRO.clear();
            PRO.SIFRA = SHPRODAV.clip();
            if (PickShop()) SHPRODAV = PRO.SIFRA.clipped();
            return;
        }
        if (control == ok_) return TakeOk();
        if (control == cancel_) Close(RequestCancelled);
    }

private:
    // The pick list with the typed code in its buffer; true on a pick. A
    // dialog opened for viewing opens no list.
    bool PickShop() {
        if (mode_ == ViewRecord) return false;
        return CallProcedure(SelectProdMF, SelectRecord) == RequestCompleted;
    }

    void TakeCode() {
        PadShopCode();
        if (!ShopGranted()) {
            Refuse(kNoRight);
            Select(entry_);
            return;
        }
        if (!FetchShop()) {
            if (!PickShop()) {
                Select(entry_);
                return;
            }
            SHPRODAV = PRO.SIFRA.clipped();
        }
    }

    void TakeOk() {
        PadShopCode();
        if (!FetchShop()) {
            Refuse("Nema podataka o izabranoj prodavnici!");
            Close(RequestCancelled);
            return;
        }
        if (!ShopGranted()) {
            Refuse(kNoRight);
            Close(RequestCancelled);
            return;
        }
        Close(RequestCompleted);
    }

    int mode_;
    int entry_ = 0, lookup_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzaberiProdMF() {
    const int mode = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_PRODAV, ACCESS_PPRAVAT);
    ShopChoice w(mode);
    GLOBALRESPONSE = static_cast<uint8_t>(Library().Run(w));
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IzaberiProdMF);

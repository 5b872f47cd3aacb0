// UnosPrekoBR: the window "UNOS ARTIKALA (POPIS)" for a bar-code scanner that
// ends each code with Enter. Every code accepted adds one line of quantity 1
// to the stock-take voucher in the POPMAGN buffer for the article of the
// voucher's warehouse with that bar code (ten scans of one article: ten
// lines) and counts it; a code the warehouse lacks, or a line that cannot be
// written, is counted apart, beeps and is told. The focus stays on the entry.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

class ScanWindow : public WindowManager {
public:
    ScanWindow() : WindowManager("UnosPrekoBR", "UNOS ARTIKALA (POPIS)") {
        barkod_ = AddEntry("BARKOD", Binding::of(BARKOD, "BARKOD"), "@s13");
        AddString(Binding::of(NAZIV, "NAZIV"), "@s30");
        C(AddString(Binding::of(USPELO, "USPELO"), "@n-7")).label = "Uneto:";
        C(AddString(Binding::of(PROBLEM, "PROBLEM"), "@s13")).label = "Nije nađen:";
        C(AddString(Binding::of(NEUSPELO, "NEUSPELO"), "@n-7b")).label = "Nije uneto:";
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == ok_) return Close(RequestCompleted);
        if (control == cancel_) return Close(RequestCancelled);
        if (control != barkod_) return;
        Scan();
        Select(barkod_);
    }

    std::string BARKOD, NAZIV, PROBLEM;
    long USPELO = 0, NEUSPELO = 0;

private:
    void Scan() {
        const std::string code = dh::rt::clip(BARKOD);
        if (code.empty()) return;
        MS.clear();
        MS.SIFRAMAG = MN.SIFRAMAG;
        MS.SHRAD = MN.SHRAD;
        MS.DATUM = MN.DATUM;
        MS.BARCODE = code;
        ART.SIFRAMAG = MN.SIFRAMAG.clipped();
        ART.BARCODE = code;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_BAR) != 0) return Failed(code, "Nema barkoda-" + code);
        MS.ARTIKAL = ART.ARTIKAL.clipped();
        MS.KOLICINA = 1;
        MS.NAZIV = ART.NAZIV.clipped();
        MS.RECNO = dh::goodsrow::NewCountMark();
        if (ACCESS_POPMAGS->TryInsert() != 0) {
            const dh::db::FileError& e = ACCESS_POPMAGS->LastError();
            return Failed(code, "Stavka za barkod " + code + " nije upisana: " + e.text + " " + e.driverMessage);
        }
        ++USPELO;
        NAZIV = ART.NAZIV.clipped();
        BARKOD.clear();
        Display();
        Sound();
    }
    // A code not written: counted, named, five beeps and the message.
    void Failed(const std::string& code, const std::string& message) {
        ++NEUSPELO;
        PROBLEM = code;
        NAZIV.clear();
        BARKOD.clear();
        Display();
        for (int i = 0; i < 4; ++i) Sound();
        Refuse(message);
    }
    int barkod_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void UnosPrekoBR() {
    dh::db::OpenTables open(ACCESS_POPMAGS, ACCESS_ARTIKLI);
    if (open.MakeUsable() != 0) return;
    ScanWindow w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, UnosPrekoBR);

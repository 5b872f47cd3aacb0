// UpdatePOPMAGS: the form "Form POPPROS" of one stock-take line (POPMAGS) of
// the voucher in the POPMAGN buffer. The bar code names the article of the
// voucher's warehouse; one the warehouse lacks opens the article list for a
// pick (a cancel keeps the focus on the bar code and saves nothing). The
// article and its name are copied into the line, which gets a new mark; a
// new line counts 1 unless another quantity is typed, and gets a new mark
// once more when it is saved. A blank bar code looks nothing up.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class StockTakeLineForm : public Form {
public:
    StockTakeLineForm() : Form("UpdatePOPMAGS", "Form POPPROS", MS, *RELATE_POPMAGS) {
        barcode_ = AddField("BARCODE:", MS.BARCODE, "@s13");
        lookup_ = AddButton(dh::ledgerline::LookupCaption("BARCODE:"));
        C(lookup_).skip = true;
        AddString(Binding::of(MS.ARTIKAL), "@s7");
        AddString(Binding::of(MS.NAZIV), "@s30");
        AddField("KOLICINA:", MS.KOLICINA, "@n17.2");
        AddField("RECNO:", MS.RECNO, "@s39");
    }
    void PrimeRecord() override {
        MS.SIFRAMAG = MN.SIFRAMAG;
        MS.SHRAD = MN.SHRAD;
        MS.DATUM = MN.DATUM;
        MS.KOLICINA = 1;
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == ViewRecord) Disable(lookup_);
        return rc;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry != barcode_ || MS.BARCODE.clipped().empty()) return true;
        ART.SIFRAMAG = MS.SIFRAMAG.clipped();
        ART.BARCODE = MS.BARCODE.clipped();
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_BAR) != 0 && !Pick()) return false;
        TakeArticle();
        return true;
    }
    void TakeAccepted(int control) override {
        if (control == lookup_) {
            if (Pick()) {
                MS.BARCODE = ART.BARCODE.clipped();
                TakeArticle();
            }
            return;
        }
        if (control == OkButton && Request() == InsertRecord) MS.RECNO = dh::goodsrow::NewCountMark();
        Form::TakeAccepted(control);
    }

private:
    // The article list of the voucher's warehouse; true on a pick.
    bool Pick() {
        MAG.SIFRA = MS.SIFRAMAG.clipped();
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
        ART.SIFRAMAG = MS.SIFRAMAG.clipped();
        return CallProcedure(BrowseArtikliROB, SelectRecord) == RequestCompleted;
    }
    void TakeArticle() {
        MS.ARTIKAL = ART.ARTIKAL.clipped();
        MS.NAZIV = ART.NAZIV.clipped();
        MS.RECNO = dh::goodsrow::NewCountMark();
    }
    int barcode_ = 0, lookup_ = 0;
};

}  // namespace

void UpdatePOPMAGS() {
    dh::db::OpenTables open(RELATE_POPMAGS, ACCESS_ARTIKLI, ACCESS_MAGACINI);
    StockTakeLineForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdatePOPMAGS);

// UpdateIRSTAV: the form of one line of the inventory-count voucher in the
// INROB buffer: the article (looked up in the line's warehouse, the pick
// list when missing), the price, and the counted and book quantities and
// values. The values are the quantities at the line's price, worked out
// again on OK.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class CountLineForm : public Form {
public:
    CountLineForm() : Form("UpdateIRSTAV", "Form IRSTAV", IRS, *RELATE_IRSTAV) {
        AddSheet({"&1) General"});
        mag_ = AddField("", IRS.SIFRAMAG, "@n03");
        // An article not in the line's warehouse opens the article pick list;
        // the pick gives the line its warehouse and code.
        art_ = AddField("ARTIKAL:", IRS.ARTIKAL, "@s7");
        AddLookup(art_, Lookup{ACCESS_ARTIKLI.get(), &ART.PO_KONTU,
                               {{&ART.SIFRAMAG, &IRS.SIFRAMAG}, {&ART.ARTIKAL, &IRS.ARTIKAL}}, IzaberiArtikalROB,
                               {{&IRS.SIFRAMAG, &ART.SIFRAMAG}, {&IRS.ARTIKAL, &ART.ARTIKAL}}, ""});
        AddString(Binding::of(ART.NAZIV), "@s30");
        AddField("CENA:", IRS.CENA_P, "@n-14.2");
        counted_ = AddField("POPISANA KOLIČINA:", IRS.KOL_P, "@n-14.2");
        AddString(Binding::of(ART.JEDMERE), "@s3");
        AddField("POPISANA VREDNOST:", IRS.VRED_P, "@n-14.2");
        AddField("KNJIGOVODSTVENA KOLIČINA:", IRS.KOL_S, "@n-14.2");
        AddString(Binding::of(ART.JEDMERE), "@s3");
        AddField("KNJIGOVODSTVENA VREDNOST:", IRS.VRED_S, "@n-14.2");
    }
    void PrimeRecord() override {
        IRS.SIFRAMAG = INR.SIFRA;
        IRS.BROJ = INR.BROJ;
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == ChangeRecord) {
            Disable(art_);
            Select(counted_);
        }
        return 0;
    }
    void BeforeDisplay() override {
        ART.SIFRAMAG = IRS.SIFRAMAG;
        ART.ARTIKAL = IRS.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) {
            ART.NAZIV = "";
            ART.JEDMERE = "";
        }
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry == mag_) IRS.SIFRAMAG = dh::goodsrow::NumericCode(IRS.SIFRAMAG.clipped(), 3);
        if (entry == counted_ || finalPass) IRS.VRED_P = IRS.KOL_P * IRS.CENA_P;
        if (finalPass) IRS.VRED_S = IRS.KOL_S * IRS.CENA_P;
        return true;
    }

private:
    int mag_ = 0, art_ = 0, counted_ = 0;
};

}  // namespace

void UpdateIRSTAV() {
    dh::db::OpenTables open(RELATE_IRSTAV, ACCESS_ARTIKLI);
    CountLineForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateIRSTAV);

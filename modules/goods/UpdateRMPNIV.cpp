// UpdateRMPNIV: the form of one line of the price-levelling voucher in the
// NALOZIR buffer (an RMPROMET row), used from the levelling lines window
// BrowseRMPROMETNAL, whose stock work table (ASTANJA) it reads. The user
// gives the article (by code or from the article pick list), date, link,
// symbol, description, old price, quantity, new price and amount. A new
// line takes the article's wholesale price as the old price and its stock
// quantity as the quantity; the amount follows the new price: when the
// whole stock is levelled it brings the booked value exactly to quantity
// times new price, otherwise it is the price difference times the quantity.
// The line is stored with the amount rounded to 0.01 on the debit side.
//
// After a saved line the new price is carried to the article: the catalogue
// row (warehouse "099") takes it on request (or is created with it), the
// warehouse row then follows the catalogue, and a change of the warehouse
// price against the line's old price is logged.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

// The retail price scaled as the wholesale price moves from `oldPrice` to
// `newPrice`, rounded to a whole unit; 0 when the old price is 0.
double ScaledRetail(double retail, double oldPrice, double newPrice) {
    const double factor = oldPrice != 0 ? newPrice / oldPrice : 0;
    return dh::rt::roundPlaces(factor * retail, 0);
}

class LevellingLineForm : public Form {
public:
    LevellingLineForm() : Form("UpdateRMPNIV", "Form RMPROMET", RMP, *RELATE_RMPROMET) {
        art_ = AddField("ARTIKAL:", RMP.ARTIKAL, "@s7");
        artButton_ = AddButton(dh::ledgerline::LookupCaption("ARTIKAL:"));
        AddString(Binding::of(ART.NAZIV), "@s30");
        AddField("DATUM:", RMP.DATUM, "@d6");
        AddField("VEZA:", RMP.VEZA, "@n06");
        AddField("SIMBOL:", RMP.SIMBOL, "@n02");
        AddField("OPIS:", RMP.OPIS, "@s15");
        C(AddString(Binding::of(ART.CENAVELIKO), "@n-14.2")).label = "CENA (cenovnik):";
        AddField("STARA CENA", RMP.CENAFAK, "@n-14.4");
        AddField("KOLIČINA", RMP.NIVKOL, "@n-14.2");
        AddString(Binding::of(ART.JEDMERE), "@s3");
        cena_ = AddField("NOVA CENA", RMP.CENA, "@n-14.4");
        iznos_ = AddField("IZNOS", RMP.IZNOS, "@n-16.2");
    }
    void PrimeRecord() override {
        RMP.SIFRAMAG = NALR.MAGACIN;
        RMP.VRSTAKNJIZ = NALR.VRSTAKNJIZ;
        RMP.NALOG = NALR.BROJ;
        RMP.DATUM = NALR.DATUM;
        RMP.DUGPOT = "D";
        RMP.TM = "000000";
        RMP.RECNO = dh::goodsrow::NewLineId();
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == ViewRecord) Disable(artButton_);
        return rc;
    }
    // The article's name, unit and current wholesale price.
    void BeforeDisplay() override {
        if (FindArticle()) return;
        ART.NAZIV = "";
        ART.JEDMERE = "";
        ART.CENAVELIKO = 0;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry == art_) return CheckArticle(finalPass);
        if (entry == cena_) TakeAmount();
        if (entry == iznos_ && finalPass) {
            RMP.IZNOS = dh::rt::roundPlaces(RMP.IZNOS, 2);
            RMP.DUGUJE = RMP.IZNOS;
            RMP.POTRAZUJE = 0;
        }
        return true;
    }
    void TakeAccepted(int control) override {
        if (control == artButton_) {
            if (dh::goodsrow::PickLineArticle()) TakeStock();
            return;
        }
        if (control == OkButton && Request() == InsertRecord) RMP.RECNO = dh::goodsrow::NewLineId();
        Form::TakeAccepted(control);
    }
    void TakeCompleted() override {
        if (Request() == InsertRecord || Request() == ChangeRecord) CarryPrice();
    }

private:
    // The warehouse's article row of the line into the ARTIKLI buffer.
    bool FindArticle() {
        ART.SIFRAMAG = RMP.SIFRAMAG;
        ART.ARTIKAL = RMP.ARTIKAL;
        return ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) == 0;
    }
    // The line's stock row of the window's work table into the AST buffer.
    bool FindStock() {
        AST.SIFRAMAG = RMP.SIFRAMAG;
        AST.ARTIKAL = RMP.ARTIKAL;
        return ACCESS_ASTANJA->TryFetch(AST.PO_ARTIKLU) == 0;
    }
    bool CheckArticle(bool finalPass) {
        if (!FindArticle() && !dh::goodsrow::PickLineArticle()) return false;
        if (RELATE_RMPROMET->Me->ValidateField(RMP.ARTIKAL.number()) != 0) return false;
        if (!finalPass) TakeStock();
        return true;
    }
    // A new line starts from the article's price and stock quantity.
    void TakeStock() {
        if (Request() != InsertRecord) return;
        FindArticle();
        RMP.CENAFAK = ART.CENAVELIKO;
        RMP.NIVKOL = FindStock() ? static_cast<double>(AST.STANJER) : 0.0;
    }
    // The amount from the new price and the quantity, when both are given.
    void TakeAmount() {
        if (RMP.CENA == 0 || RMP.NIVKOL == 0) return;
        if (FindStock() && RMP.NIVKOL == AST.STANJER)
            RMP.IZNOS = RMP.CENA * RMP.NIVKOL - AST.SALDOR;
        else
            RMP.IZNOS = (RMP.CENA - RMP.CENAFAK) * RMP.NIVKOL;
    }
    // The line's new price into the catalogue and the warehouse's article
    // row, and the log of the warehouse price's change.
    void CarryPrice() {
        if (!FindArticle()) return;
        const double price = RMP.CENA;
        bool changed = false;
        ZAR.clear();
        ZAR.SIFRAMAG = "099";
        ZAR.ARTIKAL = RMP.ARTIKAL.clipped();
        if (ACCESS_ZARTIKLI->TryFetch(ZAR.PO_KONTU) == 0) {
            if (ZAR.CENAVELIKO != price &&
                Message("Promena cene i u cenovniku ?", "PROMENA CENE", dh::rt::Icon::Question, {},
                        dh::rt::button::No, false, dh::rt::button::Yes | dh::rt::button::No) ==
                    static_cast<int>(dh::rt::button::Yes)) {
                ZAR.CENAMALO = ScaledRetail(ZAR.CENAMALO, ZAR.CENAVELIKO, price);
                ZAR.CENAVELIKO = price;
                changed = ACCESS_ZARTIKLI->TryUpdate() == 0;
            }
        } else {
            ZAR.restore(ART.save());
            ZAR.SIFRAMAG = "099";
            ZAR.CENAMALO = ScaledRetail(ART.CENAMALO, ART.CENAVELIKO, price);
            ZAR.CENAVELIKO = price;
            changed = ACCESS_ZARTIKLI->TryInsert() == 0;
        }
        if (changed && ART.CENAVELIKO != price) {
            ART.CENAVELIKO = ZAR.CENAVELIKO;
            ART.CENAMALO = ZAR.CENAMALO;
            ACCESS_ARTIKLI->TryUpdate();
        }
        if (ART.CENAVELIKO != RMP.CENAFAK)
            dh::goods::LogPriceChange({ART.SIFRAMAG.clipped(), ART.ARTIKAL.clipped(), RMP.CENAFAK, ART.CENAVELIKO,
                                       "NIVELACIJA", "M",
                                       RMP.SIFRAMAG.clipped() + RMP.VRSTAKNJIZ.clipped() + RMP.NALOG.clipped()});
    }

    int art_ = 0, artButton_ = 0, cena_ = 0, iznos_ = 0;
};

}  // namespace

void UpdateRMPNIV() {
    dh::db::OpenTables open(RELATE_RMPROMET, ACCESS_ARTIKLI, ACCESS_ASTANJA, ACCESS_YCENELOG, ACCESS_MAGACINI,
                            ACCESS_ZARTIKLI);
    LevellingLineForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateRMPNIV);

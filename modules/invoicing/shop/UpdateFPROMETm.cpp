// UpdateFPROMETm: the form of one line of a shop invoice. The user corrects
// the article, the discount and the cooperative parity; the quantity and
// price (with up to six decimals through their exact fields) only on
// invoices of kind "9", and a negative quantity on any. OK works out the
// line's amounts, VAT at the line's own rate and the tax account valid on
// the invoice date. Lines are not created here: an insert is refused. On
// opening, the article gets a row in the line's warehouse when it has none,
// so that every article of a shop invoice is known there.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/invoice_lines.h"
#include "modules/invoicing/shop/shop_form.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class ShopLineForm : public Form {
public:
    ShopLineForm() : Form("UpdateFPROMETm", "Form FPROMET", FPR, *RELATE_FPROMET) {
        AllowInsert = false;
        rbr_ = AddField("RBR:", FPR.RBR, "@s39");
        SetReadOnly(rbr_);
        C(rbr_).skip = true;
        const int art = AddField("ARTIKAL:", FPR.ARTIKAL, "@s7");
        C(art).tip = "UNOS SIFRE ARTIKLA|(sifre za usluge moraju poceti sa %)";
        AddString(Binding::of(FPR.NAZIV), "@s30");
        qty_ = AddField("KOLIČINA:", FPR.KOLICINA, "@n-14.2B");
        AddString(Binding::of(FPR.JMR), "@s3");
        exactQty_ = AddEntry("", Binding::of(TACNAKOLICINA, "TACNAKOLICINA"), "@n-17.6");
        C(exactQty_).tip = "UNOS KOLICINE SA VISE OD 2 DECIMALE|(NAJVISE 6 DECIMALA)";
        price_ = AddField("CENA:", FPR.FAK_CENA, "@n-15.2");
        exactPrice_ = AddEntry("", Binding::of(TACNACENA, "TACNACENA"), "@n-17.6");
        C(exactPrice_).tip = "UNOS CENE SA VISE OD 2 DECIMALE|(NAJVISE 6 DECIMALA)";
        C(AddString(Binding::of(CENAPDV, "CENAPDV"), "@n-15.2")).label = "CENA SA PDV:";
        discount_ = AddField("RABAT:", FPR.RABAT, "@n-7.2");
        AddPrompt("%");
        cooperative_ = {AddString(Binding::of(FPR.ARTIKALP), "@s7"), AddPrompt("PARITET"), 0, 0,
                        AddPrompt("UKUPNO U PARITETU"), 0};
        parity_ = AddField("", FPR.PARITET, "@n-14.6");
        cooperative_[2] = parity_;
        cooperative_[3] = AddCheck("ODNOS ZA ZADUZENEJ U PARITETU U PROGRAMU ZADRUGE", Binding::of(FPR.LASTUSER));
        cooperative_[5] = AddString(Binding::of(FPR.KOLICINAP), "@n-14.2");
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == DeleteRecord) SetCaption("");
        if (Request() == ChangeRecord) {
            CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, FPR.STOPA);
            if (FPR.FAK_CENA != rt::roundPlaces(FPR.FAK_CENA, 2)) TACNACENA = FPR.FAK_CENA;
            if (FPR.KOLICINA != rt::roundPlaces(FPR.KOLICINA, 2)) TACNAKOLICINA = FPR.KOLICINA;
        }
        for (int id : cooperative_) Hide(id, FAK.ZAD != 1);
        // Quantity and price are corrected on invoices of kind "9" only; a
        // negative quantity on any.
        const bool kind9 = FAK.VRSTAKNJIZ.clipped() == "9";
        for (int id : {qty_, exactQty_, price_, exactPrice_}) SetReadOnly(id, !kind9);
        if (Request() == ChangeRecord && FPR.KOLICINA < 0) SetReadOnly(qty_, false);
        AddArticleRow();
        if (Request() == ViewRecord)
            for (int id : {exactQty_, exactPrice_}) SetReadOnly(id);
        return 0;
    }

    void BeforeDisplay() override {
        ART.SIFRAMAG = FPR.MAGACIN;
        ART.ARTIKAL = FPR.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.clear();
    }

    bool CheckField(int entry, bool finalPass) override {
        if (entry == qty_ && !finalPass && FAK.MAGACIN.clipped() != "099") Select(price_);
        if (entry == price_ || entry == discount_) CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, FPR.STOPA);
        if (entry == parity_) FPR.KOLICINAP = FPR.PARITET * FPR.KOLICINA;
        return true;
    }

    void TakeAccepted(int control) override {
        if (control == exactQty_) return invoice::TakeExact(FPR.KOLICINA, TACNAKOLICINA, "količine");
        if (control == exactPrice_) return invoice::TakeExact(FPR.FAK_CENA, TACNACENA, "cene");
        if (control == OkButton && Request() != ViewRecord) invoice::ComputeLineAmounts();
        Form::TakeAccepted(control);
    }

    double TACNAKOLICINA = 0, TACNACENA = 0, CENAPDV = 0;

private:
    // The article's row in the line's warehouse, added when it is missing
    // (an existing row makes the insert fail, which is not reported). Its
    // tariff is the line's tariff without the municipality.
    void AddArticleRow() {
        ART.clear();
        ART.SIFRAMAG = FPR.MAGACIN;
        ART.ARTIKAL = FPR.ARTIKAL;
        ART.NAZIV = FPR.NAZIV;
        ART.JEDMERE = FPR.JMR;
        ART.TARIFA = rt::sub(FPR.TARIFA.clipped(), 3, 3);
        ART.BARCODE = "M" + FPR.MAGACIN.clipped() + FPR.ARTIKAL.clipped();
        ART.SHKAT = ".";
        ART.PROIZVODJAC = ".";
        invoice::AddDirectly(*ACCESS_ARTIKLI, ART, "ARTIKLI");
    }

    int rbr_ = 0, qty_ = 0, exactQty_ = 0, price_ = 0, exactPrice_ = 0, discount_ = 0, parity_ = 0;
    std::vector<int> cooperative_;
};

}  // namespace

void UpdateFPROMETm() {
    dh::db::OpenTables open(RELATE_FPROMET, RELATE_ARTIKLI, ACCESS_FAKTURE);
    ShopLineForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateFPROMETm);

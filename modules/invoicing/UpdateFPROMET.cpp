// UpdateFPROMET: the form of one line of the invoice in the FAKTURE buffer.
// The user gives the article (looked up in the line's warehouse, else picked
// from the warehouse's articles), the VAT record type, quantity, price and
// discount; quantity and price take up to six decimals through their exact
// fields. A new line's price comes from the article's wholesale list price,
// from its catalogue retail price (warehouse "099") or from the retail price
// of the shop chosen in the lines list, the last winning; a retail price
// typed into "MP CENA:" gives the price without VAT. Buttons show, without
// copying anything into the line, the last purchase price, the stock and the
// last price and discount invoiced to the customer; a quantity above the
// stock read turns on a red light.
//
// OK works out the line's amounts (quantity x price, the discount, the VAT
// at the article's tariff rate of today when the invoice charges VAT), the
// tax key, the VAT account valid on the invoice date, the crop-parity fields
// and a new line's id. A line of an invoice dated before the lock date is
// neither added, changed nor deleted. With `continuous` set, inserting goes
// on with a new line after each save until the user cancels.
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/voucher_support.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lines.h"
#include "modules/invoicing/invoice_lists.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

// The rate of the article's tariff as last read, in per cent.
double Rate() { return PTA.STOPA; }

// The retail price of the article in the shop's price list, when the shop
// has one for it.
std::optional<double> ShopPrice(const std::string& shop, const std::string& article) {
    ARTP.clear();
    ARTP.SIFRAPRO = shop;
    ARTP.SIFRAMAG = "099";
    ARTP.ARTIKAL = article;
    if (ACCESS_ARTPROD->TryFetch(ARTP.PO_KONTU) != 0) return std::nullopt;
    return static_cast<double>(ARTP.CENAMALO);
}

class LineForm : public Form {
public:
    explicit LineForm(bool continuous) : Form("UpdateFPROMET", "Form FPROMET", FPR, *RELATE_FPROMET), continuous_(continuous) {
        // On the General tab, related controls stand side by side: a code
        // with its lookup button and name, an amount with its exact entry and
        // its unit, a button with the values it shows.
        OnTab(AddSheet({"&1) General"}), 0);
        C(AddString(Binding::of(ART.CENAVELIKO), "@n-14.2")).label = "Cena iz cenovnika:";
        rbr_ = AddField("RBR:", FPR.RBR, "@s39");
        C(rbr_).skip = true;
        BeginRow();
        eur_ = {AddString(Binding::of(ART.CENAEUR), "@n-14.2"), AddString(Binding::of(CENARSD, "CENARSD"), "@n-14.2"),
                AddString(Binding::of(KURSEUR, "KURSEUR"), "@n-14.4")};
        C(eur_[0]).label = "Cena (EUR):";
        C(eur_[1]).label = "Cena (RSD):";
        C(eur_[2]).label = "Kurs:";
        BeginRow();
        art_ = AddField("ARTIKAL:", FPR.ARTIKAL, "@s7");
        C(art_).tip = "UNOS SIFRE ARTIKLA|(sifre za usluge moraju poceti sa %)";
        artButton_ = AddButton("...");
        C(artButton_).skip = true;
        C(artButton_).name = "ARTIKAL...";
        AddString(Binding::of(FPR.NAZIV), "@s30");
        BeginRow();
        idpdv_ = AddField("IDPDV:", FPR.IDPDV, "@n3");
        C(idpdv_).skip = true;
        name_ = AddEntry("", Binding::of(FPRNAZIV, "LOC:FPRNAZIV"), "@s30");
        Hide(name_);
        BeginRow();
        qty_ = AddField("KOLIČINA:", FPR.KOLICINA, "@n-14.2");
        AddString(Binding::of(FPR.JMR), "@s3");
        exactQty_ = AddEntry("", Binding::of(TACNAKOLICINA, "TACNAKOLICINA"), "@n-17.6");
        C(exactQty_).skip = true;
        C(exactQty_).tip = "UNOS KOLICINE SA VISE OD 2 DECIMALE|(NAJVISE 6 DECIMALA)";
        BeginRow();
        purchase_ = AddButton("Poslednja nabavna cena:");
        C(AddString(Binding::of(NABBEZ, "NABBEZ"), "@n-14.2")).label = "bez PDVa:";
        C(AddString(Binding::of(NABSA, "NABSA"), "@n-14.2")).label = "sa PDVom:";
        redLight_ = AddImage(Binding{[] { return std::string("REDLIGHT.ICO"); }, {}, false, "REDLIGHT"});
        Hide(redLight_);
        BeginRow();
        C(AddString(Binding::of(ART.TARIFA), "@s3")).label = "PDV TARIFA";
        C(AddString(Binding::of(PTA.STOPA), "@n6.2")).label = "STOPA PDVa";
        AddPrompt("%");
        BeginRow();
        stock_ = AddButton("STANJE:");
        AddString(Binding::of(NASTANJU, "NASTANJU"), "@n-14.2");
        AddString(Binding::of(ART.OPISART), "@s40");
        EndRow();
        retail_ = AddEntry("MP CENA:", Binding::of(MPCENA, "MPCENA"), "@n-15.2");
        C(retail_).tip = "UNOS CENE SA PDVom|Cena bez PDVa ce biti automatski izracunata";
        Hide(retail_);
        BeginRow();
        price_ = AddField("CENA:", FPR.FAK_CENA, "@n-15.2");
        exactPrice_ = AddEntry("", Binding::of(TACNACENA, "TACNACENA"), "@n-17.6");
        C(exactPrice_).skip = true;
        C(exactPrice_).tip = "UNOS CENE SA VISE OD 2 DECIMALE|(NAJVISE 6 DECIMALA)";
        AddString(Binding::of(CENAPDV, "CENAPDV"), "@n-15.2");
        BeginRow();
        discount_ = AddField("RABAT:", FPR.RABAT, "@n-7.2");
        AddPrompt("%");
        BeginRow();
        parity_ = {AddString(Binding::of(FPR.ARTIKALP), "@s7"), 0, 0, 0};
        C(parity_[0]).label = "PARITET";
        parity_[1] = AddField("PARITET:", FPR.PARITET, "@n-10.4");
        C(parity_[1]).tip = "ODNOS ZA ZADUZENEJ U PARITETU U PROGRAMU ZADRUGE";
        parity_[2] = AddCheck("EUR", Binding::of(FPR.LASTUSER));
        parity_[3] = AddString(Binding::of(FPR.KOLICINAP), "@n-14.2");
        C(parity_[3]).label = "UKUPNO U PARITETU";
        BeginRow();
        lastInvoiced_ = AddButton("Poslednja fakturisana");
        C(AddString(Binding::of(POSLEDNJAFAK, "POSLEDNJAFAK"), "@n-14.2")).label = "Poslednja fakturisana:";
        AddString(Binding::of(POSLEDNJIRABAT, "POSLEDNJIRABAT"), "@n-7.2");
        EndRow();
        rename_ = AddButton("IZMENI NAZIV ARTIKLA");
        Hide(rename_);
        EndTab();
    }

    void PrimeRecord() override {
        FPR.MAGACIN = FAK.MAGACIN;
        FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ;
        FPR.BROJ = FAK.BROJ;
        FPR.IDPDV = FAK.LASTUSER;
        if (FAK.ZAD != 0) {
            FPR.ARTIKALP = FAK.ARTIKAL;
            FPR.SIFRAMAGP = FAK.SIFRAMAGP;
        }
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        Refresh();
        ShowEur(false);
        if (Request() == ChangeRecord) {
            CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, FPR.STOPA);
            if (FPR.FAK_CENA != rt::roundPlaces(FPR.FAK_CENA, 2)) TACNACENA = FPR.FAK_CENA;
            if (FPR.KOLICINA != rt::roundPlaces(FPR.KOLICINA, 2)) TACNAKOLICINA = FPR.KOLICINA;
            TakeEuroPrice();
        }
        if (Request() == ViewRecord) {
            for (int id : {name_, exactQty_, retail_, exactPrice_, parity_[2]}) SetReadOnly(id);
            for (int id : {artButton_, purchase_, stock_, lastInvoiced_, rename_}) Disable(id);
        }
        for (int id : parity_) Hide(id, FAK.ZAD == 0);
        return 0;
    }

    void BeforeDisplay() override {
        if (Request() == InsertRecord && !FPR.ARTIKAL.clipped().empty()) Unhide(rename_);
    }

    bool CheckField(int entry, bool finalPass) override {
        if (entry == art_) return AcceptArticle(finalPass);
        if (entry == idpdv_) return AcceptRecordType();
        if (entry == qty_) {
            if (!finalPass) {
                if (FAK.MAGACIN.clipped() != "099") Select(price_);
                if (NASTANJU != 0 && NASTANJU < FPR.KOLICINA) {
                    Sound();
                    Unhide(redLight_);
                }
            }
            return true;
        }
        if (entry == price_ || entry == discount_)
            CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, Rate());
        if (entry == parity_[1]) FPR.KOLICINAP = FPR.PARITET * FPR.KOLICINA;
        return true;
    }

    // The exact fields and the retail price are the form's own values: they
    // are taken when the user leaves them, not again on OK.
    void TakeAccepted(int control) override {
        if (control == exactQty_) {
            invoice::TakeExact(FPR.KOLICINA, TACNAKOLICINA, "količine");
            return;
        }
        if (control == exactPrice_) {
            invoice::TakeExact(FPR.FAK_CENA, TACNACENA, "cene");
            CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, Rate());
            return;
        }
        if (control == retail_) {
            FPR.FAK_CENA = MPCENA / (1 + Rate() / 100);
            CENAPDV = invoice::PriceWithVat(FPR.FAK_CENA, FPR.RABAT, Rate());
            return;
        }
        if (control == artButton_) {
            PickArticle();
            return;
        }
        if (control == purchase_) {
            NABBEZ = NABARTFAK(FPR.MAGACIN.clipped(), FPR.ARTIKAL.clipped(), FAK.DATUM);
            Refresh();
            NABSA = NABBEZ * (1 + Rate() / 100);
            return;
        }
        if (control == stock_) {
            NASTANJU = STANJEARTFAK(FPR.MAGACIN.clipped(), FPR.ARTIKAL.clipped(), FAK.DATUM);
            Refresh();
            return;
        }
        if (control == lastInvoiced_) {
            POSLEDNJAFAK = POSLEDNJACENAFAKKOM(FPR.MAGACIN.clipped(), FPR.ARTIKAL.clipped(), FAK.DATUM, FAK.KUPAC.clipped());
            POSLEDNJIRABAT =
                POSLEDNJIRABATFAKKOM(FPR.MAGACIN.clipped(), FPR.ARTIKAL.clipped(), FAK.DATUM, FAK.KUPAC.clipped());
            return;
        }
        if (control == rename_) {
            Unhide(name_);
            FPRNAZIV = FPR.NAZIV.clipped();
            Select(name_);
            return;
        }
        if (control == OkButton && Request() != ViewRecord) ComputeAmounts();
        Form::TakeAccepted(control);
    }

    // After a saved insert the form forgets the article's values.
    void TakeCompleted() override {
        if (Request() != InsertRecord) return;
        ART.OPISART = "";
        ART.TARIFA = "";
        ART.CENAVELIKO = 0;
        PTA.STOPA = 0;
        if (continuous_) Sound();
    }

    double CENARSD = 0, KURSEUR = 0, TACNAKOLICINA = 0, TACNACENA = 0, MPCENA = 0, CENAPDV = 0;
    double NABBEZ = 0, NABSA = 0, NASTANJU = 0, POSLEDNJAFAK = 0, POSLEDNJIRABAT = 0;
    std::string FPRNAZIV;

private:
    // The article and its tariff of the line as stored now (buffers
    // cleared when missing).
    void Refresh() {
        ART.SIFRAMAG = FPR.MAGACIN;
        ART.ARTIKAL = FPR.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.clear();
        PTA.TARIFA = ART.TARIFA;
        if (ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI) != 0) PTA.clear();
    }

    void ShowEur(bool on) {
        for (int id : eur_) Hide(id, !on);
    }

    // The article's euro price in dinars at the rate of the invoice date.
    void TakeEuroPrice() {
        if (ART.CENAEUR == 0) {
            ShowEur(false);
            return;
        }
        KURSEUR = ODREDIKURSFAK(FAK.DATUM);
        if (KURSEUR != 0) CENARSD = ART.CENAEUR * KURSEUR;
        ShowEur(true);
    }

    // The article typed: looked up in the line's warehouse, else picked.
    bool AcceptArticle(bool finalPass) {
        ART.SIFRAMAG = FPR.MAGACIN;
        ART.ARTIKAL = FPR.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) {
            if (CallProcedure(IzaberiArtikal, SelectRecord) != RequestCompleted) {
                FPR.JMR = "";
                FPR.NAZIV = "";
                return false;
            }
            FPR.MAGACIN = ART.SIFRAMAG;
            FPR.ARTIKAL = ART.ARTIKAL;
        }
        TakeArticle();
        if (RELATE_FPROMET->Me->ValidateField(FPR.ARTIKAL.number()) != 0) return false;
        if (!finalPass) SetDefaultPrice();
        // An edited name goes to a new line only.
        else if (Request() == InsertRecord && !rt::clip(FPRNAZIV).empty() && rt::clip(FPRNAZIV) != FPR.NAZIV.clipped())
            FPR.NAZIV = FPRNAZIV;
        return true;
    }

    // The lookup button always opens the pick list; a cancel changes nothing.
    void PickArticle() {
        ART.SIFRAMAG = FPR.MAGACIN;
        ART.ARTIKAL = FPR.ARTIKAL;
        if (CallProcedure(IzaberiArtikal, SelectRecord) == RequestCompleted) {
            FPR.MAGACIN = ART.SIFRAMAG;
            FPR.ARTIKAL = ART.ARTIKAL;
            TakeArticle();
            SetDefaultPrice();
        }
        Select(art_);
    }

    void TakeArticle() {
        Refresh();
        FPR.JMR = ART.JEDMERE;
        FPR.NAZIV = ART.NAZIV;
    }

    // A new line's price: the wholesale list price, the catalogue's retail
    // price without VAT, or the chosen shop's, the last found winning.
    void SetDefaultPrice() {
        if (Request() != InsertRecord) return;
        Unhide(retail_);
        FPR.TARIFA = "00" + ART.TARIFA.clipped();
        FPR.FAK_CENA = ART.CENAVELIKO;
        if (FAK.MAGACIN.clipped() == "099") {
            MPCENA = ART.CENAMALO;
            FPR.FAK_CENA = ART.CENAMALO / (1 + Rate() / 100);
        }
        const std::string shop = CENEIZ.clip();
        if (!shop.empty() && shop != "000") {
            if (const auto price = ShopPrice(shop, FPR.ARTIKAL.clipped())) {
                MPCENA = *price;
                FPR.FAK_CENA = *price / (1 + Rate() / 100);
            }
        }
        TakeEuroPrice();
    }

    // The VAT record type must exist; a missing one is picked.
    bool AcceptRecordType() {
        if (FPR.IDPDV == 0) return true;
        TIP.TIP = FPR.IDPDV;
        if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) != 0) {
            if (CallProcedure(dh::partnerbook::Exported("BrowseTIPEVID"), SelectRecord) != RequestCompleted) return false;
            FPR.IDPDV = TIP.TIP;
        }
        return true;
    }

    // The line's amounts, VAT, tax key and account, parity and id, as OK
    // stores them (no rounding).
    void ComputeAmounts() {
        Refresh();
        FPR.STOPA = PTA.STOPA;
        FPR.ZNAK_TARIFE = rt::sub(PTA.TARIFA.text(), 3, 1);
        FPR.TARIFA = rt::format(static_cast<long long>(std::atol(PTA.TARIFA.clipped().c_str())), "@N05");
        invoice::ComputeLineAmounts();
        if (Request() == InsertRecord) FPR.RBR = dh::goodsrow::NewLineId();
    }

    bool continuous_;
    int rbr_ = 0, art_ = 0, artButton_ = 0, idpdv_ = 0, name_ = 0, qty_ = 0, exactQty_ = 0, purchase_ = 0;
    int redLight_ = 0, stock_ = 0, retail_ = 0, price_ = 0, exactPrice_ = 0, discount_ = 0, lastInvoiced_ = 0;
    int rename_ = 0;
    std::array<int, 3> eur_{};
    std::array<int, 4> parity_{};
};

}  // namespace

void UpdateFPROMET(uint8_t continuous) {
    const int request = GLOBALREQUEST;
    if (request != ViewRecord && RefuseBeforeLockDate()) {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_FPROMET, RELATE_ARTIKLI, RELATE_PTARIFE, RELATE_TIPEVID, ACCESS_FAKTURE,
                            ACCESS_MAGACINI, ACCESS_ARTPROD);
    int answer = RequestCancelled;
    // Continuous entry: one new line after another until a form is cancelled.
    for (;;) {
        GLOBALREQUEST = static_cast<uint8_t>(request);
        LineForm f(continuous != 0 && request == InsertRecord);
        const int rc = Library().Run(f);
        if (rc == RequestCompleted) answer = RequestCompleted;
        if (rc != RequestCompleted || continuous == 0 || request != InsertRecord) break;
    }
    GLOBALRESPONSE = static_cast<uint8_t>(answer);
}

}  // namespace dh::billbook

[[maybe_unused]] static const bool dh_billbook_export_UpdateFPROMET =
    ::dh::datalib::registerProcedure("billbook", "UpdateFPROMET", [] { ::dh::billbook::UpdateFPROMET(0); });

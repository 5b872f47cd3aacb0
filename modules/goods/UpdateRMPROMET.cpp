// UpdateRMPROMET: the form of one stock line of a goods voucher (RMPROMET,
// the voucher in the NALOZIR buffer). The user gives the article (by code,
// by barcode on insert, or from the article pick list), date, link, partner,
// symbol, cost centre, description and price, and either a quantity and
// value received or a quantity and value issued. OK makes the line a
// receipt ("D") when anything was received, otherwise an issue ("P"), with
// the value rounded to two decimals and the price worked out as value over
// quantity. The article must exist in the line's warehouse; "Stanje:" shows
// the article's stock up to the line's date.
#include <random>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/warehouse_emptying.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class StockLineForm : public Form {
public:
    StockLineForm() : Form("UpdateRMPROMET", "Form RMPROMET", RMP, *RELATE_RMPROMET) {
        HistoryKey = key::KeypadPlus;
        AddSheet({"&1) General"});
        stock_ = AddButton("Stanje:");
        AddString(Binding::of(NASTANJU, "NASTANJU"), "@n-15.2b");
        barcode_ = AddEntry("BARCODE:", Binding::of(BCODE, "BCODE"), "@s13");
        art_ = AddField("ARTIKAL:", RMP.ARTIKAL, "@s7");
        artButton_ = AddButton(dh::ledgerline::LookupCaption("ARTIKAL:"));
        AddString(Binding::of(ART.NAZIV), "@s30");
        AddField("DATUM:", RMP.DATUM, "@d6");
        AddField("VEZA:", RMP.VEZA, "@n06");
        AddField("K/D:", RMP.KOMIT, "@n05");
        AddField("SIMBOL:", RMP.SIMBOL, "@n02");
        tm_ = AddField("Tr. mesto:", RMP.TM, "@n06");
        tmButton_ = AddButton(dh::ledgerline::LookupCaption("Tr. mesto:"));
        AddString(Binding::of(TRM.NAZIV), "@s50");
        AddField("OPIS:", RMP.OPIS, "@s15");
        cena_ = AddField("CENA:", RMP.CENA, "@n-14.4");
        C(AddString(Binding::of(ART.CENAVELIKO), "@n-14.2b")).label = "Cena (cenovnik):";
        C(AddString(Binding::of(ART.NABCENA), "@n-14.2b")).label = "Poslednja nabavna:";
        ulaz_ = AddEntry("ULAZ", Binding::of(ULAZ, "ULAZ"), "@n-14.2B");
        izlaz_ = AddEntry("IZLAZ", Binding::of(IZLAZ, "IZLAZ"), "@n-14.2B");
        AddString(Binding::of(ART.JEDMERE), "@s3");
        duguje_ = AddEntry("DUGUJE", Binding::of(DUGUJE, "DUGUJE"), "@n-14.2B");
        potrazuje_ = AddEntry("POTRAZUJE", Binding::of(POTRAZUJE, "POTRAZUJE"), "@n-14.2B");
    }
    void PrimeRecord() override {
        RMP.SIFRAMAG = NALR.MAGACIN;
        RMP.VRSTAKNJIZ = NALR.VRSTAKNJIZ;
        RMP.NALOG = NALR.BROJ;
        RMP.DATUM = NALR.DATUM;
        RMP.TM = "000000";
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() != InsertRecord) {
            Hide(barcode_);
            const bool debit = RMP.DUGPOT.clipped() == "D";
            (debit ? ULAZ : IZLAZ) = RMP.KOLICINA;
            (debit ? DUGUJE : POTRAZUJE) = RMP.IZNOS;
        }
        if (Request() == ViewRecord) {
            for (int id : {barcode_, ulaz_, izlaz_, duguje_, potrazuje_}) SetReadOnly(id);
            for (int id : {stock_, artButton_, tmButton_}) Disable(id);
        }
        return 0;
    }
    // The article's name, unit and prices and the cost centre's name.
    void BeforeDisplay() override {
        ART.SIFRAMAG = RMP.SIFRAMAG;
        ART.ARTIKAL = RMP.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) {
            ART.NAZIV = "";
            ART.JEDMERE = "";
            ART.CENAVELIKO = 0;
            ART.NABCENA = 0;
        }
        TRM.TM = RMP.TM;
        if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0) TRM.NAZIV = "";
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry == art_) return CheckArticle(finalPass);
        if (entry == tm_) return dh::goodsrow::CheckCostCentre(RMP.TM, false);
        return true;
    }
    void TakeAccepted(int control) override {
        if (control == barcode_) {
            TakeBarcode();
            return;
        }
        if (control == artButton_) {
            if (dh::goodsrow::PickLineArticle()) {
                if (Request() == InsertRecord) RMP.CENA = ART.CENAVELIKO;
                NASTANJU = 0;
            }
            return;
        }
        if (control == tmButton_) {
            dh::goodsrow::CheckCostCentre(RMP.TM, true);
            return;
        }
        if (control == stock_) {
            NASTANJU = SAMOSTANJEARTIKLA(RMP.ARTIKAL.clipped(), RMP.SIFRAMAG.clipped());
            return;
        }
        // A quantity left gives the value at the line's price; the focus
        // moves on to the value, and from a value to OK.
        if (control == ulaz_) {
            DUGUJE = ULAZ * RMP.CENA;
            if (ULAZ != 0) Select(duguje_);
            return;
        }
        if (control == izlaz_) {
            POTRAZUJE = IZLAZ * RMP.CENA;
            if (IZLAZ != 0) Select(potrazuje_);
            return;
        }
        if (control == duguje_) {
            if (DUGUJE != 0) Select(OkButton);
            return;
        }
        if (control == OkButton && Request() != ViewRecord) TakeAmounts();
        Form::TakeAccepted(control);
    }

    double ULAZ = 0, IZLAZ = 0, DUGUJE = 0, POTRAZUJE = 0, NASTANJU = 0;
    std::string BCODE;

private:
    // The barcode names the article of the line's warehouse.
    void TakeBarcode() {
        ART.SIFRAMAG = RMP.SIFRAMAG;
        ART.BARCODE = BCODE;
        if (!BCODE.empty() && ACCESS_ARTIKLI->TryFetch(ART.PO_BAR) == 0) RMP.ARTIKAL = ART.ARTIKAL;
        Select(art_);
    }
    // The article must exist in the line's warehouse; a code not found
    // opens the pick list. A new line takes the article's wholesale price.
    bool CheckArticle(bool finalPass) {
        ART.SIFRAMAG = RMP.SIFRAMAG;
        ART.ARTIKAL = RMP.ARTIKAL;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0 && !dh::goodsrow::PickLineArticle()) return false;
        if (RELATE_RMPROMET->Me->ValidateField(RMP.ARTIKAL.number()) != 0) return false;
        if (Request() == InsertRecord && !finalPass) RMP.CENA = ART.CENAVELIKO;
        NASTANJU = 0;
        return true;
    }
    // The line's side, quantity, value and price from what was typed.
    void TakeAmounts() {
        const bool receipt = ULAZ != 0 || DUGUJE != 0;
        const double qty = receipt ? ULAZ : IZLAZ;
        const double value = dh::rt::roundPlaces(receipt ? DUGUJE : POTRAZUJE, 2);
        RMP.DUGPOT = receipt ? "D" : "P";
        RMP.KOLICINA = qty;
        RMP.IZNOS = value;
        if (qty != 0) RMP.CENA = (receipt ? DUGUJE : POTRAZUJE) / qty;
        RMP.ULAZ = receipt ? qty : 0;
        RMP.IZLAZ = receipt ? 0 : qty;
        RMP.DUGUJE = receipt ? value : 0;
        RMP.POTRAZUJE = receipt ? 0 : value;
        if (Request() == InsertRecord && RMP.RECNO.clipped().empty()) RMP.RECNO = dh::goodsrow::NewLineId();
    }

    int stock_ = 0, barcode_ = 0, art_ = 0, artButton_ = 0, tm_ = 0, tmButton_ = 0, cena_ = 0;
    int ulaz_ = 0, izlaz_ = 0, duguje_ = 0, potrazuje_ = 0;
};

}  // namespace

void UpdateRMPROMET() {
    dh::db::OpenTables open(RELATE_RMPROMET, ACCESS_ARTIKLI, ACCESS_TRMESTA, ACCESS_MAGACINI);
    StockLineForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateRMPROMET);

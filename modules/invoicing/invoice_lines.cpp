// The lines window of an invoice. See invoice_lines.h, StavkeFakture.cpp
// and VidiStavkeFakture.cpp.
#include "modules/invoicing/invoice_lines.h"

#include <cmath>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/shop/shop_form.h"
#include "platform/db/scoped.h"
#include "platform/rt/expr.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

// The line's VAT base after discount and its total with VAT at its rate.
double Osnovica() { return FPR.IZNOS - FPR.IZN_RABATA; }
double UkupnoSaPDV() { return Osnovica() * (1 + FPR.STOPA / 100); }

class InvoiceLines : public Browse {
public:
    explicit InvoiceLines(LinesWindow kind)
        : Browse(ProcedureOf(kind), "STAVKE FAKTURE", FPR), kind_(kind), readOnly_(kind == LinesWindow::View) {
        // The computed values are named for list formats and filters.
        names_.bind("Osnovica", [] { return rt::Value::num(Osnovica()); }, rt::FieldType::Real);
        names_.bind("UkupnoSaPDV", [] { return rt::Value::num(UkupnoSaPDV()); }, rt::FieldType::Real);
        View().setBindings(&names_);
        Join(ART, {{&ART.SIFRAMAG, &FPR.MAGACIN}, {&ART.ARTIKAL, &FPR.ARTIKAL}});
        Join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
        AddRange(FPR.MAGACIN, FAK.MAGACIN);
        AddRange(FPR.VRSTAKNJIZ, FAK.VRSTAKNJIZ);
        AddRange(FPR.BROJ, FAK.BROJ);
        AddTab({"&1) Broj", &FPR.PO_MVB, false, LocatorKind::Incremental, &FPR.RBR, "@s39"});
        if (readOnly_) AddColumn("RBR", FPR.RBR, "@n3");
        AddColumn("ARTIKAL", FPR.ARTIKAL, "@s7");
        AddColumn("NAZIV", FPR.NAZIV, "@s30");
        AddColumn("KOLICINA", FPR.KOLICINA, "@n-14.2b", 'R');
        AddColumn("JM", FPR.JMR, "@s3");
        // The view shows the amounts a position narrower.
        const std::string amount = readOnly_ ? "@n-14.2b" : "@n-15.2b";
        AddColumn("CENA", FPR.FAK_CENA, amount, 'R');
        AddColumn("IZNOS", FPR.IZNOS, amount, 'R');
        AddColumn("RABAT", FPR.IZN_RABATA, "@n-14.2b", 'R');
        AddNumberColumn("PDV OSNOVICA", Osnovica, readOnly_ ? "@n-12.2B" : "@n-15.2b");
        AddColumn("PDV %", FPR.STOPA, "@n6.2b", 'R');
        AddColumn("PDV", FPR.IZNOS_POREZA, "@n-14.2b", 'R');
        AddNumberColumn("UKUPNO", UkupnoSaPDV, amount);
        if (!readOnly_)
            for (auto& c : C(ListId()).columns) c.colored = true;
        AddString(Binding{[date = std::string(readOnly_ ? "@d5" : "@d6")] {
                              return "FAKTURA BR. " + rt::format(FAK.BROJ.clipped(), "@n05") + " " +
                                     rt::format(static_cast<long long>(FAK.DATUM), date) + " " + NAZ.NAZIV1.clipped();
                          },
                          {}, false, "FAKTURA"},
                  "@s60");
        AddString(Binding::of(FPR.KOMENTAR), "@s78");
        const std::string total = readOnly_ ? "@n-14.2" : "@n-15.2";
        C(AddString(Binding::of(UKUPANIZNOS, "UKUPANIZNOS"), total)).label = "IZNOS";
        C(AddString(Binding::of(UKUPANRABAT, "UKUPANRABAT"), "@n-14.2")).label = "RABAT";
        C(AddString(Binding::of(UKUPANPDV, "UKUPANPDV"), "@n-14.2")).label = "PDV";
        C(AddString(Binding::of(UKUPNO, "UKUPNO"), total)).label = "UKUPNO";
        C(AddString(Binding::of(ZANAPLATU, "ZANAPLATU"), total)).label = "Ukupno za naplatu:";
        if (kind_ == LinesWindow::Wholesale) {
            recurse_ = AddCheck("Insert", Binding::of(RECURSE, "RECURSE"));
            C(recurse_).note = "Alt 0";
            shop_ = AddEntry("", Binding{[] { return CENEIZ.clip(); }, [](std::string_view v) { CENEIZ = v; }, false,
                                         "CENEIZ"},
                             "@s3");
            C(shop_).tip = "Preuzmi maloprodajne cene iz odabrane prodavnice";
        }
        SetUpdateProcedure([this] {
            const int request = GLOBALREQUEST;
            // The view shows a line and changes none.
            if (readOnly_ && request != ViewRecord) {
                GLOBALRESPONSE = RequestCancelled;
                return;
            }
            changed_ = true;
            if (kind_ == LinesWindow::Shop) {
                UpdateFPROMETm();
                return;
            }
            if (request == InsertRecord) {
                FPR.clear();
                FPR.MAGACIN = FAK.MAGACIN;
                FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ;
                FPR.BROJ = FAK.BROJ;
            }
            UpdateFPROMET(readOnly_ ? 0 : static_cast<uint8_t>(RECURSE));
        });
        UseListFormats("billbook");
    }

    int Init() override {
        const int rc = Browse::Init();
        if (kind_ == LinesWindow::Shop)
            for (int b : {InsertButton, ChangeButton, DeleteButton, ViewButton})
                if (b) Hide(b);
        if (readOnly_) {
            if (InsertButton) Disable(InsertButton);
            for (int b : {ChangeButton, DeleteButton})
                if (b) Hide(b);
        }
        return rc;
    }

    void FormatRow(ListRow& row) override {
        if (readOnly_ || !(ART.CENAVELIKO > FPR.FAK_CENA) || MAG.SINTETIKA.clipped() == "999") return;
        row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
    }

    void TakeFilled() override {
        if (readOnly_ && InsertButton) Disable(InsertButton);
    }

    // The invoice's totals over all its lines; the list of lines rounds each
    // line to 0.01 before adding it, the view adds them as stored.
    void TakeTotals() override {
        auto sum = [this](const std::string& value) {
            const std::string term = readOnly_ ? value : "ROUND(" + value + ", 2)";
            return db::SelectNumber(*ACCESS_FPROMET,
                                    "SELECT COALESCE(SUM(" + term +
                                        "), 0) FROM FPROMET WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                                    {db::SqlValue(FAK.MAGACIN.clipped()), db::SqlValue(FAK.VRSTAKNJIZ.clipped()),
                                     db::SqlValue(FAK.BROJ.clipped())});
        };
        UKUPANRABAT = sum("IZN_RABATA");
        UKUPANIZNOS = sum("IZNOS");
        UKUPANPDV = sum("IZNOS_POREZA");
        UKUPNO = sum("(IZNOS - IZN_RABATA) * (1 + STOPA / 100)");
        ZANAPLATU = UKUPANIZNOS - UKUPANRABAT + UKUPANPDV;
        FAK.IZNOS_ZA_NAP = ZANAPLATU;
    }

    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control && e.control == recurse_) {
            Select(ListId());
            return;
        }
        // The shop is kept as three digits; blank becomes "000".
        if (e.kind == EventKind::Accepted && e.control && e.control == shop_) {
            CENEIZ = rt::format(CENEIZ.number(), "@n03");
            return;
        }
        Browse::TakeEvent(e);
    }

    bool Changed() const { return changed_; }

    double UKUPANIZNOS = 0, UKUPANRABAT = 0, UKUPANPDV = 0, UKUPNO = 0, ZANAPLATU = 0;
    int RECURSE = 0;

private:
    static const char* ProcedureOf(LinesWindow kind) {
        switch (kind) {
        case LinesWindow::View: return "VidiStavkeFakture";
        case LinesWindow::Shop: return "StavkeFaktureM";
        default: return "StavkeFakture";
        }
    }

    rt::ExprBindings names_;
    LinesWindow kind_;
    bool readOnly_;
    bool changed_ = false;
    int recurse_ = 0, shop_ = 0;
};

}  // namespace

bool RunLinesWindow(LinesWindow kind) {
    InvoiceLines w(kind);
    Library().Run(w);
    return w.Changed();
}

double invoice::PriceWithVat(double price, double discount, double rate) {
    return price * (1 - discount / 100) * (1 + rate / 100);
}

void invoice::TakeExact(db::Real& value, double& exact, const char* what) {
    if (exact == 0) {
        value = rt::roundPlaces(value, 2);
    } else if (std::fabs(value - exact) <= 0.01 + 1e-9) {
        value = exact;
    } else {
        Message(std::string("Razlika između tačne ") + what + " i unete nemože biti veća od 0.01");
        exact = 0;
    }
}

void invoice::ComputeLineAmounts() {
    FPR.IZN_RABATA = FPR.KOLICINA * FPR.FAK_CENA * FPR.RABAT / 100;
    FPR.IZNOS = FPR.KOLICINA * FPR.FAK_CENA;
    FPR.IZNOS_POREZA = FAK.POREZ.clipped() == "Ima" ? (FPR.IZNOS - FPR.IZN_RABATA) * FPR.STOPA / 100 : 0.0;
    FPR.ROB_CENA = FPR.FAK_CENA;
    TaxRateAccount = "999";
    TaxRateLookup(FPR.TARIFA.clipped(), FAK.DATUM);
    FPR.SINT_POR = TaxRateAccount;
    if (FAK.ZAD != 0) {
        FPR.SIFRAMAGP = FAK.SIFRAMAGP;
        FPR.ARTIKALP = FAK.ARTIKAL;
        FPR.KOLICINAP = FPR.PARITET * FPR.KOLICINA;
    } else {
        FPR.SIFRAMAGP = "";
        FPR.ARTIKALP = "";
        FPR.KOLICINAP = 0;
    }
}

void RunInvoiceLines(bool readOnly) {
    if (readOnly) {
        dh::db::OpenTables open(RELATE_FAKTURE, ACCESS_NAZIVI);
        ART.SIFRAMAG = FAK.MAGACIN.clipped();
        RunLinesWindow(LinesWindow::View);
        return;
    }
    CENEIZ = "";
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_YLOG, ACCESS_NAZIVI, ACCESS_MAGACINI);
    const bool changed = RunLinesWindow(LinesWindow::Wholesale);
    const int response = GLOBALRESPONSE;
    // Lines handed to the form make the invoice unposted again, with the
    // amount payable of the last reading.
    if (changed) {
        FAK.PROKNJIZENO = 0;
        ACCESS_FAKTURE->TryUpdate();
        dh::datalib::WriteYLOG(dh::datalib::YlogDocumentKey("M", FAK.MAGACIN.text(), FAK.VRSTAKNJIZ.text(), FAK.BROJ.text()),
                               dh::datalib::YlogLines);
    }
    GLOBALRESPONSE = static_cast<uint8_t>(response);
}

}  // namespace dh::billbook

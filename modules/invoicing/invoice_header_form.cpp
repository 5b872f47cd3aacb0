// What the invoice header forms share. See InvoiceHeaderForm in
// invoice_form.h.
#include <algorithm>
#include <cctype>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/system/rights.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/rt/text.h"

namespace dh::billbook {

using namespace dh::ui;

std::string invoice::Digits(std::string_view typed, int width) {
    const std::string t = rt::trim(typed);
    const bool number = !t.empty() && static_cast<int>(t.size()) <= width &&
                        std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    return number ? rt::zeroPad(std::stoll(t), static_cast<size_t>(width)) : std::string(static_cast<size_t>(width), '0');
}

bool invoice::AllZero(std::string_view s) {
    const std::string t = rt::trim(s);
    return t.empty() || t.find_first_not_of('0') == std::string::npos;
}

namespace {
// The record field an entry of an invoice form is bound to.
db::Field* FieldOf(const std::string& name) {
    for (db::Field* f : FAK.fields())
        if (f && f->fullName() == name) return f;
    return nullptr;
}
}  // namespace

InvoiceHeaderForm::InvoiceHeaderForm(std::string procedure, int request)
    : Form(std::move(procedure), "Form FAKTURE", FAK, *RELATE_FAKTURE), mode_(request) {}

int InvoiceHeaderForm::AddCodeLookup(int entry, db::AccessRefBase& access, db::Key& key, std::function<void()> in,
                                     dh::ui::Procedure pick, std::function<void()> back, bool zeroPasses,
                                     bool tableRule) {
    const int b = AddButton("...");
    C(b).name = "LOOKUP:" + C(entry).name;
    C(b).skip = true;
    lookups_.push_back({entry, FieldOf(C(entry).name), b, &access, &key, std::move(in), std::move(pick), std::move(back),
                        zeroPasses, tableRule});
    return b;
}

bool InvoiceHeaderForm::LookupCode(int entry) {
    for (CodeLookup& l : lookups_) {
        if (l.entry != entry) continue;
        db::Field& f = *l.field;
        // A hidden field (the other currency, the exemption while VAT is
        // charged) is not looked up.
        if (C(entry).hidden || (l.zeroPasses && invoice::AllZero(f.text()))) return true;
        l.in();
        if ((*l.access)->TryFetch(*l.key) != 0) {
            if (mode_ == ViewRecord || mode_ == DeleteRecord) return false;
            if (CallProcedure(l.pick, SelectRecord) != RequestCompleted) return false;
            l.back();
        }
        if (l.tableRule && RELATE_FAKTURE->Me->ValidateField(f.number()) != 0) return false;
        return true;
    }
    return true;
}

bool InvoiceHeaderForm::TakeLookupButton(int control) {
    for (CodeLookup& l : lookups_) {
        if (l.button != control) continue;
        if (l.entry == artikal_) ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
        l.in();
        if (CallProcedure(l.pick, SelectRecord) == RequestCompleted) {
            l.back();
            TakeCodePicked(l.entry);
        }
        Select(l.entry);
        return true;
    }
    return false;
}

void InvoiceHeaderForm::DisableLookups() {
    for (const CodeLookup& l : lookups_) Disable(l.button);
}

void InvoiceHeaderForm::HideField(int id, bool hide) {
    Hide(id, hide);
    if (id > 1 && !C(id).label.empty() && C(id - 1).kind == ControlKind::Prompt && C(id - 1).text == C(id).label)
        Hide(id - 1, hide);
}

void InvoiceHeaderForm::LookupNames() {
    OVA.OZNAKA = FAK.OZNAKA.clipped();
    if (ACCESS_OVALUTE->TryFetch(OVA.PO_OZNACI) != 0) OVA.clear();
    TIP.TIP = FAK.LASTUSER.value();
    if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) != 0) TIP.clear();
    NAZ.ANALITIKA = FAK.KUPAC.clipped();
    if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) NAZ.clear();
    TRM.TM = FAK.TM.clipped();
    if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0) TRM.clear();
}

void InvoiceHeaderForm::PadCodes(int entry) {
    if (entry == tm_) FAK.TM = invoice::Digits(FAK.TM.clipped(), 6);
    if (entry == konto_) FAK.KONTO = invoice::Digits(FAK.KONTO.clipped(), 3);
    if (entry == kupac_) FAK.KUPAC = invoice::Digits(FAK.KUPAC.clipped(), 5);
    if (entry == siframagp_ && !invoice::AllZero(FAK.SIFRAMAGP.clipped())) {
        FAK.SIFRAMAGP = invoice::Digits(FAK.SIFRAMAGP.clipped(), 3);
        ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
    }
}

bool InvoiceHeaderForm::CheckDeleteRight() {
    const std::string login = invoice::LoginOf(GLO_NAME.get());
    PRAVA.LOGIN_NAME = login;
    if (ACCESS_PRAVA->TryFetch(PRAVA.PO_LOGIN_NAME) == 0 && PRAVA.ADM_RW.value() == 0) {
        Refuse("Korisnik:" + rt::trim(login) + " nema pravo brisanja!");
        deleteRefused_ = true;
        return false;
    }
    return true;
}

bool InvoiceHeaderForm::CheckCooperative() {
    if (FAK.ZAD.value() != 0 && (FAK.ARTIKAL.clipped().empty() || FAK.SIFRAMAGP.clipped().empty())) {
        Refuse("Niste uneli za koju se kulturu odnosi zaduženje");
        Select(siframagp_);
        return false;
    }
    return true;
}

bool InvoiceHeaderForm::CheckChargeWarehouse() {
    const std::string mag = FAK.SIFRAMAGP.clipped();
    if (!mag.empty() && mag > "012") {
        Refuse("Šifra magacina mora biti manja ili jednaka od 12!");
        return false;
    }
    return true;
}

bool InvoiceHeaderForm::CheckCommonField(int entry, bool finalPass) {
    if (entry == siframagp_) {
        if (!finalPass && !LookupCode(entry)) return false;
        return CheckChargeWarehouse();
    }
    if (entry == artikal_) ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
    if (!LookupCode(entry)) return false;
    if (entry == datumOtprem_ && FAK.DATUM_OTPREM.value() > FAK.DATUM.value()) {
        Refuse("Datum otpremnice je veći od datuma fakture !");
        return false;
    }
    if (entry == rok_) FAK.VALUTA = FAK.DATUM.value() + FAK.ROK_PLACANJA.value();
    if (entry == valuta_) {
        FAK.ROK_PLACANJA = static_cast<int16_t>(FAK.VALUTA.value() - FAK.DATUM.value());
        if (!finalPass && FAK.POREZ.clipped() == "Nema") Select(val_);
    }
    if (entry == val_ && !finalPass) Select(kurs_);
    return true;
}

bool InvoiceHeaderForm::PassDeleteChecks() {
    CheckDeleteRight();
    if (!CheckCooperative()) return false;
    if (deleteRefused_) {
        deleteRefused_ = false;
        Select(CancelButton);
        return false;
    }
    return true;
}

void InvoiceHeaderForm::TakeOk(int control) {
    if (mode_ == ViewRecord) {
        Close(RequestCancelled);
        return;
    }
    if (mode_ == DeleteRecord) {
        RunDelete();
        return;
    }
    if (!CheckCooperative()) return;
    PrepareSave();
    Form::TakeAccepted(control);
    validating_ = false;
}

void InvoiceHeaderForm::ShowOtherCurrency() {
    for (int id : otherCurrency_) HideField(id, FAK.DEVIZNO.value() == 0);
}

void InvoiceHeaderForm::TakeOtherCurrencyBox() {
    ShowOtherCurrency();
    if (FAK.DEVIZNO.value() != 0) Select(iznosdev_);
}

}  // namespace dh::billbook

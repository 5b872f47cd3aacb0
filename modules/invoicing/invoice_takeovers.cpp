// What the invoice form UpdateFAKTURE takes over from elsewhere: the
// dispatch note (picked or typed, and its lines at the first save), the
// advance invoice a final invoice settles, the contract of a public-sector
// buyer, the cooperative charge, the reference totals and the lines of a
// text file named in the VAT note.
#include <filesystem>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/references/references.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::billbook {

using namespace dh::ui;

namespace {

// The cooperative tab serves invoices numbered below 10000 of warehouses up
// to 012, and of 070 and 099.
bool CooperativeAvailable() {
    const std::string mag = FAK.MAGACIN.clipped();
    return FAK.BROJ.clipped() < "10000" && (mag <= "012" || mag == "070" || mag == "099");
}

}  // namespace

void invoice::InsertDirectly(db::FileManager& fm, const db::Table& record, std::string_view table) {
    db::Params values;
    std::string marks;
    for (const db::Field* f : record.fields()) {
        values.push_back(f->toSql());
        marks += marks.empty() ? "?" : ", ?";
    }
    db::Execute(fm, "INSERT INTO " + std::string(table) + " VALUES (" + marks + ")", values);
}

bool invoice::AddDirectly(db::FileManager& fm, const db::Table& record, std::string_view table) {
    try {
        InsertDirectly(fm, record, table);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void InvoiceForm::ShowCooperative() {
    invoice::EnablePage(*this, sheet_, 2, CooperativeAvailable() && mode_ != ViewRecord && mode_ != DeleteRecord);
    for (int id : cooperative_) HideField(id, FAK.ZAD.value() == 0);
}

void InvoiceForm::PickDispatchNote() {
    if (dh::partnerbook::CallExported("IzaberiOTP", SelectRecord) != RequestCompleted) return;
    FAK.BROJ_OTPREM = rt::zeroPad(NOTP.KNJIGA.value(), 2) + "-" + rt::zeroPad(NOTP.BROJ.value(), 5);
    FAK.DATUM_OTPREM = NOTP.DATUM.value();
    FAK.NACIN_OTPREM = NOTP.VOZILO.clipped();
    ShowKind();
}

void InvoiceForm::PickAdvanceInvoice() {
    // A row chosen by "&Select" or by the list's own button is taken; a list
    // closed without a choice changes nothing.
    CallProcedure(IzaberiReferencuFAK, SelectRecord);
    if (!references::ReferenceChosen()) return;
    FAK.BROJREFERENCE =
        dh::invoices::InvoiceReference(FAK1.BROJ.clipped(), FAK1.MAGACIN.clipped(), static_cast<int>(RAD_GOD.get()));
    FAK.DATUMREFERENCE = FAK1.DATUM.value();
    FAK.AOSN1 = FAK1.OSN1.value();
    FAK.AOSN2 = FAK1.OSN2.value();
    FAK.APDV1 = FAK1.PDV1.value();
    FAK.APDV2 = FAK1.PDV2.value();
    FAK.AIZNOS = FAK1.IZNOS_ZA_NAP.value();
    if (FAK1.IZNOS_ZA_NAP.value() != 0) FAK.KONACAN = 1;
}

void InvoiceForm::AskContract() {
    if (Message("Preuzmi podatke o ugovoru?", "PODACI O UGOVORU", rt::Icon::Question, "Da|Ne") != 1) return;
    FAK.BROJUGOVORA = NAZ.BROJUGOVORA.clipped();
    FAK.DATUMUGOVORA = NAZ.DATUMUGOVORA.value();
}

int InvoiceForm::AddDispatchLines() {
    const std::string no = FAK.BROJ_OTPREM.clipped();
    const std::string book = rt::sub(no, 1, 2), number = rt::sub(no, 4, 5);
    auto toInt = [](const std::string& t) {
        try {
            return std::stoi(rt::trim(t));
        } catch (const std::exception&) {
            return 0;
        }
    };
    NOTP.KNJIGA = static_cast<int16_t>(toInt(book));
    NOTP.BROJ = toInt(number);
    if (ACCESS_NOTP->TryFetch(NOTP.PO_BROJU) != 0) {
        pending_.push_back({true, "Nema otpremnice br. " + book + "-" + number});
        return 0;
    }
    const bool ima = FAK.POREZ.clipped() == "Ima";
    const std::string day = rt::zeroPad(rt::today(), 5), clock = rt::zeroPad(rt::clock(), 7);
    int added = 0;
    OTPS.clear();
    OTPS.KNJIGA = NOTP.KNJIGA.value();
    OTPS.BROJ = NOTP.BROJ.value();
    ACCESS_OTPSTAV->Set(OTPS.PO_BROJU);
    while (ACCESS_OTPSTAV->TryNext() == 0 && OTPS.KNJIGA.value() == NOTP.KNJIGA.value() &&
           OTPS.BROJ.value() == NOTP.BROJ.value()) {
        FPR.clear();
        FPR.RBR = day + clock + rt::zeroPad(added + 1, 4);
        FPR.MAGACIN = FAK.MAGACIN.clipped();
        FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
        FPR.BROJ = FAK.BROJ.clipped();
        FPR.ARTIKAL = OTPS.ARTIKAL.clipped();
        FPR.KOLICINA = OTPS.KOLICINA.value();
        FPR.FAK_CENA = OTPS.CENA.value();
        FPR.RABAT = OTPS.RABAT.value();
        if (NOTP.ZAD.value() != 0) {
            FPR.SIFRAMAGP = NOTP.SIFRAMAGP.clipped();
            FPR.ARTIKALP = NOTP.ARTIKALP.clipped();
        }
        FPR.IZNOS = FPR.KOLICINA.value() * FPR.FAK_CENA.value();
        FPR.IZN_RABATA = FPR.KOLICINA.value() * FPR.FAK_CENA.value() * FPR.RABAT.value() / 100;
        ART.SIFRAMAG = FAK.MAGACIN.clipped();
        ART.ARTIKAL = FPR.ARTIKAL.clipped();
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) == 0) {
            FPR.NAZIV = ART.NAZIV.clipped();
            FPR.JMR = ART.JEDMERE.clipped();
            PTA.TARIFA = ART.TARIFA.clipped();
            if (ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI) != 0) PTA.clear();
            FPR.STOPA = PTA.STOPA.value();
            FPR.ZNAK_TARIFE = rt::sub(ART.TARIFA.clipped(), 3, 1);
            FPR.IZNOS_POREZA = ima ? (FPR.IZNOS.value() - FPR.IZN_RABATA.value()) * FPR.STOPA.value() / 100 : 0.0;
            FPR.ROB_CENA = FPR.FAK_CENA.value();
            FPR.TARIFA = rt::zeroPad(std::atoll(ART.TARIFA.clipped().c_str()), 5);
            TaxRateAccount = "999";
            TaxRateLookup(FPR.TARIFA.clipped(), FAK.DATUM.value());
            FPR.SINT_POR = TaxRateAccount;
        }
        // Added directly: the line's own field rules are for typed lines.
        if (invoice::AddDirectly(*ACCESS_FPROMET, FPR, "FPROMET")) ++added;
    }
    if (added > 0) {
        FAK.ZAD = NOTP.ZAD.value();
        FAK.SIFRAMAGP = NOTP.SIFRAMAGP.clipped();
        FAK.ARTIKAL = NOTP.ARTIKALP.clipped();
        if (FAK.ZAD.value() == 1 && !NOTP.SIFRAMAG.clipped().empty() && !NOTP.ARTIKALP.clipped().empty())
            pending_.push_back({false, "Uneto je i zaduženje u zadruzi, unesi paritete!"});
        pending_.push_back({true, "Unete su stavke sa otpremnice."});
    }
    return added;
}

void InvoiceForm::ImportTextLines() {
    const std::string poruka = FAK.PORUKA.clipped();
    if (poruka.empty() || poruka[0] != '#') return;
    const std::string file = rt::trim(rt::sub(poruka, 2, 29));
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(rt::mapPath(file), ec)) return;
    dh::partnerbook::CallExported("PUNI_STAVKE_TXT");
}

void InvoiceForm::ReadReferenceTotals() {
    ukupnoIznos_ = ukupnoPdv1_ = ukupnoPdv2_ = 0;
    refKeys_.clear();
    Control& list = C(refList_);
    list.rows.clear();
    if (mode_ == InsertRecord) return;
    // Every reference row of the invoice, in key order; the totals cover all
    // of them.
    const std::string mag = FAK.MAGACIN.clipped(), kind = FAK.VRSTAKNJIZ.clipped(), broj = FAK.BROJ.clipped();
    FR.clear();
    FR.MAGACIN = mag;
    FR.VRSTAKNJIZ = kind;
    FR.BROJ = broj;
    ACCESS_FAKREF->Set(FR.PO_BROJU);
    while (ACCESS_FAKREF->TryNext() == 0 && FR.MAGACIN.clipped() == mag && FR.VRSTAKNJIZ.clipped() == kind &&
           FR.BROJ.clipped() == broj) {
        ListRow row;
        row.cells = {FR.BROJREFERENCE.clipped(), rt::format(static_cast<long long>(FR.DATUMREFERENCE.value()), "@d6b"),
                     rt::format(FR.PDV1.value(), "@n-17.2b"), rt::format(FR.PDV2.value(), "@n-17.2b"),
                     rt::format(FR.IZNOS.value(), "@n-17.2b")};
        list.rows.push_back(std::move(row));
        refKeys_.push_back(FR.BROJREFERENCE.clipped());
        ukupnoPdv1_ += FR.PDV1.value();
        ukupnoPdv2_ += FR.PDV2.value();
        ukupnoIznos_ += FR.IZNOS.value();
    }
    if (list.selected >= static_cast<int>(list.rows.size())) list.selected = static_cast<int>(list.rows.size()) - 1;
    if (list.selected < 0 && !list.rows.empty()) list.selected = 0;
}

void InvoiceForm::EditReference(int request) {
    if (mode_ != ChangeRecord) return;
    const int row = C(refList_).selected;
    FR.clear();
    FR.MAGACIN = FAK.MAGACIN.clipped();
    FR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
    FR.BROJ = FAK.BROJ.clipped();
    if (request != InsertRecord) {
        if (row < 0 || row >= static_cast<int>(refKeys_.size())) return;
        FR.BROJREFERENCE = refKeys_[static_cast<size_t>(row)];
        if (ACCESS_FAKREF->TryFetch(FR.PO_BROJU) != 0) return ReadReferenceTotals();
    }
    CallProcedure(UpdateFAKREF, request);
    ReadReferenceTotals();
}

void InvoiceForm::TakeEvent(const Event& e) {
    if (e.control == refList_ && refList_ != 0) {
        if (e.kind == EventKind::DoubleClick) return EditReference(ChangeRecord);
        if (e.kind == EventKind::Popup) {
            if (e.text == "&Insert") return EditReference(InsertRecord);
            if (e.text == "&Change") return EditReference(ChangeRecord);
            if (e.text == "&Delete") return EditReference(DeleteRecord);
            return;
        }
    }
    Form::TakeEvent(e);
}

}  // namespace dh::billbook

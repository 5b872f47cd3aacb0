// The storno and the delete guard of the invoice form UpdateFAKTURE.
//
// A change saved with "STORNO FAKTURE" ticked and a statement date makes a
// storno invoice: the next number of the same kind and warehouse, dated at
// the statement date, the cancelled invoice's lines with negated quantities
// and amounts, and the cancelled invoice's reference. The check that no
// storno exists yet, the numbering, the storno header and lines and the
// store of the cancelled invoice are one transaction, so two saves at once
// cannot make two stornos and an interrupted one leaves nothing behind.
//
// A delete is refused without the delete right, for an invoice cancelled at
// the e-invoice system, and when its postings cannot be removed; otherwise
// the postings, lines, log row and header go in one transaction.
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/rights.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

namespace dh::billbook {

using namespace dh::ui;

void InvoiceForm::ShowStornoGroup() {
    const bool storno = !FAK.STORNOREFERENCA.clipped().empty();
    const bool cancelledAtSef = FAK.COPYINDICATOR.value() == 1 && FAK.SOFTWAREID.clipped() == "14";
    if (mode_ != InsertRecord) Enable(copyIndicator_, !storno && !(mode_ == ChangeRecord && cancelledAtSef));
    for (int id : stornoGroup_) HideField(id, FAK.COPYINDICATOR.value() != 1);
}

bool InvoiceForm::CreateStorno() {
    const std::string ref =
        dh::invoices::InvoiceReference(FAK.BROJ.clipped(), FAK.MAGACIN.clipped(), static_cast<int>(RAD_GOD.get()));
    const db::SqlValue found =
        db::SelectValue(*ACCESS_FAKTURE, "SELECT STORNOREFERENCA FROM FAKTURE WHERE STORNOREFERENCA = ?", {ref});
    if (const auto* t = std::get_if<std::string>(&found); t && rt::trim(*t) == ref) {
        pending_.push_back({false, "Storno ove fakture vec postoji u bazi!"});
        return true;
    }
    const int32_t n = invoice::NextInvoiceNumber(ainc_, FAK.VRSTAKNJIZ.clipped(), FAK.MAGACIN.clipped());
    if (n == 0) {
        const auto& e = ainc_.Error();
        stornoFailure_ = std::to_string(e.code) + " # " + e.driverMessage;
        return false;
    }
    const std::string broj = dh::datalib::FiveDigits(n);
    FAK2.restore(FAK.save());
    FAK2.BROJ = broj;
    FAK2.LASTUSER = FAK.IDPDVSTORNO.value();
    FAK2.STORNOREFERENCA = ref;
    FAK2.DATUM = FAK.DATUMSTORNOIZJAVE.value();
    FAK2.VALUTA = FAK.DATUMSTORNOIZJAVE.value();
    FAK2.DATUMSTORNOIZJAVE = 0;
    FAK2.COPYINDICATOR = 0;
    FAK2.IDPDVSTORNO = 0;
    FAK2.PROKNJIZENO = 0;
    FAK2.IZNOS_ZA_NAP = 0;
    if (!invoice::AddDirectly(*ACCESS_FAKTUREAlias2, FAK2, "FAKTURE")) return true;  // no storno, no message; the save goes on
    // The lines in line-id order while they belong to the cancelled invoice.
    int counter = 0;
    FPR.clear();
    FPR.MAGACIN = FAK.MAGACIN.clipped();
    FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
    FPR.BROJ = FAK.BROJ.clipped();
    ACCESS_FPROMET->Set(FPR.PO_MVB);
    while (ACCESS_FPROMET->TryNext() == 0 && FPR.MAGACIN.clipped() == FAK.MAGACIN.clipped() &&
           FPR.VRSTAKNJIZ.clipped() == FAK.VRSTAKNJIZ.clipped() && FPR.BROJ.clipped() == FAK.BROJ.clipped()) {
        FPR1.restore(FPR.save());
        FPR1.BROJ = broj;
        FPR1.RBR = "STORNO" + ref + rt::zeroPad(++counter, 5);
        FPR1.IZNOS_POREZA = -FPR.IZNOS_POREZA.value();
        FPR1.KOLICINA = -FPR.KOLICINA.value();
        FPR1.IZN_RABATA = -FPR.IZN_RABATA.value();
        FPR1.IZNOS = -FPR.IZNOS.value();
        FPR1.KOLICINAP = -FPR.KOLICINAP.value();
        FPR1.IDPDV = 0;
        if (!invoice::AddDirectly(*ACCESS_FPROMETAlias, FPR1, "FPROMET")) {
            stornoFailure_ = "FPROMET";
            return false;
        }
    }
    pending_.push_back({false, "Uspesno je kreirana storno fakture pod brojem " + broj + " !"});
    return true;
}

void InvoiceForm::RunDelete() {
    if (!PassDeleteChecks()) return;
    if (FAK.COPYINDICATOR.value() == 1 && FAK.SOFTWAREID.clipped() == "14") {
        Refuse("Faktura je stornirana i kao takva ne može se izbrisati!");
        Close(RequestCancelled);
        return;
    }
    const std::string mag = FAK.MAGACIN.clipped(), kind = FAK.VRSTAKNJIZ.clipped(), broj = FAK.BROJ.clipped();
    db::Transaction tx({ACCESS_FAKTURE.get(), ACCESS_FPROMET.get(), ACCESS_YLOG.get()}, 2000,
                       "FAKTURA " + mag + kind + broj);
    auto refuse = [&] {
        tx.Rollback();
        Refuse("Greška prilikom brisanja, pokušajte ponovo");
        Close(RequestCancelled);
    };
    if (!tx) return refuse();
    tx.Step(1, "KNJIZIFAKTURU");
    if (KNJIZIFAKTURU(1) != 0) return refuse();
    tx.Step(2, "YLOG");
    dh::datalib::WriteYLOG(dh::datalib::YlogDocumentKey("M", mag, kind, broj), dh::datalib::YlogDelete);
    tx.Step(3, "FAKTURE");
    if (ACCESS_FAKTURE->Fetch(FAK.PO_BROJU) != 0 || RELATE_FAKTURE->Delete(false) != 0) return refuse();
    if (!tx.Commit()) {
        Refuse(tx.Failure());
        Close(RequestCancelled);
        return;
    }
    Close(RequestCompleted);
}

}  // namespace dh::billbook

// UpdateFAKREF: "Form FAKREF", one reference of an invoice to an earlier
// invoice: its number, date, the advance's payment date, amount, bases and
// VAT. "IZABERI REFERENCU" fills them from an invoice picked in
// IzaberiReferencuFAK; the user may then change any of them (to use part
// of an advance). A credit or debit note refers by number and date only.
#include <array>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/references/references.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class ReferenceForm : public Form {
public:
    ReferenceForm()
        : Form("UpdateFAKREF", "Form FAKREF", FR, *RELATE_FAKREF),
          owner_{FR.MAGACIN.clipped(), FR.VRSTAKNJIZ.clipped(), FR.BROJ.clipped()} {
        AddField("REFERENCA:", FR.BROJREFERENCE, "@s19");
        pick_ = AddButton("IZABERI REFERENCU");
        AddField("DATUM REFERENCE:", FR.DATUMREFERENCE, "@d5b");
        amounts_ = {AddField("Datum uplate avansa:", FR.DATUMUPLATE, "@d6"),
                    AddField("Ukupan iznos avansa:", FR.IZNOS, "@n-17.2"),
                    AddField("Iznos osnovice avansa po posebnoj stopi:", FR.OSN1, "@n-17.2"),
                    AddField("Iznos osnovice avansa po opštoj stopi:", FR.OSN2, "@n-17.2"),
                    AddField("Avansirani PDV po posebnoj stopi:", FR.PDV1, "@n-17.2"),
                    AddField("Avansirani PDV po opštoj stopi:", FR.PDV2, "@n-17.2")};
    }

    // A new reference belongs to the invoice whose key the list primed.
    void PrimeRecord() override {
        FR.MAGACIN = owner_[0];
        FR.VRSTAKNJIZ = owner_[1];
        FR.BROJ = owner_[2];
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        const auto kind = dh::invoices::KindOf(FAK.BROJ_OTPREM.clipped());
        if (kind == dh::invoices::InvoiceKind::CreditNote || kind == dh::invoices::InvoiceKind::DebitNote)
            for (int id : amounts_) Disable(id);
        if (Request() == ViewRecord) Disable(pick_);
        return 0;
    }

    // The pick fills the reference from the chosen invoice; a pick list
    // closed without a choice leaves the fields as they are.
    void TakeAccepted(int control) override {
        if (control != pick_) return Form::TakeAccepted(control);
        CallProcedure(IzaberiReferencuFAK, SelectRecord);
        FR.MAGACIN = FAK.MAGACIN.clipped();
        FR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
        FR.BROJ = FAK.BROJ.clipped();
        if (references::ReferenceChosen()) references::CopyReference();
    }

private:
    std::array<std::string, 3> owner_;
    std::array<int, 6> amounts_{};
    int pick_ = 0;
};

}  // namespace

void UpdateFAKREF() {
    dh::db::OpenTables open(RELATE_FAKREF, ACCESS_FAKTUREAlias);
    ReferenceForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateFAKREF);

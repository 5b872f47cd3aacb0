// IzaberiReferencuFAK: "IZABERI REFERENCU", the earlier invoices of the
// current invoice's customer that it may refer to: advance invoices in
// green, credit and debit notes in grey, the total payable of every listed
// row under the list.
#include "modules/invoicing/references/references.h"

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

thread_local bool t_chosen = false;

constexpr long kGreen = 128L << 8;
constexpr long kGrey = 128L | (128L << 8) | (128L << 16);

// The row colour of an invoice by the first letter of its dispatch-note
// field: advances green, credit and debit notes grey.
long LetterColor(std::string_view brojOtprem) {
    switch (dh::invoices::KindOf(brojOtprem)) {
    case dh::invoices::InvoiceKind::Advance: return kGreen;
    case dh::invoices::InvoiceKind::CreditNote:
    case dh::invoices::InvoiceKind::DebitNote: return kGrey;
    default: return kDefaultColor;
    }
}

class ReferenceList : public Browse {
public:
    ReferenceList() : Browse("IzaberiReferencuFAK", "IZABERI REFERENCU", FAK1) {
        std::string filter = "(FAK1:KUPAC=FAK:KUPAC AND FAK1:DATUM<=FAK:DATUM)";
        if (FAK.KONACAN.value() != 0) filter += " AND sub(FAK1:BROJ_OTPREM,1,1)='A'";
        View().setFilter(filter);
        AddTab({"&1) MAGACIN", &FAK1.PO_BROJU, false, LocatorKind::Incremental, &FAK1.MAGACIN, "@n03"});
        AddColumn("MAGACIN", FAK1.MAGACIN, "@n03");
        AddColumn("BROJ", FAK1.BROJ, "@n05");
        AddColumn("DATUM", FAK1.DATUM, "@d5");
        AddColumn("KONTO", FAK1.KONTO, "@n03");
        AddColumn("KUPAC", FAK1.KUPAC, "@n05");
        AddColumn("PDV1", FAK1.PDV1, "@n-14.2B", 'R');
        AddColumn("PDV2", FAK1.PDV2, "@n-14.2B", 'R');
        AddColumn("IZNOS", FAK1.IZNOS_ZA_NAP, "@n-14.2", 'R');
        for (auto& c : C(ListId()).columns) c.colored = true;
        AddTotal(FAK1.IZNOS_ZA_NAP, total_);
        C(AddString(Binding::of(total_, "UKUPNO"), "@n-17.2")).label = "UKUPNO:";
        C(AddPrompt("avansi")).textColor = kGreen;
        C(AddPrompt("odobrenje-zaduzenje")).textColor = kGrey;
        AddAction("IZABERI REFERENCU", 0, [this] {
            FR.MAGACIN = FAK1.MAGACIN.clipped();
            FR.VRSTAKNJIZ = FAK1.VRSTAKNJIZ.clipped();
            FR.BROJ = FAK1.BROJ.clipped();
            references::CopyReference();
            t_chosen = true;
            Close(RequestCancelled);
        });
        UseListFormats("billbook");
    }

    void FormatRow(ListRow& row) override { PaintRow(row, LetterColor(FAK1.BROJ_OTPREM.clipped())); }

    double total_ = 0;
};

}  // namespace

bool references::ReferenceChosen() { return t_chosen; }

void references::CopyReference() {
    FR.BROJREFERENCE =
        dh::invoices::InvoiceReference(FAK1.BROJ.clipped(), FAK1.MAGACIN.clipped(), static_cast<int>(RAD_GOD.get()));
    FR.DATUMREFERENCE = FAK1.DATUM.value();
    FR.OSN1 = FAK1.OSN1.value();
    FR.OSN2 = FAK1.OSN2.value();
    FR.PDV1 = FAK1.PDV1.value();
    FR.PDV2 = FAK1.PDV2.value();
    FR.IZNOS = FAK1.IZNOS_ZA_NAP.value();
}

void IzaberiReferencuFAK() {
    t_chosen = false;
    dh::db::OpenTables open(ACCESS_FAKREF, ACCESS_FAKTUREAlias);
    ReferenceList w;
    Library().Run(w);
    if (GLOBALRESPONSE == RequestCompleted) t_chosen = true;
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IzaberiReferencuFAK);

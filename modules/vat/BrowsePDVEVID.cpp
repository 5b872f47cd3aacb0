// BrowsePDVEVID: "PDV EVIDENCIJA", the VAT records of the record type in the
// TIP buffer, by date and document code, with no period limit; typing
// positions the list by date. "Izaberi vrstu evidencije" picks another type
// and shows its records. The VAT lock date is read at opening and every 60
// seconds, so that the forms opened from the list see it current.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/lock_dates.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class VatRecordsList : public dh::ui::Browse {
public:
    VatRecordsList() : Browse("BrowsePDVEVID", "PDV EVIDENCIJA", PDV) {
        AddRange(PDV.TIP, TIP.TIP);
        dh::taxbook::AddRecordColumns(*this, "@d5");
        AddColumn("OPIS", PDV.OPIS, "@s20");
        SetUpdateProcedure(UpdatePDVEVID);
        dh::taxbook::AddTypeChoice(*this);
        UseListFormats("taxbook");
        SetTimer(6000);
    }
    void TakeTimer() override { dh::vat::LoadVatLockDate(); }
};

}  // namespace

void BrowsePDVEVID() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID, ACCESS_ZPDV);
    dh::vat::LoadVatLockDate();
    VatRecordsList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, BrowsePDVEVID);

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
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class VatRecordsList : public dh::ui::Browse {
public:
    VatRecordsList() : Browse("BrowsePDVEVID", "PDV EVIDENCIJA", PDV) {
        AddRange(PDV.TIP, TIP.TIP);
        AddColumn("DATUM", PDV.DATUM, "@d5");
        AddColumn("NALOG", PDV.DOKUMENT, "@s9");
        AddColumn("RACUN", PDV.RACUN, "@s10");
        AddColumn("KOMITENT", PDV.KOMITENT, "@s20");
        AddColumn("IZNOS", PDV.IZNOS, "@n-15.2b", 'R');
        AddColumn("POSEBNA T.", PDV.OSNOVA1, "@n-15.2b", 'R', "OSNOVICA");
        AddColumn("OPSTA T.", PDV.OSNOVA2, "@n-15.2b", 'R', "OSNOVICA");
        AddColumn("POSEBNA T.", PDV.PDV1, "@n-15.2b", 'R', "IZNOS PDV");
        AddColumn("OPSTA T.", PDV.PDV2, "@n-15.2b", 'R', "IZNOS PDV");
        AddColumn("PIB", PDV.PIB, "@s15");
        AddColumn("OPIS", PDV.OPIS, "@s20");
        AddTab({"PDV evidencija", &PDV.PO_TIP, false, dh::ui::LocatorKind::Incremental, &PDV.DATUM, "@d5"});
        SetUpdateProcedure(UpdatePDVEVID);
        AddString(dh::ui::Binding::of(TIP.NAZIV), "@s30");
        AddAction(
            "Izaberi vrstu evidencije", 0,
            [this] {
                dh::ui::CallProcedure(SelectTIPEVID, dh::ui::SelectRecord);
                ResetList();
            },
            false, false);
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

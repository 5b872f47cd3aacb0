// PregledNadoknade: "PDV NADOKNADE", the farmers' VAT compensation records
// (type 99) of the period the VAT period dialog asks first, with the
// compensation as a percentage of its base (red when it is not the checked
// rate) and the totals of the whole period. The button prints the register.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/farmer_compensation.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace {

class CompensationRecordsList : public dh::taxbook::CompensationList {
public:
    CompensationRecordsList()
        : CompensationList("PregledNadoknade", "PDV NADOKNADE", PDV, PDV.PO_TIP, "A.TIP = 99") {
        AddAction("EVIDENCIJA PDV NADOKNADE (8%)", 0, [this] { Call(RNadoknade); });
    }
};

}  // namespace

void PregledNadoknade() {
    if (dh::ui::CallProcedure(OdrediPeriodPDV) != dh::ui::RequestCompleted) {
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    dh::taxbook::LoadCompensationType();
    CompensationRecordsList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PregledNadoknade);

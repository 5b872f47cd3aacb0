// RPDVKnjige: the printed VAT books of a range of record types for a period,
// both asked first in InitRPDV (a cancel prints nothing): the VAT records of
// the types from ODVRSTE to DOVRSTE dated from ODDATUMA to DODATUMA, in
// type, date and document order, one group per type headed by its number,
// name and period and closed by its totals.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void RPDVKnjige() {
    if (dh::ui::CallProcedure(InitRPDV) != dh::ui::RequestCompleted) {
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    dh::db::View view(PDV);
    view.join(TIP, {{&TIP.TIP, &PDV.TIP}}, false);
    view.setOrder(PDV.PO_TIP);
    view.setSqlFilter(dh::taxbook::PeriodCondition() + " AND A.TIP>=" + std::to_string(dh::taxbook::ODVRSTE.get()) +
                      " AND A.TIP<=" + std::to_string(dh::taxbook::DOVRSTE.get()));
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(dh::taxbook::PrintVatBook(view, false, "RPDVKnjige", ui));
}

DH_EXPORT_PROCEDURE(taxbook, RPDVKnjige);

// RPDVEvidS: the print of the VAT records of one record type (the type the
// PDV buffer holds when it starts) dated within the working period, in type,
// date and document order, under the type's number and name, with the totals
// of the five amounts at the end. A query the calling list left in
// QUERYRESULT narrows this one print and is cleared. The caller's PDV and
// TIP buffers are left as they were.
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

void RPDVEvidS() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const dh::db::RecordImage record = PDV.save(), type = TIP.save();
    dh::db::View view(PDV);
    view.join(TIP, {{&TIP.TIP, &PDV.TIP}});
    view.setOrder(PDV.PO_TIP);
    view.addRange(PDV.TIP, dh::db::SqlValue{static_cast<int64_t>(PDV.TIP.value())});
    view.setSqlFilter(dh::taxbook::PeriodCondition());
    dh::rt::ExprBindings names;
    dh::taxbook::BindBookNames(names);
    view.setBindings(&names);
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(dh::taxbook::PrintVatBook(view, true, "RPDVEvidS", ui));
    PDV.restore(record);
    TIP.restore(type);
}

DH_EXPORT_PROCEDURE(taxbook, RPDVEvidS);

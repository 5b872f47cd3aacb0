// RNadoknade72: the print of Stavke72's work table (PDV72_DAT, open while
// that list is), by date and code, under the list's query that QUERYRESULT
// hands over (and is cleared); the sums break wherever the record type
// changes from one row to the next.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/farmer_compensation.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void RNadoknade72() {
    dh::db::OpenTables open(ACCESS_PDVEVIDT);
    const auto record = PDVT.save();
    dh::db::View view(PDVT);
    view.setOrder(PDVT.PO_TIP);
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    dh::report::ViewFeed rows(view);  // takes and clears QUERYRESULT
    GLOBALRESPONSE =
        static_cast<uint8_t>(dh::taxbook::PrintCompensations("RNadoknade72", PDVT, rows.feed(nullptr), ui));
    PDVT.restore(record);
}

DH_EXPORT_PROCEDURE(taxbook, RNadoknade72);

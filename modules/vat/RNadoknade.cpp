// RNadoknade: the register of the farmers' VAT compensations: the VAT
// records of the type in the PDV buffer in the period ODDATUMA..DODATUMA,
// by type, date and code, without the rows whose code begins with "ULK".
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/farmer_compensation.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void RNadoknade() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const auto record = PDV.save();
    const auto type = TIP.save();
    dh::db::View view(PDV);
    view.join(TIP, {{&TIP.TIP, &PDV.TIP}}, false);
    view.addRange(PDV.TIP, int64_t{PDV.TIP});
    view.setOrder(PDV.PO_TIP);
    view.setSqlFilter("A.DATUM >= " + std::to_string(ODDATUMA.get()) + " AND A.DATUM <= " +
                      std::to_string(DODATUMA.get()) + " AND SUBSTR(A.DOKUMENT, 1, 3) <> 'ULK'");
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    dh::report::ViewFeed rows(view, false);
    GLOBALRESPONSE = static_cast<uint8_t>(dh::taxbook::PrintCompensations("RNadoknade", PDV, rows.feed(nullptr), ui));
    PDV.restore(record);
    TIP.restore(type);
}

DH_EXPORT_PROCEDURE(taxbook, RNadoknade);

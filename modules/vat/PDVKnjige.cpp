// PDVKnjige: "PDV EVIDENCIJA", the VAT book of one record type: its VAT
// records dated within the working period (asked first; a cancel closes at
// once), by date and document, with the rates each row implies ("10" and
// "20") and the totals of the five amounts over the rows shown. A row whose
// reduced rate is neither 10 nor 0, or whose general rate is neither 20 nor
// 0, is red. The type is the one in the TIP buffer until "Izaberi vrstu
// evidencije" picks another; "&UPIT" narrows the rows (the rates may be
// asked as PPoseban and POpsta, the period as OdDatuma and DoDatuma) and
// "&ISPIS" prints the rows shown. Nothing is changed here.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class VatBookList : public dh::taxbook::RecordList {
public:
    VatBookList() : RecordList("PDVKnjige", "PDV EVIDENCIJA") {
        AddRange(PDV.TIP, TIP.TIP);
        AddRateColumns(false);
        dh::taxbook::AddTypeChoice(*this);
        AddPrompt("PERIOD:");
        AddString(dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddPrompt(" - ");
        AddString(dh::taxbook::DayBinding(DODATUMA), "@d6.");
        AddTotals();
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(RPDVEvidS, NoRequest, true); });
        UseListFormats("taxbook");
    }
};

}  // namespace

void PDVKnjige() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const uint8_t request = GLOBALREQUEST;
    if (CallProcedure(OdrediPeriodPDV) != RequestCompleted) {
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    GLOBALREQUEST = request;
    VatBookList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PDVKnjige);

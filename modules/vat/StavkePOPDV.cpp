// StavkePOPDV: "POPDV - STAVKE", the VAT records of the working period whose
// record type feeds the annex position in the PO buffer (TIP:ID_POPDV =
// PO:ID), by type, date and document, with the rates each row implies ("10"
// and "20"; red when they are not ones the law knows) and the totals of the
// five amounts over every row the list holds. "&ISPIS" prints the period's
// records of the highlighted row's type; "&UPIT" narrows the list. Nothing is
// changed here.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class PositionRecords : public dh::taxbook::RecordList {
public:
    PositionRecords() : RecordList("StavkePOPDV", "POPDV - STAVKE") {
        Join(TIP, {{&TIP.TIP, &PDV.TIP}}, false);
        AddRange(TIP.ID_POPDV, PO.ID);
        AddString(Binding::of(PO.ID), "@s9");
        AddString(Binding::of(PO.NAZIV), "@s80");
        AddPrompt("PERIOD:");
        AddString(dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddPrompt(" - ");
        AddString(dh::taxbook::DayBinding(DODATUMA), "@d6.");
        AddRateColumns(true);
        AddString(Binding::of(TIP.NAZIV), "@s30");
        AddTotals();
        AddAction("&ISPIS", 0, [this] { Call(RPDVEvidS); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("taxbook");
    }
};

}  // namespace

void StavkePOPDV() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const dh::db::RecordImage type = TIP.save();
    PositionRecords w;
    dh::taxbook::Library().Run(w);
    TIP.restore(type);
}

DH_EXPORT_PROCEDURE(taxbook, StavkePOPDV);

// PojedinacnaPDVe: "Browse the SEFP file", the individual VAT recordings of
// the state e-invoice system, kept by hand, by document key or by date; the
// standard buttons open UpdateSEFP.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class IndividualRecordingsList : public Browse {
public:
    IndividualRecordingsList() : Browse("PojedinacnaPDVe", "Browse the SEFP file", SPO) {
        AddColumn("dokument ACC", SPO.DOKUMENTACC, "@s20");
        AddColumn("Datum", SPO.DATUM, "@d5");
        AddColumn("year", SPO.YEAR, "@n04");
        AddColumn("vat Period", SPO.VATPERIOD, "@n02");
        AddColumn("calculation Number", SPO.CALCULATIONNUMBER, "@s20");
        AddColumn("recording Date", SPO.RECORDINGDATE, "@s25");
        AddColumn("vat Recording Status", SPO.VATRECORDINGSTATUS, "@n-7", 'R');
        AddColumn("status Change Date", SPO.STATUSCHANGEDATE, "@s25");
        AddColumn("total Calculated Vat", SPO.TOTALCALCULATEDVAT, "@n-17.2", 'R');
        AddTab({"&1) PO_ACC", &SPO.PO_ACC, false, LocatorKind::Incremental, &SPO.DOKUMENTACC, "@s20"});
        AddTab({"&2) PO_DATUMU", &SPO.PO_DATUMU, false, LocatorKind::Incremental, &SPO.DATUM, "@d5"});
        SetUpdateProcedure(UpdateSEFP);
        UseListFormats("taxbook");
    }
};

}  // namespace

void PojedinacnaPDVe() {
    dh::db::OpenTables open(RELATE_SEFP);
    IndividualRecordingsList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PojedinacnaPDVe);

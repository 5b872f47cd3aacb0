// ZbirnaPDVe: "ZBIRNA PDV EVIDENCIJA", the summary VAT recordings of the
// state e-invoice system, kept by hand, by calculation number; the standard
// buttons open UpdateSEFZ. "&SEF" and "STAVKE &EVIDENCIJE" only take the
// highlighted row: nothing is exchanged with the state system.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class SummaryRecordingsList : public Browse {
public:
    SummaryRecordingsList() : Browse("ZbirnaPDVe", "ZBIRNA PDV EVIDENCIJA", SZ) {
        AddColumn("calculation Number", SZ.CALCULATIONNUMBER, "@s20");
        AddColumn("Id", SZ.ID, "@s20");
        AddColumn("year", SZ.YEAR, "@n04");
        AddColumn("vat Period", SZ.VATPERIOD, "@n02");
        AddColumn("OD DATUMA", SZ.ODDATUMA, "@d5");
        AddColumn("DO DATUMA", SZ.DODATUMA, "@d5");
        AddTab({"&1) cn", &SZ.PO_CN, false, LocatorKind::Incremental, &SZ.CALCULATIONNUMBER, "@s20"});
        SetUpdateProcedure(UpdateSEFZ);
        AddAction("&SEF", 0, [this] { RefreshList(); });
        AddAction("STAVKE &EVIDENCIJE", 0, [this] { RefreshList(); });
        UseListFormats("taxbook");
    }
};

}  // namespace

void ZbirnaPDVe() {
    dh::db::OpenTables open(RELATE_SEFZ);
    SummaryRecordingsList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, ZbirnaPDVe);

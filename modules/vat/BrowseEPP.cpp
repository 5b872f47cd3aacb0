// BrowseEPP: "EVIDENCIJA PRETHODNOG POREZA", the input-VAT records by
// identifier, record number or recording date. The standard buttons open
// UpdateEPP; "&ISPIS" prints the highlighted record. "SEF" only takes the
// highlighted record: nothing is exchanged with the state system.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/query.h"

namespace {

using namespace dh::ui;

class InputVatRecordsList : public Browse {
public:
    InputVatRecordsList() : Browse("BrowseEPP", "EVIDENCIJA PRETHODNOG POREZA", EPP) {
        AddColumn("ID", EPP.ID, "@n-14", 'R');
        AddColumn("PORESKI PERIOD", EPP.VATPERIOD, "@s20");
        AddColumn("STATUS", EPP.STATUS, "@s19");
        AddColumn("KREIRANJA", EPP.RECORDINGDATE, "@s25", 'L', "D A T U M");
        AddColumn("IZMENE", EPP.STATUSCHANGEDATE, "@s25", 'L', "D A T U M");
        AddColumn("BROJ EVIDENCIJE", EPP.VATDEDUCTIONRECORDNUMBER, "@s30");
        AddTab({"&1) ID", &EPP.PO_ID, false, LocatorKind::Incremental, &EPP.ID, "@n-14"});
        AddTab({"&2) BROJ EVIDENCIJE", &EPP.PO_EVIDENCIJI, false, LocatorKind::Incremental,
                &EPP.VATDEDUCTIONRECORDNUMBER, "@s30"});
        AddTab({"&3) DATUM KREIRANJA", &EPP.PO_DATUMU, false, LocatorKind::Incremental, &EPP.RECORDINGDATE, "@s25"});
        SetUpdateProcedure(UpdateEPP);
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisEPPevidencije); });
        AddAction("SEF", 0, [this] { RefreshList(); });
        UseListFormats("taxbook");
    }

private:
    QueryList query_{"BrowseEPP",
                     {{"ID", "EPP:ID", "@n-14"},
                      {"PORESKI PERIOD", "EPP:VATPERIOD", "@s20"},
                      {"STATUS", "EPP:STATUS", "@s19"},
                      {"BROJ EVIDENCIJE", "EPP:VATDEDUCTIONRECORDNUMBER", "@s30"}},
                     &dh::taxbook::Library().Ini()};
};

}  // namespace

void BrowseEPP() {
    dh::db::OpenTables open(RELATE_EPP);
    InputVatRecordsList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, BrowseEPP);

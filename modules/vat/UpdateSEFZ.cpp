// UpdateSEFZ: "Form SEFZ", the fields of one summary VAT recording of the
// state e-invoice system on eight tabs, saved as typed. The recording date,
// the status, its date and the other party are not shown and stay as stored.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/evat_recordings.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateSEFZ() {
    dh::db::OpenTables open(RELATE_SEFZ);
    dh::taxbook::AllFieldsForm w("UpdateSEFZ", "Form SEFZ", SZ, *RELATE_SEFZ, 8,
                                 {"RECORDINGDATE", "VATRECORDINGSTATUS", "STATUSCHANGEDATE", "RELATEDPARTYIDENTIFIER"});
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdateSEFZ);

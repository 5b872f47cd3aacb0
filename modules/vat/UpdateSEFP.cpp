// UpdateSEFP: "Form SEFP", every stored field of one individual VAT
// recording of the state e-invoice system on five tabs, saved as typed.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/evat_recordings.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void UpdateSEFP() {
    dh::db::OpenTables open(RELATE_SEFP);
    dh::taxbook::AllFieldsForm w("UpdateSEFP", "Form SEFP", SPO, *RELATE_SEFP, 5);
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdateSEFP);

// PREUZMISABLONPOPDV: loads the POPDV positions of the company from the
// template POPDVSH, with their order numbers unchanged, when POPDV holds no
// row at all; a list that holds any row is left as it is (an incomplete list
// is not repaired). A small progress window stays open meanwhile.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/popdv.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void PREUZMISABLONPOPDV() {
    dh::ui::ProgressWindow progress("PREUZMISABLONPOPDV", "PREUZIMANJE POPDV...");
    dh::taxbook::Library().Use(progress);
    progress.Open();
    progress.Step(0);
    {
        dh::db::OpenTables open(ACCESS_POPDV, ACCESS_POPDVSH);
        if (open.MakeUsable() == 0)
            dh::taxbook::RunSql(*ACCESS_POPDV,
                                "INSERT INTO POPDV (ID, NAZIV, REDBR) SELECT ID, NAZIV, REDBR FROM POPDVSH "
                                "WHERE NOT EXISTS (SELECT 1 FROM POPDV)",
                                {}, " #A ");
    }
    progress.Step(100);
    progress.Shut();
}

DH_EXPORT_PROCEDURE(taxbook, PREUZMISABLONPOPDV);

// BrowseTIPEVID: the list of the VAT record types ("Vrste PDV evidencija"),
// kept from the host's menu and used as the record-type pick list of the
// other libraries (request 4: "&Select" leaves the type in the TIP buffer
// and answers 1, Close answers 2). Type 0 is never listed. Under the list
// the return position and book column of the highlighted type's five
// amounts are shown.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/type_lists.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TipEvidList : public dh::ui::Browse {
public:
    TipEvidList() : Browse("BrowseTIPEVID", "Vrste PDV evidencija", TIP) {
        View().setSqlFilter("A.TIP <> 0");
        dh::taxbook::AddTypeColumns(*this, TIP);
        SetUpdateProcedure(UpdateTIPEVID);
        UseListFormats("taxbook");
    }
};

}  // namespace

void BrowseTIPEVID() {
    dh::db::OpenTables open(RELATE_TIPEVID);
    TipEvidList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, BrowseTIPEVID);

// BrowseATIPEVID: the list of the VAT record types ("Vrste PDV evidencija")
// over the second table object TIPEVIDAlias, for forms that need a second
// type beside the one in the TIP buffer: "&Select" leaves the type in the
// TIPA buffer and answers 1, Close answers 2 (the buffer as it was). Type 0
// is never listed; no maintenance. The TIP buffer is never touched.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/type_lists.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SecondTypeList : public dh::ui::Browse {
public:
    SecondTypeList() : Browse("BrowseATIPEVID", "Vrste PDV evidencija", TIPA) {
        View().setSqlFilter("A.TIP <> 0");
        dh::taxbook::AddTypeColumns(*this, TIPA);
        UseListFormats("taxbook");
    }
};

}  // namespace

void BrowseATIPEVID() {
    dh::db::OpenTables open(ACCESS_TIPEVIDAlias);
    const dh::db::RecordImage kept = TIPA.save();
    SecondTypeList w;
    if (dh::taxbook::Library().Run(w) != dh::ui::RequestCompleted && w.Mode() == dh::ui::SelectRecord)
        TIPA.restore(kept);
}

DH_EXPORT_PROCEDURE(taxbook, BrowseATIPEVID);

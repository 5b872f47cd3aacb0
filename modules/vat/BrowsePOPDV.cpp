// BrowsePOPDV: the pick list of the POPDV positions in order-number order.
// When no position has order number 1 the list is first loaded from the
// template (which copies only into an empty list). It has no insert, change
// or delete; for selection "&Select" leaves the row in the POPDV buffer.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/popdv.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class PositionsList : public dh::ui::Browse {
public:
    PositionsList() : Browse("BrowsePOPDV", "POPDV", POPDV) {
        AddColumn("RB", POPDV.REDBR, "@n03", 'R');
        AddColumn("ID", POPDV.ID, "@s9");
        AddColumn("NAZIV", POPDV.NAZIV, "@s255");
        AddTab({"&1) RB", &POPDV.PO_REDBR, false, dh::ui::LocatorKind::Incremental, &POPDV.REDBR, "@n03"});
        UseListFormats("taxbook");
    }
};

// True when a position has order number 1; the buffer is left as it was.
bool HasFirstPosition() {
    const dh::db::RecordImage kept = POPDV.save();
    POPDV.REDBR = 1;
    const bool found = ACCESS_POPDV->TryFetch(POPDV.PO_REDBR) == dh::db::LevelOk;
    POPDV.restore(kept);
    return found;
}

}  // namespace

void BrowsePOPDV() {
    dh::db::OpenTables open(RELATE_POPDV);
    if (!HasFirstPosition()) {
        const int request = GLOBALREQUEST;
        PREUZMISABLONPOPDV();
        GLOBALREQUEST = request;
    }
    const dh::db::RecordImage kept = POPDV.save();
    PositionsList w;
    // A pick list closed without a choice leaves the buffer as the caller had it.
    if (dh::taxbook::Library().Run(w) != dh::ui::RequestCompleted && w.Mode() == dh::ui::SelectRecord)
        POPDV.restore(kept);
}

DH_EXPORT_PROCEDURE(taxbook, BrowsePOPDV);

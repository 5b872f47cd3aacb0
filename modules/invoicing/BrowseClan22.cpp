// BrowseClan22: the lines of clan22 ("PODACI O FIRMI (ČLAN 22)") in line-number order, with
// their form Updateclan22.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void BrowseClan22() {
    RunLineList({"BrowseClan22", "PODACI O FIRMI (ČLAN 22)", "&1) RB", "clan22", "@n-7", dh::ui::LocatorKind::Incremental, Updateclan22}, RELATE_clan22, CLA, CLA.RB, CLA.RED,
                CLA.PO_RB);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseClan22);

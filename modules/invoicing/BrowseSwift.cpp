// BrowseSwift: the lines of SWIFT ("PODACI ZA SWIFT NA FAKTURI") in line-number order, with
// their form UpdateSWIFT.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void BrowseSwift() {
    RunLineList({"BrowseSwift", "PODACI ZA SWIFT NA FAKTURI", "&1) RB", "SWIFT", "@n-7", dh::ui::LocatorKind::Incremental, UpdateSWIFT}, RELATE_SWIFT, SWI, SWI.RB, SWI.RED,
                SWI.PO_RB);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseSwift);

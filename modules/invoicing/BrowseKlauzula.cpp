// BrowseKlauzula: the lines of KLAUZULA ("PODACI ZA FAKTURISANJE") in line-number order, with
// their form UpdateKLAUZULA; its column headings do not sort.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void BrowseKlauzula() {
    RunLineList({"BrowseKlauzula", "PODACI ZA FAKTURISANJE", "&1) PO_RB", "KLAUZULA", "@n1", dh::ui::LocatorKind::Step, UpdateKLAUZULA, false}, RELATE_KLAUZULA, KLA1, KLA1.RB, KLA1.RED,
                KLA1.PO_RB);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseKlauzula);

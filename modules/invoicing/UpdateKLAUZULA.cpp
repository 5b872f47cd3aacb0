// UpdateKLAUZULA: the form of one line of KLAUZULA: its number and its text.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void UpdateKLAUZULA() { RunLineForm("UpdateKLAUZULA", RELATE_KLAUZULA, KLA1, KLA1.RB, KLA1.RED, "@n1", false); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateKLAUZULA);

// UpdateSWIFT: the form of one line of SWIFT: its number and its text.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void UpdateSWIFT() { RunLineForm("UpdateSWIFT", RELATE_SWIFT, SWI, SWI.RB, SWI.RED, "@n-7", true); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateSWIFT);

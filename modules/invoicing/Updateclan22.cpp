// Updateclan22: the form of one line of clan22: its number and its text.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/code_lists.h"

namespace dh::billbook {

void Updateclan22() { RunLineForm("Updateclan22", RELATE_clan22, CLA, CLA.RB, CLA.RED, "@n-7", true); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(Updateclan22);

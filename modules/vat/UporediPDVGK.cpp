// UporediPDVGK: the comparison of the VAT records with the ledger, which has
// no function yet: it says so (message 30) and answers cancelled.
#include "datalib/runtime/exports.h"
#include "modules/vat/taxbook.h"
#include "platform/ui/window.h"

void UporediPDVGK() { dh::ui::NotDefined("UporediPDVGK"); }

DH_EXPORT_PROCEDURE(taxbook, UporediPDVGK);

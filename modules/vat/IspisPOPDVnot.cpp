// IspisPOPDVnot: the print of the computed POPDV annex, only the positions
// that hold an amount (see popdv_review.h).
#include "datalib/runtime/exports.h"
#include "modules/vat/popdv_review.h"
#include "modules/vat/taxbook.h"

void IspisPOPDVnot() { dh::taxbook::RunPopdvPrint(true); }

DH_EXPORT_PROCEDURE(taxbook, IspisPOPDVnot);

// The shop invoice list and the shop choice that comes before it: the pick
// list of every shop, the dialog that takes a shop the user holds a right
// for, and the list of that shop's invoices.
#pragma once
#include "platform/rt/shared_globals.h"

namespace dh::billbook {

// The code of the current shop (three digits), one value for the process,
// blank when the library loads: offered and set by IzaberiProdMF.
extern dh::rt::FixedTextGlobal SHPRODAV;

// "IZABERI PRODAVNICU": every shop by code (PRO buffer), select only.
void SelectProdMF();
// "FAKTURE MALOPRODAJE" shop choice: answers 1 with the chosen shop in the
// PRODAV buffer and in SHPRODAV when the shop exists and the user's rights
// table grants it; 2 otherwise.
void IzaberiProdMF();
// "FAKTURE MALOPRODAJE": the invoices of the shop chosen first.
void BrowseMalFakture();

// The storno copy of the shop invoice in the FAKTURE buffer, after the
// question: the same key with the kind "I", its lines with negated
// quantities and amounts, the header with negated totals, unposted, of VAT
// record type 77. Refused when the copy exists. Lines and header are written
// in one transaction. True when the copy was made. FAKTURE and FPROMET must
// be open.
bool CreateShopStorno();

}  // namespace dh::billbook

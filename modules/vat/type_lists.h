// What the lists of VAT record types share: their columns (number, name,
// POPDV position, input-VAT section and the six accounts, blank when empty)
// and, under the list, the return position and book column of the
// highlighted type's five amounts ("AOP, RB").
#pragma once
#include "datalib/tables/vat/record_types.h"
#include "platform/ui/browse.h"

namespace dh::taxbook {

// Adds the columns, the "Tip" tab (by type number, typing locates) and the
// panel over the record buffer `t` (TIP, or TIPA of the second table object)
// to a list of record types.
void AddTypeColumns(dh::ui::Browse& list, TIPEVID& t);

// The pick list of the record types of one side ("Prodaja" or "Nabavka"):
// the types other than 0 whose NP is blank (both sides) or names the side,
// on the TIP buffer, selection only.
void RunSideTypeList(const char* procedure, const char* side);

}  // namespace dh::taxbook

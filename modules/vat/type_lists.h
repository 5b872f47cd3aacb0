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

}  // namespace dh::taxbook

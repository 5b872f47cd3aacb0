// The pick list "IZABERI OTPREMNICU" that the goods voucher form and the
// invoice forms share: the dispatch notes of one warehouse that nothing has
// taken over yet (take-over date DATUMF 0), optionally of one customer only,
// every book included, with the customer's name, by number or by customer
// code. Select answers completed with the note in the NOTP buffer; Close
// answers cancelled.
#pragma once
#include <string>

#include "platform/db/table.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

// Runs the pick list as `procedure` (window and position key) in `library`,
// whose list formats it uses. `warehouse` holds the warehouse code of the
// caller's document; `customer`, when given, the customer whose notes alone
// are listed.
void RunDispatchNotePick(std::string procedure, const dh::db::Field& warehouse, const dh::db::Field* customer,
                         dh::ui::Library& library);

}  // namespace dh::goodsrow

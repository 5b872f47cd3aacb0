// IspisRashodi: the print of the entrepreneurs' book for the working period,
// the expense half of the book page: columns 12 to 21, to lay beside the income half.
#include "datalib/runtime/exports.h"
#include "modules/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"

void IspisRashodi() { dh::ledgerline::RunBookPrint(dh::ledgerline::BookPart::Expense); }

DH_EXPORT_PROCEDURE(ledgerline, IspisRashodi);

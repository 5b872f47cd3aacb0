// IspisPrihodi: the print of the entrepreneurs' book for the working period,
// the income half of the book page: taxpayer data and columns 1 to 11.
#include "datalib/runtime/exports.h"
#include "modules/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"

void IspisPrihodi() { dh::ledgerline::RunBookPrint(dh::ledgerline::BookPart::Income); }

DH_EXPORT_PROCEDURE(ledgerline, IspisPrihodi);

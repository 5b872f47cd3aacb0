// PKIspis: the print of the entrepreneurs' book for the working period,
// the whole book page: taxpayer data and columns 1 to 21 on one wide page.
#include "datalib/runtime/exports.h"
#include "modules/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"

void PKIspis() { dh::ledgerline::RunBookPrint(dh::ledgerline::BookPart::Whole); }

DH_EXPORT_PROCEDURE(ledgerline, PKIspis);

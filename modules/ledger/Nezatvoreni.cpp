// Nezatvoreni: the voucher headers of every kind whose stored totals do not balance, with grand totals.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_states.h"

void Nezatvoreni() { dh::ledger::RunVoucherStates("Nezatvoreni", "NEZATVORENI NALOZI", true); }

DH_EXPORT_PROCEDURE(ledgerline, Nezatvoreni);

// StanjaNaloga: every voucher header of every kind with its stored totals and balance.
#include "datalib/runtime/exports.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_states.h"

void StanjaNaloga() { dh::ledger::RunVoucherStates("StanjaNaloga", "STANJA NALOGA", false); }

DH_EXPORT_PROCEDURE(ledgerline, StanjaNaloga);

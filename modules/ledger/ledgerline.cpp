// ledgerline: the general-ledger library. Its start and stop procedures.
#include "datalib/runtime/exports.h"

void LEDGERLINE_INIT(dh::rt::ErrorClass*, dh::rt::IniManager*) {}
void LEDGERLINE_KILL() {}

DH_EXPORT_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL);

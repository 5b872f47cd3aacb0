// taxbook: the VAT library. Its start and stop procedures.
#include "datalib/runtime/exports.h"

void TAXBOOK_INIT(dh::rt::ErrorClass*, dh::rt::IniManager*) {}
void TAXBOOK_KILL() {}

DH_EXPORT_LIBRARY(taxbook, TAXBOOK_INIT, TAXBOOK_KILL);

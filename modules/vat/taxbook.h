// taxbook: the VAT library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers), its start and
// stop procedures and its library object.
#pragma once
#include "platform/ui/library.h"

// TAXBOOK_INIT starts the library (the first call fixes the error handler and
// INI manager its windows use and gives the handler to the calling thread's
// managers of its tables), TAXBOOK_KILL only marks it stopped;
// dh::taxbook::Library() is its library object (platform/ui/library.h).
DH_DECLARE_MODULE_LIBRARY(taxbook, TAXBOOK_INIT, TAXBOOK_KILL)

// Pick list of the VAT record types (TIPEVID). Called with GLOBALREQUEST 4
// and the wanted type in TIP:TIP; a pick answers 1 and leaves the row in the
// TIP buffer, Close answers 2.
void BrowseTIPEVID();

// taxbook: the VAT library. The procedures it exports to the other
// libraries (no parameters; request and answer travel in GLOBALREQUEST and
// GLOBALRESPONSE, the record in the thread's record buffers).
#pragma once

// Pick list of the VAT record types (TIPEVID). Called with GLOBALREQUEST 4
// and the wanted type in TIP:TIP; a pick answers 1 and leaves the row in the
// TIP buffer, Close answers 2.
void BrowseTIPEVID();

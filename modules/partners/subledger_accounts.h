// The account windows of the partner sub-ledger: the synthetic accounts that
// keep a sub-ledger and the analytic accounts of the ledger that the account
// assignment of a sub-ledger voucher books into. Each is exported without
// parameters; request and answer travel in GLOBALREQUEST and GLOBALRESPONSE,
// the row in the thread's SIN and ANA buffers. A pick list called with
// request 4 leaves the chosen row in its buffer and answers 1; Close answers 2.
#pragma once

void SelectSINTETIK();       // pick list of the synthetic accounts with a sub-ledger (SIN:MODEL 1)
void BrowseSintetikeSAL();   // list and pick list of every synthetic account
void UpdateSintetikeSAL();   // form of one synthetic account, on the SIN buffer
void IzaberiAnalitikuSAL();  // list and pick list of the analytic accounts of KON:SINTETIKA
void UpdateAnalitikeSAL();   // form of one analytic account, on the ANA buffer

// The partner cards of the compensation proposal (Kartica1, Kartica2): the
// window "KARTICA" of one partner on one of the proposal's two accounts.
#pragma once
#include "platform/rt/shared_globals.h"

namespace dh::partnerbook {

// Runs the card of the partner in the KOMPENZ buffer on the account that
// `account` holds: its sub-ledger entries of the working period by date
// (debit before credit), debit and credit totals and the balance over every
// entry the query lets through, the period editable in the heading (the
// list and totals follow at once), the query "VidiKarticu" and the print
// IspisKarticeSAL. `sortable` lets a click on a column header re-sort.
void RunCompensationCard(dh::rt::FixedTextGlobal& account, bool sortable);

}  // namespace dh::partnerbook

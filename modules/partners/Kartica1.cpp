// Kartica1: the card "KARTICA" of the partner of the compensation proposal's
// highlighted row on account 1 of the proposal (ODSINTETIKE); a click on a column
// header re-sorts the list.
#include "datalib/runtime/exports.h"
#include "modules/partners/compensation_card.h"
#include "modules/partners/partner_balances.h"

void Kartica1() { dh::partnerbook::RunCompensationCard(dh::partnerbook::ODSINTETIKE, true); }

DH_EXPORT_PROCEDURE(partnerbook, Kartica1);

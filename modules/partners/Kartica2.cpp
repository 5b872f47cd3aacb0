// Kartica2: the card "KARTICA" of the partner of the compensation proposal's
// highlighted row on account 2 of the proposal (DOSINTETIKE), in key order.
#include "datalib/runtime/exports.h"
#include "modules/partners/compensation_card.h"
#include "modules/partners/partner_balances.h"

void Kartica2() { dh::partnerbook::RunCompensationCard(dh::partnerbook::DOSINTETIKE, false); }

DH_EXPORT_PROCEDURE(partnerbook, Kartica2);

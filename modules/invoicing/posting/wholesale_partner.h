// The partner rows of the wholesale invoice posting: the customer's debt as
// an open item in the partner sub-ledger (SKPROMET, symbol 120, linked to
// the invoice), its foreign-currency twin (DSKPROM), and the rows that net
// an advance against the invoice.
#pragma once
#include <string>
#include <string_view>

#include "modules/invoicing/posting/wholesale_run.h"

namespace dh::billbook::posting {

// One partner row of the invoice on synthetic account `sint`: the link
// columns (customer, "F", "0" + number + warehouse, "F" + number, date, due
// date, symbol 120, BROJ_OTPREM or `description`, cost centre, row
// identity), side `side` ('D' debit, 'P' credit) with `amount` rounded to
// 0.01 in IZNOS and that side, and the second-currency columns of an
// invoice that carries a second-currency rate. Checked write with step
// `step`; step 0 writes it unchecked.
void WritePartnerRow(WholesaleRun& w, int step, std::string_view sint, char side, double amount,
                     std::string_view description);

}  // namespace dh::billbook::posting

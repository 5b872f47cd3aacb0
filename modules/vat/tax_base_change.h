// The removal of a tax-base change: the VAT record whose document code is
// "X", one digit s, two digits k (crop) and five characters p (partner),
// written by the cooperative library together with its postings.
#pragma once
#include <string>

namespace dh::taxbook {

// True for the document code of a tax-base change (it begins with "X").
bool IsTaxBaseChange(const std::string& document);

// Deletes, in one transaction, the postings written with the change in the
// PDV buffer and then that VAT record itself (the row the thread read last):
// the cooperative settlement lines of crop k and partner p marked ".IP" with
// digit s (passed over while the company has no such table); the partner
// sub-ledger rows of the crop voucher "IP"+s+k of partner p with symbol s
// and of the change voucher "IP"+characters 2-4 of partner characters 5-9,
// each taken off its account's totals (SKMATIC); the ledger lines of the
// crop voucher ("Z"+k, p) with symbol s, whose header then gets the sums of
// its remaining lines, and those of the change voucher ("ZAD", "IP" +
// characters 2-4) whose description begins with characters 5-9, whose sums
// are taken off its header. k and p are read as numbers and written with
// leading zeros. Rows that do not match are left alone. On failure
// everything is rolled back and the failure (document and step named) is
// shown; returns whether it was done. The caller holds PDVEVID open.
bool DeleteTaxBaseChange();

}  // namespace dh::taxbook

// The lines of the invoice in the FAKTURE buffer: the list where they are
// entered (StavkeFakture), its read-only view (VidiStavkeFakture) and the
// lines of a shop invoice (StavkeFaktureM), one window with three
// behaviours.
#pragma once

#include "platform/db/table.h"

namespace dh::billbook {

// Runs the lines window: readOnly false for StavkeFakture, true for
// VidiStavkeFakture (see those procedures).
void RunInvoiceLines(bool readOnly);

// Which lines window runs: the wholesale lines where they are entered, their
// read-only view, or the shop invoice's lines, which hands each line to
// UpdateFPROMETm and has no insert, change, delete or view buttons of its
// own (keys, double-click, popup and toolbar reach them).
enum class LinesWindow { Wholesale, View, Shop };

// Runs the lines window `kind` over the invoice in the FAKTURE buffer (the
// customer in NAZIVI, the warehouse in MAGACINI) and answers whether any
// line was handed to the line form. The amount payable of the last reading
// is left in FAK:IZNOS_ZA_NAP. The caller holds FAKTURE, NAZIVI and
// MAGACINI open.
bool RunLinesWindow(LinesWindow kind);

// What the invoice line forms share.
namespace invoice {
// The price with VAT after discount of a line priced `price` with
// `discount` and `rate` per cent.
double PriceWithVat(double price, double discount, double rate);
// An exact value typed beside a two-decimal one (`what`: "količine",
// "cene"): within 0.01 of the typed value it replaces it; further off the
// message "Razlika između tačne ... i unete nemože biti veća od 0.01" is
// shown and the exact value reset to 0; an exact value of 0 rounds the
// typed value to 0.01.
void TakeExact(dh::db::Real& value, double& exact, const char* what);
// OK of a line form, on the line in the FPROMET buffer with its rate and
// tax key set: the discount amount, the amount, the VAT (when the invoice
// charges it), the goods price, the VAT account of the tax key on the
// invoice date ("999" when none) and the cooperative charge's fields after
// the invoice in the FAKTURE buffer. No amount is rounded.
void ComputeLineAmounts();
}  // namespace invoice

}  // namespace dh::billbook

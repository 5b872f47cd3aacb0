// The lines of the invoice in the FAKTURE buffer: the list where they are
// entered (StavkeFakture) and its read-only view (VidiStavkeFakture), one
// window with two behaviours.
#pragma once

namespace dh::billbook {

// Runs the lines window: readOnly false for StavkeFakture, true for
// VidiStavkeFakture (see those procedures).
void RunInvoiceLines(bool readOnly);

}  // namespace dh::billbook

// The lines of the inventory-count voucher in the INROB buffer, shared by
// the correcting list InvRobStavke and the read-only view VidiStavkeINVROB:
// counted and book side of every article with the surplus ("VISAK") or
// shortage ("MANJAK") between them and their values, surplus lines blue and
// shortage lines red, the value totals of the lines shown, the query and
// the three count prints.
//
// The caller must hold: the INROB buffer on the voucher.
#pragma once

namespace dh::goodsrow {

// The surplus and shortage of a count line: quantities and values at the
// line's price; both 0 when the quantities are equal.
struct CountDifference {
    double visak = 0, visakValue = 0, manjak = 0, manjakValue = 0;
};
CountDifference DifferenceOf(double counted, double book, double price);

// Runs the lines window of the voucher: editable (InvRobStavke, with the
// line form, "OBRIŠI STAVKE" and the posting taken back when it closes
// after a line action) or read-only (VidiStavkeINVROB).
void RunCountLines(bool editable);

}  // namespace dh::goodsrow

// The goods card by day: the article's journal lines of the period summed
// per day into the work table ADAN, its window and its print.
#pragma once

namespace dh::goodsrow {

// Fills the day table for the article in the ARTIKLI buffer, shows the
// window "ZBIR ARTIKALA PO DATUMU" and drops the table when it closes.
void RunDayCard();
// The print "KARTICA ARTIKLA GRUPISANA PO DATUMU" of every row of the open
// day table.
void PrintDayCard();

}  // namespace dh::goodsrow

// What the windows of the entrepreneurs' book (PK-1, table Poslov) share:
// the three computed columns of a row and the printed book page, whole or
// in its two halves. Internal to the library.
#pragma once
#include "platform/report/runner.h"

namespace dh::ledgerline {

// Works out the computed columns of the row in the PK1 buffer, as exact
// decimal sums: total income (4A + 4B + 5 + 6a + 6b + 7), the sales value
// (13 + 15 when the value of own products is not zero, else 12 + 14 + 15)
// and total expenses (12 + 17 + 18 + 19).
void ComputeBookRow();

// Which part of the book page a print puts on paper.
enum class BookPart {
    Whole,    // taxpayer data and columns 1 to 21 on one wide page
    Income,   // taxpayer data and columns 1 to 11 on a landscape A4 page
    Expense,  // columns 12 to 21 on a landscape A4 page
};

// Prints the rows of Poslov dated within the working period in entry-number
// order, with the first row of Firma in the header and the sums of the
// amount columns after the last row. Answers 1 when it ran to its end, 2
// when cancelled. The caller must hold Poslov and Firma open.
int PrintBook(BookPart part, dh::report::ReportUi& ui);

// A print procedure of the book: opens Poslov and Firma, prints the part
// through the library's report windows, leaves the answer in GLOBALRESPONSE
// and the PK1 buffer as it found it.
void RunBookPrint(BookPart part);

}  // namespace dh::ledgerline

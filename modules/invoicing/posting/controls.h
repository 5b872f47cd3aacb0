// The entered-versus-posted controls: per document, the sum of its lines as
// entered ("UNETO") against the sum its posting left in a stock table
// ("KNJIZENO"). One statement on the server fills the work table KKNJIZ
// with the documents whose two sums, each rounded to a whole unit, differ
// (a document on one side only included); the window then lists the work
// table with the totals of both sums and the number of rows. The list is a
// snapshot of the moment the window opened; the work table is dropped when
// it closes.
#pragma once
#include <string>

namespace dh::billbook {

struct PostingControl {
    std::string procedure;  // window, position and list-format key
    std::string title;
    std::string purpose;    // the work table's name: "#zzz_" + purpose, or unique with OP_SISTEM[8] "X"
    std::string entered;    // SELECT of SH, VK, NALOG, UNETO, KNJIZENO per document, entered side
    std::string posted;     // the same, posted side
    std::string legendEntered, legendPosted;
};

// Fills the work table and runs the control's window in the running thread.
void RunPostingControl(const PostingControl& control);

void CHK_FAK();      // wholesale invoice lines against the warehouse stock ledger
void CHK_IRN_PRO();  // internal invoice lines (retail value) against the shop cards
void CHK_IRN_ROB();  // internal invoice lines (purchase value) against the warehouse stock ledger

}  // namespace dh::billbook

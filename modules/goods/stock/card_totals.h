// The goods card's totals by a key of its journal lines: by link (VEZA), by
// voucher number (NALOG) and by partner (KOMIT), one window design over the
// work table KASTANJA, and the print of the totals by link.
#pragma once

namespace dh::goodsrow {

enum class CardKey { Link, Voucher, Partner };

// Fills the work table for the article in the ARTIKLI buffer and the period,
// shows the window and drops the table when it closes.
void RunCardTotals(CardKey key);

// The print of the rows of the open KASTANJA table of the link window, in
// the order the user chooses.
void PrintCardTotalsByLink();

}  // namespace dh::goodsrow

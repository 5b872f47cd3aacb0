// The count lists of the inventory-count voucher in the INROB buffer: every
// line with its counted and book side and the shortage or surplus between
// them, the value totals and the shortage and surplus values by VAT rate
// (tariff '001', '002', any other). The surplus list prints only lines
// counted above the book, the shortage list only lines counted below it.
#pragma once

namespace dh::goodsrow {

enum class CountList { Full, Surplus, Shortage };

// Runs the print (target chooser, progress); the response goes to
// GLOBALRESPONSE.
void PrintCount(CountList list);

}  // namespace dh::goodsrow

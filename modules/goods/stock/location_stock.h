// The stock of one article by location (StanjaARTpoM, StanjaARTpoP,
// StanjaARTpoPM): a small list of the rows of one work table of the total
// stock (ASTANJAR warehouses, ASTANJAP shops, ASTANJAX both) for the article
// in the ASTANJA buffer, only locations whose stock is not 0, with the
// article's total below and the card of the location behind "VIDI
// &KARTICU".
#pragma once

namespace dh::goodsrow {

enum class LocationStockKind { Warehouses, Shops, Both };

// Runs the list of `kind` in the caller's thread; the caller holds the work
// tables open.
void RunLocationStock(LocationStockKind kind);

}  // namespace dh::goodsrow

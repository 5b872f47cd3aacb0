// The count sheets of the stock list of PopisneListeROB: the rows of its
// work table ASTANJA (the list's query from QUERYRESULT), in the order the
// user chooses (article code, name or bar code), each with its article
// data and price, and empty columns for the counted quantity and a note;
// with `withStock` also the book quantity. The sheet ends with the lines
// for the three members of the count commission.
//
// The caller must hold: the work table named in ASTANJA_DAT, the warehouse
// in the MAGACINI buffer.
#pragma once

namespace dh::goodsrow {

void PrintCountSheet(bool withStock);

}  // namespace dh::goodsrow

// The stock of one warehouse over a period, summed from the journal RMPROMET
// into the stock work table ASTANJA (named in ASTANJA_DAT, created and open
// in the running thread): one row per article and warehouse with the
// quantities and values in, out and on hand, the date of the last movement,
// the article's data from its warehouse row and the levelling mark NIVEL
// (quantity on hand at the wholesale price differs from the booked value by
// at least 0.01). Used by the levelling lines, whose line form reads the
// quantity and value on hand, and by the service balances.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace dh::goodsrow {

// Which articles are summed: the goods (codes not beginning with '%') or
// the services (codes beginning with '%'); never an article whose name
// holds "AVANS".
enum class StockArticles { Goods, Services };

// Runs the statements " #A " (the sums), " #B " (the article's data), with
// catalogueFlags " #BB " (the flags of the catalogue row "099") and " #C "
// (the levelling mark) on the work table; `step` after each. A failing
// statement is shown (the runtime's error text, its tag and the server's
// message) and the next one runs all the same.
void FillWarehouseStock(const std::string& warehouse, int32_t from, int32_t to, StockArticles which,
                        bool catalogueFlags, const std::function<void()>& step = {});

}  // namespace dh::goodsrow

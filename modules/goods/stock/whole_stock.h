// The stock across units from the snapshot STAART, in two flavours: retail
// and wholesale (every warehouse and shop, valued at the retail price) and
// wholesale (warehouses only, valued at the wholesale price). The article
// list sums each article over its units into a work table XSTAART; from a
// row the per-unit list shows its units; the print lists the work table.
//
// The article's barcode, name and unit come from its catalogue row ("099"
// of ARTIKLI): an article without one is not listed.
#pragma once

namespace dh::goodsrow {

enum class WholeStockFlavour { RetailAndWholesale, Wholesale };

// The article list (BrowseCeoLager, BrowseCeoLagerV): makes, fills, shows
// and drops the work table.
void RunWholeStockList(WholeStockFlavour flavour);
// The per-unit list of the article in the XSTAART buffer.
void RunUnitStockList(WholeStockFlavour flavour);
// The print of the calling article list's work table.
void PrintWholeStock(WholeStockFlavour flavour);

}  // namespace dh::goodsrow

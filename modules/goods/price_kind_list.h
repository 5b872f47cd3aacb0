// The price windows of a kind of special price list, shared by
// PosebniCenMagac (a warehouse chosen in a drop list) and PosebniCenJedin
// (the article catalogue "099"). Internal to the goods library.
#pragma once

namespace dh::goodsrow {

// Opens the prices of the kind in the CENV buffer: for the catalogue "099"
// (fetched into the MAGACINI buffer at open) or for the warehouse in the
// MAGACINI buffer, which a drop list of the warehouses below "099" changes.
void RunSpecialPriceList(bool catalogue);

// Prints the prices of the kind in the CENV buffer for the warehouse in the
// MAGACINI buffer, limited by QUERYRESULT when it is not blank (then
// cleared); `procedure` names the print.
void PrintSpecialPriceList(const char* procedure);

}  // namespace dh::goodsrow

// The two printed lists of the articles of the warehouse in the MAG buffer:
// the price list "CENOVNIK" and the article list "SPISAK ARTIKALA". They are
// one report built twice; the layout tells the differences.
#pragma once
#include <string>

namespace dh::goodsrow {

struct ArticlePrint {
    std::string procedure;   // "CenovnikROB": window positions kept under it
    std::string title;       // "CENOVNIK"
    bool priceList = false;  // print date in the header, barcode column,
                             // articles left out of the price list skipped,
                             // zero prices blank
};

// Runs the report over the articles in code order (none whose name holds
// "AVANS"), with the list's query from QUERYRESULT; answers the report's
// response.
int PrintArticles(const ArticlePrint& layout);

}  // namespace dh::goodsrow

// The goods card prints: the card of one article with its running stock and
// value, the card of one article with the partner and cost centre of every
// line, and the cards of every article of a warehouse one after another.
#pragma once

namespace dh::report {
struct Report;
}

namespace dh::goodsrow {

enum class CardPrint {
    Running,   // IspisKarticeROB: one article, running STANJE and SALDO
    Partners,  // IspisKarticeROBKD: one article, partner and cost centre
    All,       // IspisKarticaROB: every article of the warehouse in MAGACINI
};

// Runs the print: asks the output, prints the journal lines of the period
// (and the QUERYRESULT condition, which it clears) and leaves the answer in
// GLOBALRESPONSE.
void PrintGoodsCard(CardPrint kind);

// The page footer of the card prints: a rule, COPYRIGHT on the left and
// "Strana" with the page number on the right.
void AddCopyrightFooter(dh::report::Report& r);

}  // namespace dh::goodsrow

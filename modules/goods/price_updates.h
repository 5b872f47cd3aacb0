// The goods library's operations on the prices of many articles at once:
// the euro rate of a date, the euro price list, the recalculation of
// wholesale prices from euro prices, the percentage change, putting every
// article back into the price lists.
//
// UpisRCenovEUR, ObradaRCenov and CenovnikROBEUR work on the warehouse in
// the thread's MAGACINI buffer (MAG:SIFRA, MAG:NAZIV), as the article list
// that starts them leaves it; they never fetch it themselves.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

double ODREDIKURSEURA(int32_t day);  // the euro rate in force on a day, 0 when none
void CenovnikROBEUR();               // print of the euro price list of the warehouse
void UpisRCenovEUR();                // wholesale prices of a range from their euro prices
void ObradaRCenov();                 // wholesale and retail prices of a range changed by a percentage
void SVIUCENOVNIK();                 // every article of every warehouse back into the price lists
void UPISIPOSLEDNJUULAZNU();         // the last purchase price and its date into every article

namespace dh::goodsrow {

// The articles a bulk price change reaches: one warehouse, the article
// codes from..to inclusive (compared as text), and, when given, one
// producer only (exact match; an empty producer means articles without one).
struct PriceRange {
    std::string warehouse;
    std::string from;
    std::string to;
    std::optional<std::string> producer;
};

// What a bulk price change does to each article of the range.
enum class PriceChangeKind {
    FromEuro,  // CENAVELIKO = CENAEUR x factor, only where CENAEUR is not 0
    Percent,   // CENAVELIKO and CENAMALO x factor
};

// Runs a bulk price change in one transaction on ARTIKLI (lock wait 1 s):
// step " #A " applies the factor, then the prices changed are rounded to
// whole dinars (" #B ", roundWhole) or to two decimals (" #C "), halves away
// from zero, on the server. The values travel as statement parameters.
// A failed statement is shown with its step tag, everything is rolled back
// and "Transaction Error - ..." shown; the answer is then false and no price
// has changed. The caller holds ARTIKLI open.
bool RunPriceChange(PriceChangeKind kind, const PriceRange& range, double factor, bool roundWhole);

// Runs one statement over the articles of every warehouse under the small
// window "Executing query..." ("Open Files...", then "Obrada u toku..." with
// the time elapsed), without a question or a transaction; a failure shows
// the server's code, " C " and its message. `procedure` keys the window.
void RunArticlesStatement(const std::string& procedure, const std::string& sql);

// The reminder shown after a successful bulk price change.
inline constexpr const char* kLevellingReminder =
    "Ako je cenovnik uredu, potrebno je da kroz knjiženje uradite i nivelaciju na nove cene.";

}  // namespace dh::goodsrow

// IspisArtikalaMagacina: the printed article list ("SPISAK ARTIKALA") of the
// warehouse in the MAGACINI buffer: code, name, unit, tariff, rate,
// wholesale price and the price with VAT; articles named with "AVANS" are
// left out by the query. The goods library prints the same list.
#include "modules/goods/article_prints.h"
#include "modules/invoicing/billbook.h"

namespace dh::billbook {

void IspisArtikalaMagacina() { dh::goodsrow::PrintArticles({"IspisArtikalaMagacina", "SPISAK ARTIKALA", false}); }

}  // namespace dh::billbook

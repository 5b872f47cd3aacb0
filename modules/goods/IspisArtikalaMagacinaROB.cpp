// IspisArtikalaMagacinaROB: the article list of the warehouse in the MAG
// buffer with each article's tariff, VAT rate and prices.
#include "datalib/runtime/exports.h"
#include "modules/goods/article_prints.h"
#include "modules/goods/goods_procedures.h"

void IspisArtikalaMagacinaROB() {
    dh::goodsrow::PrintArticles({"IspisArtikalaMagacinaROB", "SPISAK ARTIKALA", false});
}

DH_EXPORT_PROCEDURE(goodsrow, IspisArtikalaMagacinaROB);

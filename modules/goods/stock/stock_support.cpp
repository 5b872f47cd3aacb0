// What the stock lists share beside the fill. See stock_procedures.h.
#include <string>

#include "datalib/tables/goods/articles.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

void LoadStockArticle(const std::string& mag, const std::string& code) {
    ART.SIFRAMAG = mag;
    ART.ARTIKAL = code;
    if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) == dh::db::LevelOk) return;
    ART.SIFRAMAG = mag;
    ART.ARTIKAL = code;
    dh::ui::Refuse("Nema artikla u tabeli ARTIKALA!");
}

}  // namespace dh::goodsrow

// The warehouse and article checks of the stock tables. See stock_managers.h.
#include "datalib/tables/stock/stock_managers.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"

namespace dh::stock {

int CheckWarehouse(db::FileManager& self, int n, bool handleErrors, int base, db::Field& warehouse) {
    return self.CheckInFile(n, handleErrors, base, ACCESS_MAGACINI, MAG.PO_SIFRI, {{&MAG.SIFRA, &warehouse}});
}

int CheckArticle(db::FileManager& self, int n, bool handleErrors, int base, db::Field& warehouse,
                 db::Field& article) {
    return self.CheckInFile(n, handleErrors, base, ACCESS_ARTIKLI, ART.PO_KONTU,
                            {{&ART.SIFRAMAG, &warehouse}, {&ART.ARTIKAL, &article}});
}

}  // namespace dh::stock

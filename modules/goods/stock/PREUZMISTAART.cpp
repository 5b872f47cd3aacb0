// PREUZMISTAART: rebuilds the stock per article and unit, STAART, whole:
// the quantity of every article in every warehouse (unit "1" and the last
// two digits of its code, from all journal lines of the year, the catalogue
// "099" left out) and in every shop (its own code, from all its card lines),
// with the article's name, barcode and prices from the warehouse's article
// row or the shop's catalogue row. Units missing from MAGACINI or PRODAV,
// advances, codes beginning with "%" and shop articles whose name holds "_"
// are left out. The rows are summed into work tables by SQL; the old rows of
// STAART are replaced by the new ones in one transaction, so a failed
// refill leaves the last snapshot as it was.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/stock/shop_stock.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using dh::goodsrow::CategoriesSql;
using dh::goodsrow::FillStep;
using dh::goodsrow::InsertSelectSql;
using dh::goodsrow::RunFillSteps;

// The sums of a unit's lines (alias L) with the unit's name (its register M).
std::map<std::string, std::string> UnitSums(const std::string& unit, const char* nivel) {
    auto v = dh::goodsrow::LineSums(unit, nivel);
    v["NAZIVPM"] = "M.NAZIV";
    return v;
}

}  // namespace

void PREUZMISTAART() {
    ASTANJAR_DAT = dh::datalib::WorkTableName("tmpr_sta");
    ASTANJAP_DAT = dh::datalib::WorkTableName("tmpp_sta");
    ASTANJAX_DAT = dh::datalib::WorkTableName("tmpx_sta");
    ASTANJA_DAT = dh::datalib::WorkTableName("tmpa_sta");
    dh::ui::ProgressWindow progress("PREUZMISTAART", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    int done = 0;
    const auto advance = [&](int = 0) { progress.Step(++done * 100 / 16, "Obrada u toku..."); };
    advance();
    ACCESS_ASTANJA->TryCreateTable();
    advance();
    ACCESS_ASTANJAP->TryCreateTable();
    advance();
    ACCESS_ASTANJAR->TryCreateTable();
    advance();
    ACCESS_ASTANJAX->TryCreateTable();
    {
        dh::db::OpenTables open(ACCESS_ASTANJA, ACCESS_ASTANJAP, ACCESS_ASTANJAR, ACCESS_ASTANJAX, ACCESS_STAART,
                                ACCESS_RMPROMET, ACCESS_MAGACINI, RELATE_ARTIKLI, ACCESS_KATARTIK, ACCESS_PRARTPRO,
                                ACCESS_PRODAV, ACCESS_ARTPROD);
        open.MakeUsable();
        const std::string r = dh::db::sqlTableName(ASTANJAR_DAT.get());
        const std::string p = dh::db::sqlTableName(ASTANJAP_DAT.get());
        const std::string x = dh::db::sqlTableName(ASTANJAX_DAT.get());
        RunFillSteps(
            *ACCESS_ASTANJAR,
            {{" #A ", InsertSelectSql(r, ASTR, UnitSums(dh::goodsrow::LocationCodeSql("L.SIFRAMAG"), "0"),
                                      "FROM RMPROMET L JOIN MAGACINI M ON M.SIFRA = L.SIFRAMAG"
                                      " WHERE L.SIFRAMAG <> '099' GROUP BY L.ARTIKAL, L.SIFRAMAG, M.NAZIV")},
             {" #B ", dh::db::updateFromSql(r, "AST",
                                            "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE,"
                                            " TARIFA = ART.TARIFA, CENAVELIKO = ART.CENAVELIKO,"
                                            " CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT, POREKLO = ART.POREKLO,"
                                            " PROIZVODJAC = ART.PROIZVODJAC",
                                            "ARTIKLI AS ART",
                                            "ART.SIFRAMAG = " + dh::goodsrow::CodeOfLocationSql("AST.SIFRAMAG") +
                                                " AND ART.ARTIKAL = AST.ARTIKAL")}},
            advance);
        RunFillSteps(*ACCESS_ASTANJAR,
                     {{" #BB1 ", "DELETE FROM " + r +
                                     " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('AVANS', NAZIV) <> 0"}});
        RunFillSteps(*ACCESS_ASTANJAR, {{" #C ", CategoriesSql(r)}}, advance);
        RunFillSteps(
            *ACCESS_ASTANJAP,
            {{" #D ", InsertSelectSql(p, ASTP, UnitSums("L.SIFRAPRO", "1"),
                                      "FROM PRARTPRO L JOIN PRODAV M ON M.SIFRA = L.SIFRAPRO"
                                      " GROUP BY L.ARTIKAL, L.SIFRAPRO, M.NAZIV")},
             {" #E ", dh::db::updateFromSql(p, "AST",
                                            "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE,"
                                            " TARIFA = ART.TARIFA, CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT,"
                                            " POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC",
                                            "ARTPROD AS ART",
                                            "ART.SIFRAPRO = AST.SIFRAMAG AND ART.SIFRAMAG = '099'"
                                            " AND ART.ARTIKAL = AST.ARTIKAL")}},
            advance);
        RunFillSteps(*ACCESS_ASTANJAP,
                     {{" #BB1 ", "DELETE FROM " + p +
                                     " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('_', NAZIV) <> 0"
                                     " OR CHARINDEX('AVANS', NAZIV) <> 0"}});
        std::string columns;
        for (const dh::db::Field* f : ASTX.fields()) columns += (columns.empty() ? "" : ", ") + f->column();
        RunFillSteps(*ACCESS_ASTANJAP, {{" #F ", CategoriesSql(p)}}, advance);
        RunFillSteps(*ACCESS_ASTANJAX,
                     {{" #G ", "INSERT INTO " + x + " (" + columns + ") SELECT " + columns + " FROM " + p +
                                   " UNION SELECT " + columns + " FROM " + r}},
                     advance);
        // The old snapshot goes only when the new one is written.
        dh::db::Transaction tx({ACCESS_STAART.get()}, 1000, "STAART");
        if (!tx) dh::ui::Refuse(tx.Failure());
        const int failed = !tx ? 1 : RunFillSteps(
            *ACCESS_STAART,
            {{" #I ", "DELETE FROM STAART"},
             {" #J ", "INSERT INTO STAART (ARTIKAL, SHPRO, NAZIV, CENAV, CENAM, UKKOLICINA, BARCODE)"
                      " SELECT ARTIKAL, SIFRAMAG, NAZIV, CENAVELIKO, CENAMALO, STANJER, BARCODE FROM " + x}},
            advance);
        if (tx && failed == 0 && !tx.Commit()) dh::ui::Refuse(tx.Failure());
    }
    ACCESS_ASTANJA->RemoveTable();
    ACCESS_ASTANJAP->RemoveTable();
    ACCESS_ASTANJAR->RemoveTable();
    ACCESS_ASTANJAX->RemoveTable();
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, PREUZMISTAART);

// The stock of one warehouse into the stock work table. See stock_sums.h.
#include "modules/goods/stock_sums.h"

#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_status.h"
#include "platform/db/sql.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

void FillWarehouseStock(const std::string& warehouse, int32_t from, int32_t to, StockArticles which,
                        bool catalogueFlags, const std::function<void()>& step) {
    const std::string t = dh::db::sqlTableName(ASTANJA_DAT.get());
    const std::string kind = which == StockArticles::Services ? "=" : "<>";
    struct Statement {
        const char* tag;
        std::string sql;
        dh::db::Params params;
    };
    std::vector<Statement> statements = {
        {" #A ",
         "INSERT INTO " + t +
             " SELECT '' AS BARCODE, R.ARTIKAL, ART.NAZIV, '' AS JEDMERE, '' AS TARIFA, 0E2 AS CENAVELIKO,"
             " 0E2 AS CENAMALO, SUM(R.ULAZ), SUM(R.IZLAZ), SUM(R.ULAZ - R.IZLAZ), SUM(R.DUGUJE), SUM(R.POTRAZUJE),"
             " SUM(R.DUGUJE - R.POTRAZUJE), MAX(R.DATUM), 0 AS NIVEL, R.SIFRAMAG, '' AS KAT1, '' AS KAT2,"
             " '' AS KAT3, '' AS SHKAT, '' AS POREKLO, '' AS PROIZVODJAC, '' AS OPISART, 0 AS STATUS, 0 AS AKCIJA,"
             " 0 AS HIT, 0 AS NOVO, 0 AS ARHIVA, 0 AS PRIKAZI, 0 AS NOVART"
             " FROM RMPROMET R JOIN ARTIKLI ART ON ART.SIFRAMAG = R.SIFRAMAG AND ART.ARTIKAL = R.ARTIKAL"
             " WHERE SUBSTR(R.ARTIKAL, 1, 1) " + kind + " '%' AND CHARINDEX('AVANS', ART.NAZIV) = 0"
             " AND R.SIFRAMAG = ? AND R.DATUM >= ? AND R.DATUM <= ?"
             " GROUP BY R.ARTIKAL, R.SIFRAMAG, ART.NAZIV",
         {warehouse, static_cast<int64_t>(from), static_cast<int64_t>(to)}},
        {" #B ",
         dh::db::updateFromSql(t, "AST",
                               "JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE, TARIFA = ART.TARIFA, "
                               "CENAVELIKO = ART.CENAVELIKO, CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT, "
                               "POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC" +
                                   std::string(catalogueFlags ? ", OPISART = ART.OPISART" : ""),
                               "ARTIKLI AS ART", "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL"),
         {}},
    };
    if (catalogueFlags)
        statements.push_back(
            {" #BB ",
             dh::db::updateFromSql(t, "AST",
                                   "STATUS = ART.STATUS, AKCIJA = ART.AKCIJA, HIT = ART.HIT, NOVO = ART.NOVO, "
                                   "ARHIVA = ART.ARHIVA, PRIKAZI = ART.PRIKAZI, NOVART = ART.NOVART",
                                   "ARTIKLI AS ART", "ART.SIFRAMAG = '099' AND ART.ARTIKAL = AST.ARTIKAL"),
             {}});
    statements.push_back(
        {" #C ", "UPDATE " + t + " SET NIVEL = 1 WHERE ABS(ROUND(STANJER * CENAVELIKO - SALDOR, 2)) >= 0.01", {}});
    auto& fm = *ACCESS_ASTANJA;
    for (const Statement& s : statements) {
        if (fm.Sql(s.sql, s.params) != 0) {
            const auto& e = fm.LastError();
            dh::ui::Refuse(e.text + s.tag + e.driverMessage);
        }
        if (step) step();
    }
}

}  // namespace dh::goodsrow

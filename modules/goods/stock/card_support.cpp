// The goods card's shared helpers. See card_support.h.
#include "modules/goods/stock/card_support.h"

#include "datalib/runtime/globals.h"
#include "platform/db/sql.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

std::string CardPeriodSql(const std::string& alias) {
    return alias + "DATUM >= " + std::to_string(ODDATUMA.get()) + " AND " + alias +
           "DATUM <= " + std::to_string(DODATUMA.get());
}

void CardStep(dh::db::FileManager& fm, std::string_view tag, const std::string& sql, const dh::db::Params& params) {
    if (fm.Sql(sql, params) == 0) return;
    const dh::db::FileError& e = fm.LastError();
    dh::ui::Refuse(e.text + std::string(tag) + e.driverMessage);
}

std::string CardSumsInsert(const std::string& table, const std::string& key, const std::string& where) {
    const bool keyed = !key.empty();
    return "INSERT INTO " + dh::db::sqlTableName(table) +
           " (BARCODE, ARTIKAL, NAZIV, JEDMERE, TARIFA, CENAVELIKO, CENAMALO, ULAZ, IZLAZ, STANJER, DUGUJE,"
           " POTRAZUJE, SALDOR, DATUMZP, NIVEL, SIFRAMAG, KAT1, KAT2, KAT3, SHKAT, POREKLO, PROIZVODJAC, OPISART,"
           " STATUS, AKCIJA, HIT, NOVO, ARHIVA, PRIKAZI, NOVART" +
           (keyed ? ", KOMITENT, NAZKOM" : "") +
           ") SELECT '', R.ARTIKAL, ART.NAZIV, '', '', 0E2, 0E2, SUM(R.ULAZ), SUM(R.IZLAZ), SUM(R.ULAZ - R.IZLAZ),"
           " SUM(R.DUGUJE), SUM(R.POTRAZUJE), SUM(R.DUGUJE - R.POTRAZUJE), MAX(R.DATUM), 0, R.SIFRAMAG,"
           " '', '', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0" +
           (keyed ? ", " + key + ", ''" : "") +
           " FROM RMPROMET R JOIN ARTIKLI ART ON ART.SIFRAMAG = R.SIFRAMAG AND ART.ARTIKAL = R.ARTIKAL"
           " WHERE SUBSTR(R.ARTIKAL, 1, 1) <> '%' AND CHARINDEX('AVANS', ART.NAZIV) = 0 AND " +
           where + " GROUP BY R.ARTIKAL, R.SIFRAMAG, ART.NAZIV" + (keyed ? ", " + key : "");
}

std::string CardArticleUpdate(const std::string& table, bool withDescription) {
    return dh::db::updateFromSql(table, "AST",
                                 "JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE, TARIFA = ART.TARIFA,"
                                 " CENAVELIKO = ART.CENAVELIKO, CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT,"
                                 " POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC" +
                                     std::string(withDescription ? ", OPISART = ART.OPISART" : ""),
                                 "ARTIKLI AS ART", "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL");
}

std::string CardFlagsUpdate(const std::string& table) {
    return dh::db::updateFromSql(table, "AST",
                                 "STATUS = ART.STATUS, AKCIJA = ART.AKCIJA, HIT = ART.HIT, NOVO = ART.NOVO,"
                                 " ARHIVA = ART.ARHIVA, PRIKAZI = ART.PRIKAZI, NOVART = ART.NOVART",
                                 "ARTIKLI AS ART", "ART.SIFRAMAG = '099' AND ART.ARTIKAL = AST.ARTIKAL");
}

}  // namespace dh::goodsrow

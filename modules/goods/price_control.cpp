// The preparation of the price-list control. See price_control.h.
#include "modules/goods/price_control.h"

#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/goods/articles.h"
#include "platform/db/sql.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

namespace {

// Runs one preparation statement; a failure is shown and passed over.
void Step(const char* tag, const std::string& sql, const dh::db::Params& params) {
    auto& fm = *ACCESS_LNABCENE;
    if (fm.Sql(sql, params) == 0) return;
    const auto& e = fm.LastError();
    dh::ui::Refuse(std::to_string(e.code) + tag + e.driverMessage);
}

}  // namespace

void PreparePriceControl(const std::string& mag, const std::function<void(int)>& step) {
    const std::string l = dh::db::sqlTableName(LNABCENE_DAT.get());
    const std::string s = dh::db::sqlTableName(ASTANJA_DAT.get());
    // The article of the warehouse for the work row of the same code.
    const std::string article = " FROM ARTIKLI A WHERE A.SIFRAMAG = ? AND A.ARTIKAL = " + l + ".ARTIKAL";
    const std::string netRetail =
        " FROM ARTIKLI A JOIN PTARIFE P ON P.TARIFA = A.TARIFA WHERE A.SIFRAMAG = ? AND A.ARTIKAL = " + l + ".ARTIKAL";
    struct Statement {
        const char* tag;
        std::string sql;
        dh::db::Params params;
    };
    const std::string stock =
        mag == "099"
            ? "INSERT INTO " + s +
                  " (ARTIKAL, SIFRAMAG, ULAZ, STANJER) SELECT T.ARTIKAL, '099', SUM(T.UKKOLICINA), SUM(T.UKKOLICINA)"
                  " FROM STAART T WHERE EXISTS (SELECT 1 FROM ARTIKLI A WHERE A.SIFRAMAG = ? AND A.ARTIKAL = T.ARTIKAL)"
                  " GROUP BY T.ARTIKAL"
            : "INSERT INTO " + s +
                  " (ARTIKAL, NAZIV, SIFRAMAG, ULAZ, IZLAZ, STANJER, DUGUJE, POTRAZUJE, SALDOR, DATUMZP)"
                  " SELECT R.ARTIKAL, MAX(A.NAZIV), MAX(R.SIFRAMAG), SUM(R.ULAZ), SUM(R.IZLAZ), SUM(R.ULAZ - R.IZLAZ),"
                  " SUM(R.DUGUJE), SUM(R.POTRAZUJE), SUM(R.DUGUJE - R.POTRAZUJE), MAX(R.DATUM)"
                  " FROM RMPROMET R JOIN ARTIKLI A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL"
                  " WHERE R.SIFRAMAG = ? AND A.ARTIKAL NOT LIKE '!%%' ESCAPE '!' AND A.NAZIV NOT LIKE '%AVANS%'"
                  " GROUP BY R.ARTIKAL";
    const std::vector<Statement> statements = {
        {" #A ", "INSERT INTO " + l + " SELECT * FROM NABCENE", {}},
        {" #B ", "UPDATE " + l + " SET NABKOLICINA = 0", {}},
        {" #C ", stock, {mag}},
        {" #E ",
         "UPDATE " + l + " SET NABKOLICINA = (SELECT T.STANJER FROM " + s + " T WHERE T.ARTIKAL = " + l +
             ".ARTIKAL) WHERE EXISTS (SELECT 1 FROM " + s + " T WHERE T.ARTIKAL = " + l + ".ARTIKAL)",
         {}},
        {" #EE ",
         "UPDATE " + l + " SET NABVRED = (SELECT A.CENAMALO / (1 + P.STOPA / 100.0)" + netRetail +
             ") WHERE EXISTS (SELECT 1" + netRetail + ")",
         {mag, mag}},
        {" #D1 ",
         "UPDATE " + l + " SET UKUPANRUC = (NABVRED / CENAV - 1) * 100 WHERE NABVRED <> 0 AND CENAV <> 0"
                         " AND EXISTS (SELECT 1" + article + ")",
         {mag}},
        {" #F ", "UPDATE ARTIKLI SET PROSCENA = 0 WHERE SIFRAMAG = ?", {mag}},
        {" #G ",
         "UPDATE ARTIKLI SET PROSCENA = (SELECT L.CENAM FROM " + l + " L WHERE L.ARTIKAL = ARTIKLI.ARTIKAL)"
         " WHERE SIFRAMAG = ? AND EXISTS (SELECT 1 FROM " + l + " L WHERE L.ARTIKAL = ARTIKLI.ARTIKAL)",
         {mag}},
    };
    int n = 0;
    for (const Statement& st : statements) {
        if (step) step(++n);
        Step(st.tag, st.sql, st.params);
    }
}

std::string PriceControlHeader() {
    return "ARTIKAL\tBARCODE\tNAZIV\tJM\tTARIFA\tKAT1\tKAT2\tKAT3\tPROIZVODJAC\tCENA BEZ PDVA\tCENA SA PDVOM\t"
           "NAB. CENA BEZ PDVA\tNAB. CENA SA PDVOM\tPOSL. CENA BEZ PDVA\tPOSL. CENA SA PDVOM\tSTANJE";
}

}  // namespace dh::goodsrow

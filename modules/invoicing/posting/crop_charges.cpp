// Crop-charge debts of wholesale invoices. See crop_charges.h.
#include "modules/invoicing/posting/crop_charges.h"

#include <string>
#include <utility>

#include "datalib/system/partners.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/wholesale_ledger.h"
#include "modules/invoicing/posting/wholesale_run.h"

namespace dh::billbook::posting {

namespace {

// The warehouses that keep debt orders, with their letters.
constexpr std::pair<const char*, char> kLetters[] = {
    {"001", 'A'}, {"002", 'B'}, {"003", 'C'}, {"004", 'D'}, {"005", 'E'}, {"006", 'F'}, {"007", 'G'},
    {"008", 'H'}, {"009", 'I'}, {"010", 'J'}, {"011", 'K'}, {"012", 'L'}, {"070", 'U'}, {"099", 'M'},
};

// The order number of invoice F in SQL; NULL for a warehouse without a
// letter.
std::string OrderNumberSql(const std::string& f) {
    std::string sql = "(CASE " + f + ".MAGACIN";
    for (const auto& [warehouse, letter] : kLetters)
        sql += std::string(" WHEN '") + warehouse + "' THEN '" + letter + "'";
    return sql + " END || SUBSTR(" + f + ".BROJ, 2, 4))";
}

// The invoices' order numbers, for IN (...).
std::string OrdersOf(const CropInvoices& invoices) {
    return "SELECT " + OrderNumberSql("F") + " FROM FAKTURE AS F WHERE " + invoices.where;
}

}  // namespace

char CropOrderLetter(std::string_view warehouse) {
    for (const auto& [code, letter] : kLetters)
        if (warehouse == code) return letter;
    return 'q';
}

std::string CropOrderNumber(std::string_view warehouse, std::string_view broj) {
    return CropOrderLetter(warehouse) + std::string(broj.substr(1, 4));
}

void DeleteCropOrders(Run& run, const CropInvoices& invoices) {
    run.Sql(*ACCESS_ZSTAVKE, " #ZZ ", "DELETE FROM ZSTAVKE WHERE NALOG IN (" + OrdersOf(invoices) + ")",
            invoices.params);
    run.Step(62);
    run.Exec(*ACCESS_ZNALOG, "DELETE FROM ZNALOG WHERE NALOG IN (" + OrdersOf(invoices) + ")", invoices.params);
}

void WriteCropOrders(Run& run, const CropInvoices& invoices, bool costCentre) {
    const std::string order = OrderNumberSql("F");
    const std::string net = "ROUND(L.IZNOS - L.IZN_RABATA, 2)";
    const std::string gross = "((L.STOPA / 100 + 1) * " + net + ")";
    InsertSelect lines(ZST);
    lines.Set("NALOG", order)
        .Set("DATUM", "F.DATUM_OTPREM")
        .Set("TIP", "99")
        .Set("ANALITIKA", "F.KUPAC")
        .Set("SIFRAMAG", "F.MAGACIN")
        .Set("ARTIKAL", "L.ARTIKAL")
        .Set("KOLICINA", "L.KOLICINA")
        // The discount share per unit; a line without quantity has none.
        .Set("CENA", "ROUND(L.FAK_CENA - COALESCE(L.IZN_RABATA / NULLIF(L.KOLICINA, 0), 0), 2)")
        .Set("IZNOS", net)
        .Set("ZMAG", "F.SIFRAMAGP")
        .Set("ZART", "F.ARTIKAL")
        .Set("PARITET", "ROUND(L.KOLICINAP, 2)")
        .Set("DUGUJE", gross)
        .Set("JEDMERE", "CASE WHEN L.LASTUSER <> 0 THEN 'EUR' ELSE '' END")
        .Set("PDV1", "ROUND(" + gross + " - " + net + ", 2)")
        .Set("RECNO", RowIds::SqlExpr("F.MAGACIN, F.VRSTAKNJIZ, F.BROJ, L.RBR"), run.rows.SqlParams());
    if (costCentre) lines.Set("TM", "F.TM");
    const std::string taken = " AND F.ZAD <> 0 AND " + order + " IS NOT NULL AND F.SIFRAMAGP <> '' AND F.ARTIKAL <> ''";
    run.Step(30);
    const auto [sql, params] = lines.Build(
        "FROM FAKTURE AS F JOIN FPROMET AS L ON L.MAGACIN = F.MAGACIN AND L.VRSTAKNJIZ = F.VRSTAKNJIZ "
        "AND L.BROJ = F.BROJ WHERE " + invoices.where + taken + " AND L.ARTIKAL <> ''",
        invoices.params);
    const int64_t n = run.Exec(*ACCESS_ZSTAVKE, sql, params);
    run.rows.Advance(n);
    if (n == 0) return;
    InsertSelect headers(ZNA);
    headers.Set("NALOG", order)
        .Set("OPIS", "SUBSTR(F.BROJ || '/' || F.MAGACIN || ' - ' || COALESCE(N.NAZIV1, ''), 1, 30)")
        .Set("DATUM", "CASE WHEN F.DATUM_OTPREM = 0 THEN F.DATUM ELSE F.DATUM_OTPREM END");
    run.Step(61);
    const auto [hsql, hparams] = headers.Build(
        "FROM FAKTURE AS F LEFT JOIN NAZIVI AS N ON N.ANALITIKA = F.KUPAC WHERE " + invoices.where + taken +
            " AND EXISTS (SELECT 1 FROM ZSTAVKE AS Z WHERE Z.NALOG = " + order + ")",
        invoices.params);
    run.Exec(*ACCESS_ZNALOG, hsql, hparams);
}

// ---- the posting's steps ----

namespace {

CropInvoices ThisInvoice(const WholesaleRun& w) {
    return {"F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ?", {w.mag, w.kind, w.broj}};
}

}  // namespace

void DeleteCropCharges(WholesaleRun& w) {
    dh::db::OpenTables open(ACCESS_ZSTAVKE, ACCESS_ZNALOG, ACCESS_FAKTURE);
    UseTables(w, open);
    DeleteCropOrders(w.run, ThisInvoice(w));
}

void WriteCropCharges(WholesaleRun& w) {
    if (FAK.ZAD.value() == 0 || CropOrderLetter(w.mag) == 'q') return;
    dh::db::OpenTables open(ACCESS_ZSTAVKE, ACCESS_ZNALOG, ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_NAZIVI);
    UseTables(w, open);
    WriteCropOrders(w.run, ThisInvoice(w), true);
}

}  // namespace dh::billbook::posting

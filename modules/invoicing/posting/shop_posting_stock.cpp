// The stock step of the shop invoice posting: the invoice's stock issue
// rows (RMPROMET) valued by the warehouse's price basis, the purchase value
// of the goods issued (FAK:ROBNORAZ), the advance sums the ledger step reads,
// and for a storno invoice one shop-card row (PRARTPRO) per goods line.
//
// Every line of the invoice gives rows: a value line (service, text, the
// code of character value 2) one row with its amount (step 12); a goods line
// by the price basis: "Stvarne" its amount (step 8), "Planske" and
// "Prose~ne" quantity times the goods price (step 9), "FIFO" one row per
// price layer it is issued from, lowest price first (steps 10 and 11), any
// other basis none. Value and price-basis rows are written by one statement
// each; the FIFO walk reads the layers of each goods line's article.
#include <string>
#include <vector>

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// The stock row columns, in the order the statements below give them.
constexpr std::string_view kStockColumns =
    "INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
    "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) ";

// VEZA of a stock row: the line's discount percentage as text ("10",
// "12.5"), the same on both engines.
constexpr std::string_view kDiscountText =
    "CASE WHEN ROUND(F.RABAT, 2) = CAST(ROUND(F.RABAT, 2) AS INTEGER) THEN CAST(CAST(ROUND(F.RABAT, 2) AS INTEGER) "
    "AS TEXT) ELSE CAST(CAST(ROUND(F.RABAT * 100) AS INTEGER) / 100 AS TEXT) || '.' || "
    "SUBSTR(CAST(100 + CAST(ROUND(ABS(F.RABAT) * 100) AS INTEGER) % 100 AS TEXT), 2, 2) END";

// Whether the article of line F (of the invoice's warehouse) is an advance
// article: its name contains "AVANS".
constexpr std::string_view kAdvanceArticle =
    "EXISTS (SELECT 1 FROM ARTIKLI A WHERE A.SIFRAMAG = F.MAGACIN AND A.ARTIKAL = F.ARTIKAL AND "
    "CHARINDEX('AVANS', A.NAZIV) > 0)";

// The invoice's lines: F restricted to the invoice (three parameters).
constexpr std::string_view kInvoiceLines = " FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ?";

dh::db::Params LineKey(const ShopRun& s) { return {s.mag, s.kind, s.broj}; }

// Inserts the stock rows of the lines `condition` selects, each valued by
// `value` (an expression on F, with its parameters `valueParams`); answers
// the rows written.
int64_t InsertStockRows(ShopRun& s, int step, std::string_view value, const dh::db::Params& valueParams,
                        std::string_view condition, const dh::db::Params& conditionParams) {
    s.run.Step(step);
    std::string sql(kStockColumns);
    sql += "SELECT 0, V.ARTIKAL, ?, ?, ?, ?, V.VEZA, '0000', 0, V.SIMBOL, ?, 'P', V.KOLICINA, V.CENA, V.CENAFAK, "
           "V.VAL, 0, ?, ";
    sql += RowIds::SqlExpr("V.RBR");
    sql += ", 0, V.KOLICINA, 0, V.VAL, ? FROM (SELECT F.ARTIKAL, F.RBR, F.KOLICINA, F.ROB_CENA * ? AS CENA, "
           "F.FAK_CENA * ? AS CENAFAK, ";
    sql += kDiscountText;
    sql += " AS VEZA, (SELECT COUNT(*) FROM FPROMET F2 WHERE F2.MAGACIN = F.MAGACIN AND F2.VRSTAKNJIZ = "
           "F.VRSTAKNJIZ AND F2.BROJ = F.BROJ AND F2.RBR <= F.RBR) % 256 AS SIMBOL, ";
    sql += value;
    sql += " AS VAL";
    sql += kInvoiceLines;
    sql += " AND ";
    sql += condition;
    sql += ") V";
    dh::db::Params p = {s.mag, s.kind, s.broj, static_cast<int64_t>(s.datum), rt::sub(s.brojOtprem, 1, 15), s.kupac};
    const dh::db::Params ids = s.run.rows.SqlParams();
    p.insert(p.end(), ids.begin(), ids.end());
    const dh::db::Params tail = {s.tm, s.Rate(), s.Rate()};
    p.insert(p.end(), tail.begin(), tail.end());
    p.insert(p.end(), valueParams.begin(), valueParams.end());
    const dh::db::Params key = LineKey(s);
    p.insert(p.end(), key.begin(), key.end());
    p.insert(p.end(), conditionParams.begin(), conditionParams.end());
    const int64_t n = s.run.Exec(*ACCESS_RMPROMET, sql, p);
    s.run.rows.Advance(n);
    return n;
}

double InvoiceSum(const ShopRun& s, std::string_view expression, std::string_view condition,
                  const dh::db::Params& conditionParams) {
    dh::db::Params p = LineKey(s);
    for (auto& v : conditionParams) p.push_back(v);
    return dh::db::SelectNumber(*ACCESS_FPROMET,
                                "SELECT SUM(" + std::string(expression) + ")" + std::string(kInvoiceLines) + " AND " +
                                    std::string(condition),
                                p);
}

// One goods line as the FIFO walk needs it.
struct GoodsLine {
    std::string artikal;
    int simbol = 0;  // the line's place among the invoice's lines
    double kolicina = 0, fakCena = 0, rabat = 0;
    bool advance = false;
};

// The discount percentage as the stock row's VEZA holds it (kDiscountText).
std::string DiscountText(double rabat) {
    const double r = rt::roundPlaces(rabat, 2);
    const long long cents = static_cast<long long>(rt::roundPlaces(rabat * 100, 0));
    if (r == static_cast<double>(static_cast<long long>(r))) return std::to_string(static_cast<long long>(r));
    const long long frac = (cents < 0 ? -cents : cents) % 100;
    return std::to_string(cents / 100) + "." + (frac < 10 ? "0" : "") + std::to_string(frac);
}

// Issues one goods line from the price layers of its article (every stock
// row of the article in the warehouse, grouped by price, lowest first).
void IssueFifo(ShopRun& s, const GoodsLine& line) {
    struct Layer {
        double price, available;
    };
    std::vector<Layer> layers;
    s.run.Read(*ACCESS_RMPROMET,
               "SELECT CENA, SUM(CASE WHEN DUGPOT = 'D' THEN KOLICINA ELSE 0 END) - SUM(CASE WHEN DUGPOT = 'P' THEN "
               "KOLICINA ELSE 0 END) FROM RMPROMET WHERE SIFRAMAG = ? AND ARTIKAL = ? GROUP BY CENA ORDER BY CENA",
               {s.mag, line.artikal},
               [&](const dh::db::Cursor& c) { layers.push_back({SqlNumber(c.value(0)), SqlNumber(c.value(1))}); });
    double remaining = line.kolicina;
    for (const Layer& layer : layers) {
        if (layer.available == 0) continue;
        const bool last = remaining <= layer.available;
        const double quantity = last ? remaining : layer.available;
        const double value = rt::roundPlaces(quantity * layer.price, 2);
        if (!line.advance) s.robnoraz += value;
        s.run.Step(last ? 10 : 11);
        s.run.Exec(*ACCESS_RMPROMET,
                   std::string(kStockColumns).append(
                       "VALUES (0, ?, ?, ?, ?, ?, ?, '0000', 0, ?, ?, 'P', ?, ?, ?, ?, 0, ?, ?, 0, ?, 0, ?, ?)"),
                   {line.artikal, s.mag, s.kind, s.broj, static_cast<int64_t>(s.datum),
                    DiscountText(line.rabat), static_cast<int64_t>(line.simbol % 256),
                    rt::sub(s.brojOtprem, 1, 15), quantity, layer.price, line.fakCena * s.Rate(), value, s.kupac,
                    s.run.rows.Next(), quantity, value, s.tm});
        if (last) return;
        remaining -= quantity;
    }
}

}  // namespace

void WriteShopCards(ShopRun& s, std::string_view lineCondition, const dh::db::Params& params) {
    s.run.Step(134);
    dh::db::Params p = {s.shop, static_cast<int64_t>(s.datum), "F:", "-" + s.kind + "/", s.kupac};
    for (auto& v : s.run.rows.SqlParams()) p.push_back(v);
    for (auto& v : LineKey(s)) p.push_back(v);
    for (auto& v : params) p.push_back(v);
    const int64_t n = s.run.Exec(
        *ACCESS_PRARTPRO,
        "INSERT INTO PRARTPRO (LASTUSER, BARCODE, SIFRAMAG, ARTIKAL, SIFRAPRO, VRSTAKNJIZ, NALOG, TARIFA, DATUM, "
        "SIMBOL, OPIS, DUGPOT, KOLICINA, NABCENA, RUCM, MPP, MPCENA, DUGUJE, POTRAZUJE, NIVKOL, KOMIT, RECNO, ULAZ, "
        "IZLAZ) SELECT 3, '', '099', F.ARTIKAL, ?, F.VRSTAKNJIZ, F.BROJ, SUBSTR(F.TARIFA, 1, 3), ?, 9, "
        "SUBSTR(? || F.BROJ || ? || F.MAGACIN, 1, 15), 'P', F.KOLICINA, 0, 0, 0, "
        "COALESCE(F.IZNOS_POREZA / NULLIF(F.KOLICINA, 0), 0) + F.FAK_CENA, 0, F.IZNOS + F.IZNOS_POREZA, 0, ?, " +
            RowIds::SqlExpr("F.RBR") + ", 0, F.KOLICINA" + std::string(kInvoiceLines) + " AND " +
            std::string(lineCondition),
        p);
    s.run.rows.Advance(n);
}

void WriteShopStock(ShopRun& s) {
    const std::string goods(kGoodsLine);
    const std::string valueLine = "NOT " + goods;
    const std::string advance(kAdvanceArticle);

    // The advance sums: amounts of goods lines whose article is an advance,
    // and the VAT of lines named as advances, by its sign.
    s.advance1 = InvoiceSum(s, "ROUND(F.IZNOS, 2)", goods + " AND " + advance, {GoodsParam()});
    s.advanceTaxPlus = InvoiceSum(s, "F.IZNOS_POREZA", "CHARINDEX('AVANS', F.NAZIV) > 0 AND ROUND(F.IZNOS_POREZA, 2) >= 0", {});
    s.advanceTaxMinus = InvoiceSum(s, "F.IZNOS_POREZA", "CHARINDEX('AVANS', F.NAZIV) > 0 AND ROUND(F.IZNOS_POREZA, 2) < 0", {});
    {
        dh::db::Params p = LineKey(s);
        p.push_back(GoodsParam());
        s.advanceArticle = dh::db::SelectNumber(*ACCESS_FPROMET,
                                                "SELECT CASE WHEN " + advance + " THEN 1 ELSE 0 END" +
                                                    std::string(kInvoiceLines) + " AND " + goods +
                                                    " ORDER BY F.RBR DESC LIMIT 1",
                                                p) != 0;
    }

    // Shop cards of a storno invoice's goods lines.
    if (s.storno) WriteShopCards(s, goods, {GoodsParam()});

    // Value lines: their amount.
    InsertStockRows(s, 12, "ROUND(F.IZNOS * ?, 2)", {s.Rate()}, valueLine, {GoodsParam()});

    // Goods lines by the price basis.
    if (s.priceBasis == "Stvarne") {
        InsertStockRows(s, 8, "ROUND(F.IZNOS * ?, 2)", {s.Rate()}, goods, {GoodsParam()});
        s.robnoraz += InvoiceSum(s, "ROUND(F.IZNOS, 2)", goods + " AND NOT " + advance, {GoodsParam()});
    } else if (s.priceBasis == "Planske" || s.priceBasis == "Prose~ne") {
        InsertStockRows(s, 9, "ROUND(F.ROB_CENA * F.KOLICINA, 2)", {}, goods, {GoodsParam()});
        s.robnoraz += InvoiceSum(s, "ROUND(F.ROB_CENA * F.KOLICINA, 2)", goods + " AND NOT " + advance, {GoodsParam()});
    } else if (s.priceBasis == "FIFO") {
        std::vector<GoodsLine> lines;
        int simbol = 0;
        s.run.Read(*ACCESS_FPROMET,
                   "SELECT F.ARTIKAL, F.KOLICINA, F.FAK_CENA, F.RABAT" + std::string(kInvoiceLines) + " ORDER BY F.RBR",
                   LineKey(s), [&](const dh::db::Cursor& c) {
                       ++simbol;
                       const std::string artikal = SqlText(c.value(0));
                       if (!IsGoodsArticle(artikal)) return;
                       lines.push_back({artikal, simbol, SqlNumber(c.value(1)), SqlNumber(c.value(2)), SqlNumber(c.value(3)),
                                        false});
                   });
        for (GoodsLine& line : lines) {
            ART.clear();
            ART.SIFRAMAG = s.mag;
            ART.ARTIKAL = line.artikal;
            line.advance = ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) == 0 &&
                           rt::upper(ART.NAZIV.text()).find("AVANS") != std::string::npos;
        }
        for (const GoodsLine& line : lines) IssueFifo(s, line);
    }
    s.robnoraz = rt::roundPlaces(s.robnoraz, 2);
    FAK.ROBNORAZ = s.robnoraz;
}

}  // namespace dh::billbook::posting

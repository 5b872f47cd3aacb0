// The stock step of the shop invoice posting: the wholesale invoice's stock
// issue (RMPROMET rows valued by the warehouse's price basis, the purchase
// value of the goods issued into FAK:ROBNORAZ, the advance sums the ledger
// step reads) without a dispatch-note link and with an actual-price row
// issuing the line's quantity as it is; for a storno invoice also one
// shop-card row (PRARTPRO, step 134) per goods line.
#include <string>

#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/shop/article_cards.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"

namespace dh::billbook::posting {

namespace {

// The invoice's lines: F restricted to the invoice (three parameters).
constexpr std::string_view kInvoiceLines = " FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ?";

}  // namespace

void WriteShopCards(ShopRun& s, std::string_view lineCondition, const dh::db::Params& params) {
    s.run.Step(134);
    dh::db::Params p = {s.shop, static_cast<int64_t>(s.datum), "F:", "-" + s.kind + "/", s.kupac};
    for (auto& v : s.run.rows.SqlParams()) p.push_back(v);
    for (auto& v : dh::db::Params{s.mag, s.kind, s.broj}) p.push_back(v);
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
    if (s.storno) WriteShopCards(s, kGoodsLine, {GoodsParam()});
    static const StockRules kShopStock{false, false};
    WriteStock(s, kShopStock);
    s.robnoraz = Cents(s.robnoraz);
    FAK.ROBNORAZ = s.robnoraz;
}

}  // namespace dh::billbook::posting

// The shop-sale road of the wholesale invoice posting: an invoice of the
// shop warehouse ("099" and above) bills goods a shop sold, whose revenue
// the shop's turnover carries already. Besides the customer's debt row it
// moves the payable amount from the shop's settlement account to the
// customer's receivable, and issues the lines from the shop's article cards
// when the shop keeps goods records, creating missing shop articles.
#include <string>

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "modules/invoicing/posting/wholesale_ledger.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// An analytic account kept as a number, written as five digits; empty when
// it is "00000".
std::string FiveDigitAccount(const std::string& text) {
    const std::string five = rt::zeroPad(static_cast<long long>(rt::toNumber(text)), 5);
    return five == "00000" ? std::string() : five;
}

// Adds the invoice's articles that shop `shop` lacks under warehouse
// `siframag` to its price list, copied from the warehouse article, with the
// bar code `siframag` + article; an article whose bar code the shop uses
// already is left out. Unchecked: a shop article is an aid, not a posting.
void AddShopArticles(WholesaleRun& w, const std::string& shop, const std::string& siframag) {
    InsertSelect insert(ARTP);
    insert.Set("SIFRAPRO", "?", {shop})
        .Set("BARCODE", "? || D.ARTIKAL", {siframag})
        .Set("SIFRAMAG", "?", {siframag})
        .Set("ARTIKAL", "D.ARTIKAL")
        .Set("KUPACDOB", "COALESCE(A.KUPACDOB, '')")
        .Set("NAZIV", "COALESCE(A.NAZIV, '')")
        .Set("JEDMERE", "COALESCE(A.JEDMERE, '')")
        .Set("TARIFA", "COALESCE(A.TARIFA, '')")
        .Set("DECCENA", "COALESCE(A.DECCENA, 0)")
        .Set("DECKOLIC", "COALESCE(A.DECKOLIC, 0)");
    const std::string from =
        "FROM (SELECT DISTINCT L.ARTIKAL FROM FPROMET AS L WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? AND L.BROJ = ?) "
        "AS D LEFT JOIN ARTIKLI AS A ON A.SIFRAMAG = ? AND A.ARTIKAL = D.ARTIKAL "
        "WHERE NOT EXISTS (SELECT 1 FROM ARTPROD AS P WHERE P.SIFRAPRO = ? AND P.ARTIKAL = D.ARTIKAL "
        "AND P.SIFRAMAG IN ('099', ?)) "
        "AND NOT EXISTS (SELECT 1 FROM ARTPROD AS P WHERE P.SIFRAPRO = ? AND P.BARCODE = ? || D.ARTIKAL)";
    const auto [sql, params] = insert.Build(from, {w.mag, w.kind, w.broj, w.mag, shop, siframag, shop, siframag});
    try {
        dh::db::Execute(*ACCESS_ARTPROD, sql, params);
    } catch (const dh::db::DbError& e) {
        // The card rows are written all the same.
        (void)e;
    }
}

// One issue row per invoice line (text lines included) on the shop's
// article cards, at retail value with tax (step 51).
void WriteShopCards(WholesaleRun& w, const std::string& shop) {
    AddShopArticles(w, shop, "099");
    AddShopArticles(w, shop, w.mag);
    // The card rows' identity carries no user name.
    dh::db::Params ids = w.run.rows.SqlParams();
    ids.back() = std::string();
    const std::string value = "ROUND(L.IZNOS + L.IZNOS_POREZA, 2)";
    InsertSelect insert(PRA);
    insert.Set("SIFRAMAG", "'099'")
        .Set("ARTIKAL", "L.ARTIKAL")
        .Set("SIFRAPRO", "?", {shop})
        .Set("VRSTAKNJIZ", "'F'")
        .Set("NALOG", "?", {w.broj})
        .Set("DATUM", "?", {int64_t{w.datum}})
        .Set("SIMBOL", "199")
        .Set("OPIS", "?", {w.brojOtprem.substr(0, 15)})
        .Set("DUGPOT", "'P'")
        .Set("KOLICINA", "L.KOLICINA")
        .Set("MPCENA", "CASE WHEN L.KOLICINA = 0 THEN 0 ELSE " + value + " / L.KOLICINA END")
        .Set("POTRAZUJE", value)
        .Set("RECNO", RowIds::SqlExpr("L.RBR"), ids)
        .Set("IZLAZ", "L.KOLICINA");
    w.run.Step(51);
    InsertRows(w, *ACCESS_PRARTPRO, insert,
               "FROM FPROMET AS L WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? AND L.BROJ = ?", {w.mag, w.kind, w.broj});
}

}  // namespace

void WriteShopSaleLines(WholesaleRun& w) {
    dh::db::OpenTables open(ACCESS_PRODAV, ACCESS_ARTPROD, ACCESS_PRARTPRO, ACCESS_ARTIKLI, ACCESS_FPROMET,
                            ACCESS_GKPROMET, ACCESS_SKKONTA, ACCESS_ANALITIK);
    UseTables(w, open);
    const double amount = FAK.IZNOS_ZA_NAP.value() * w.Rate();
    // The shop named by the first character of the dispatch-note field.
    const std::string first = w.brojOtprem.substr(0, 1);
    PRO.clear();
    PRO.SIFRA = rt::zeroPad(static_cast<long long>(rt::toNumber(first)), 3);
    Account settlement{MAG.SININTTR.clipped(), MAG.SUBSININT.clipped() + "0000"};
    if (ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) == 0) {
        const std::string shop = PRO.SIFRA.clipped();
        std::string anal = FiveDigitAccount(PRO.ANAVIR.clipped());
        if (anal.empty()) anal = FiveDigitAccount(PRO.ANABAN.clipped());
        if (anal.empty()) anal = PRO.SUBSINBAN.clipped() + "0" + shop;
        settlement = {PRO.SINBAN.clipped(), anal};
        if (PRO.ROBNO.clipped() == "Da" && FAK.NACIN_OTPREM.clipped().substr(0, 1) != "-") WriteShopCards(w, shop);
    }
    if (Cents(amount) != 0) {
        WriteLedgerLine(w, 1, settlement, -amount, 0);
        WriteLedgerLine(w, 2, ReceivableAccount(w), amount, 0);
    }
    AddMissingAnalytics(w);
}

}  // namespace dh::billbook::posting

// The cooperative debts of a shop invoice charged against a grower's crop
// (FAK:ZAD with the crop's warehouse and article): one debt item (ZSTAVKE,
// step 30) per invoice line with an article under a debt order (ZNALOG,
// step 92) whose number is the warehouse's letter and characters 2-5 of the
// invoice number. The items' row identity begins with "MF" and the invoice's
// kind, so the delete phase removes exactly this invoice's items (tag
// " #ZZ ").
//
// Two invoices of a warehouse whose numbers agree in characters 2-5 share
// an order number: the order header is removed only when no other invoice's
// items remain under it, and written only when it is missing.
#include "datalib/system/partners.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

void DeleteShopCropCharges(ShopRun& s) {
    const std::string order = s.DebtOrder();
    s.run.Sql(*ACCESS_ZSTAVKE, " #ZZ ", "DELETE FROM ZSTAVKE WHERE NALOG = ? AND SUBSTR(RECNO, 1, 3) = ?",
              {order, "MF" + rt::sub(s.kind, 1, 1)});
    s.run.Step(91);
    s.run.Exec(*ACCESS_ZNALOG,
               "DELETE FROM ZNALOG WHERE NALOG = ? AND NOT EXISTS (SELECT 1 FROM ZSTAVKE WHERE NALOG = ?)",
               {order, order});
}

void WriteShopCropCharges(ShopRun& s) {
    const std::string crop = rt::clip(FAK.ARTIKAL.text()), cropWarehouse = rt::clip(FAK.SIFRAMAGP.text());
    if (FAK.ZAD == 0 || s.debtLetter == 'q' || crop.empty() || cropWarehouse.empty()) return;
    const std::string order = s.DebtOrder();
    s.run.Step(30);
    dh::db::Params p = {order, static_cast<int64_t>(s.datumOtprem), s.kupac, s.mag, cropWarehouse, crop,
                        "MF" + rt::sub(s.kind, 1, 1)};
    for (auto& v : s.run.rows.SqlParams()) p.push_back(v);
    for (auto& v : dh::db::Params{s.mag, s.kind, s.broj}) p.push_back(v);
    const int64_t n = s.run.Exec(
        *ACCESS_ZSTAVKE,
        "INSERT INTO ZSTAVKE (NALOG, DATUM, TIP, ANALITIKA, SIFRAMAG, ARTIKAL, OPIS, POVRSINA, AVANS, KOLICINA, CENA, "
        "IZNOS, ZMAG, ZART, PARITET, PCENA, DUGUJE, NAZIV, JEDMERE, PDV1, POTRAZUJE, RECNO, TM) "
        "SELECT ?, ?, 99, ?, ?, F.ARTIKAL, '', 0, 0, F.KOLICINA, ROUND(F.FAK_CENA, 3), ROUND(F.IZNOS, 2), ?, ?, "
        "ROUND(F.KOLICINAP, 2), 0, ROUND(F.IZNOS * (1 + F.STOPA / 100), 2), '', "
        "CASE WHEN F.LASTUSER <> 0 THEN 'EUR' ELSE '' END, "
        "ROUND(ROUND(F.IZNOS * (1 + F.STOPA / 100), 2) - F.IZNOS, 2), 0, ? || " +
            RowIds::SqlExpr("F.RBR") +
            ", '' FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ? AND F.ARTIKAL <> ''",
        p);
    s.run.rows.Advance(n);
    if (n == 0) return;
    NAZ.clear();
    NAZ.ANALITIKA = s.kupac;
    const std::string grower = ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) == 0 ? rt::clip(NAZ.NAZIV1.text()) : "";
    s.run.Step(92);
    s.run.Exec(*ACCESS_ZNALOG,
               "INSERT INTO ZNALOG (NALOG, OPIS, DATUM, COMP) SELECT ?, ?, ?, 0 WHERE NOT EXISTS (SELECT 1 FROM "
               "ZNALOG WHERE NALOG = ?)",
               {order, rt::sub(s.broj + "/" + s.mag + " - " + grower, 1, 30),
                static_cast<int64_t>(s.datumOtprem != 0 ? s.datumOtprem : s.datum), order});
}

}  // namespace dh::billbook::posting

// The final step of the shop invoice posting, in every mode: the header's
// VAT summary, discount, rounding and advance totals recomputed from the
// lines and the advance references, the shop-card rows of a kind "9"
// invoice, the link to the fiscal receipt, and the header update (step 77).
// In mode 1 the lines are gone already, so the sums are 0.
//
// Lines count by the last character of their tariff: "1" the reduced rate,
// "2" the general rate, "3" the rounding tariff. The tariff list keys every
// line with an article by its tariff (under "T-8" the warehouse's
// municipality and "888", except the code of character value 2); a tariff
// whose lines net to a base of exactly 0 and carry at most 0.01 of VAT gives
// that VAT to the rounding difference instead.
#include <string>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/till/receipts.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

void WriteShopTotals(ShopRun& s) {
    const dh::db::Params key = {s.mag, s.kind, s.broj};
    const std::string lines = " FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ?";
    auto lineSum = [&](std::string_view expression, std::string_view condition) {
        return dh::db::SelectNumber(*ACCESS_FPROMET,
                                    "SELECT SUM(" + std::string(expression) + ")" + lines + " AND " +
                                        std::string(condition),
                                    key);
    };
    const std::string group1 = "SUBSTR(F.TARIFA, LENGTH(F.TARIFA), 1) = '1'";
    const std::string group2 = "SUBSTR(F.TARIFA, LENGTH(F.TARIFA), 1) = '2'";
    const std::string positive = "ROUND(F.IZNOS_POREZA, 2) > 0";
    const std::string advance = "ROUND(F.IZNOS_POREZA, 2) < 0 AND CHARINDEX('AVANS', F.NAZIV) > 0";
    const double posTax1 = lineSum("F.IZNOS_POREZA", positive + " AND " + group1);
    const double posBase1 = lineSum("F.IZNOS - F.IZN_RABATA", positive + " AND " + group1);
    const double posTax2 = lineSum("F.IZNOS_POREZA", positive + " AND " + group2);
    const double posBase2 = lineSum("F.IZNOS - F.IZN_RABATA", positive + " AND " + group2);
    const double advTax1 = lineSum("F.IZNOS_POREZA", advance + " AND " + group1);
    const double advBase1 = lineSum("F.IZNOS - F.IZN_RABATA", advance + " AND " + group1);
    const double advTax2 = lineSum("F.IZNOS_POREZA", advance + " AND " + group2);
    const double advBase2 = lineSum("F.IZNOS - F.IZN_RABATA", advance + " AND " + group2);
    const double discount = lineSum("F.IZN_RABATA", "1 = 1");

    // The tariff list.
    const dh::db::Params listParams = {GoodsParam(), s.porez.rfind("T-8", 0) == 0 ? int64_t{1} : int64_t{0},
                                       rt::sub(rt::clip(MAG.OPSTINA.text()), 1, 3) + "888", s.mag, s.kind, s.broj};
    const std::string list =
        "SELECT L.K, SUM(L.T) AS T, SUM(L.B) AS B, CASE WHEN SUM(L.B) = 0 AND ABS(SUM(L.T)) <= 0.01 THEN 1 ELSE 0 END "
        "AS R FROM (SELECT CASE WHEN F.ARTIKAL <> ? AND ? = 1 THEN ? ELSE F.TARIFA END AS K, F.IZNOS_POREZA AS T, "
        "F.IZNOS - F.IZN_RABATA AS B" +
        lines + " AND F.ARTIKAL <> '') L GROUP BY L.K";
    auto listSum = [&](std::string_view expression, std::string_view condition) {
        return dh::db::SelectNumber(*ACCESS_FPROMET,
                                    "SELECT SUM(" + std::string(expression) + ") FROM (" + list + ") E WHERE " +
                                        std::string(condition),
                                    listParams);
    };
    const double roundDiff = rt::roundPlaces(listSum("E.T", "E.R = 1"), 2);
    const bool vat = s.porez.rfind("Ima", 0) == 0;
    auto listGroup = [&](std::string_view column, char last) {
        return vat ? rt::roundPlaces(listSum("CASE WHEN E.R = 1 THEN 0 ELSE E." + std::string(column) + " END",
                                             "SUBSTR(E.K, LENGTH(E.K), 1) = '" + std::string(1, last) + "'"),
                                     2)
                   : 0.0;
    };
    FAK.OSN1 = listGroup("B", '1');
    FAK.PDV1 = listGroup("T", '1');
    FAK.OSN2 = listGroup("B", '2');
    FAK.PDV2 = listGroup("T", '2');
    FAK.ZAOKRUZENJE = vat ? rt::roundPlaces(listSum("E.B", "SUBSTR(E.K, LENGTH(E.K), 1) = '3'"), 2) : 0.0;
    FAK.UKRABAT = rt::roundPlaces(-discount, 2);
    FAK.ZANAPLATU = rt::roundPlaces(s.Foreign() ? FAK.IZNOS_ZA_NAP : FAK.IZNOS_ZA_NAP - roundDiff, 2);
    const bool advanceLines = rt::roundPlaces(advTax1, 2) != 0 || rt::roundPlaces(advTax2, 2) != 0;
    FAK.UKUPANR = advanceLines ? rt::roundPlaces(posTax1 + posTax2 + posBase1 + posBase2 - roundDiff, 2) : 0.0;
    FAK.AVANS = advanceLines ? rt::roundPlaces(advTax1 + advTax2 + advBase1 + advBase2, 2) : 0.0;
    const bool advance1 = rt::roundPlaces(advTax1, 2) != 0, advance2 = rt::roundPlaces(advTax2, 2) != 0;
    FAK.UKUPAN8 = advance1 ? rt::roundPlaces(posTax1 - roundDiff, 2) : 0.0;
    FAK.PDV8 = advance1 ? rt::roundPlaces(advTax1, 2) : 0.0;
    FAK.UKUPAN18 = advance2 ? rt::roundPlaces(posTax2 - roundDiff, 2) : 0.0;
    FAK.PDV18 = advance2 ? rt::roundPlaces(advTax2, 2) : 0.0;

    // A final invoice takes the sums of its advance references.
    if (FAK.KONACAN != 0 &&
        dh::db::SelectNumber(*ACCESS_FAKREF,
                             "SELECT COUNT(*) FROM FAKREF WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?", key) > 0) {
        auto refSum = [&](std::string_view column) {
            return rt::roundPlaces(
                dh::db::SelectNumber(*ACCESS_FAKREF,
                                     "SELECT SUM(" + std::string(column) +
                                         ") FROM FAKREF WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                                     key),
                2);
        };
        FAK.AIZNOS = refSum("IZNOS");
        FAK.AOSN1 = refSum("OSN1");
        FAK.AOSN2 = refSum("OSN2");
        FAK.APDV1 = refSum("PDV1");
        FAK.APDV2 = refSum("PDV2");
    }

    // Shop cards of an invoice of kind "9" with record type 9.
    if (s.kind == "9" && FAK.LASTUSER == 9) WriteShopCards(s, "1 = 1", {});

    // The fiscal receipt's kind and number.
    NALK.clear();
    NALK.SHPRO = s.shop;
    NALK.IDKASE = static_cast<int>(s.Till());
    NALK.BROJFI = static_cast<long long>(s.Receipt());
    if (ACCESS_NALKASE->TryFetch(NALK.PO_SHPRO) == 0) {
        if (NALK.INVOICETYPE != 0) FAK.FINVOICETYPE = 1;
        FAK.INVOICENUMBEREFISKAL = NALK.INVOICENUMBER.text();
    }

    s.run.Step(77);
    UpdateRow(s.run, *ACCESS_FAKTURE);
}

}  // namespace dh::billbook::posting

// The VAT step of the shop invoice posting (warehouse-issued invoices whose
// account is not "999"): the invoice's entry in the VAT book (PDVEVID, step
// 13), one sales-tax row per tariff with VAT (PRPROMET, unchecked) and one
// ledger row per such tariff crediting its VAT account (step 15).
//
// The tariff sums take the invoice's lines with an article, by tariff (two
// characters of municipality, three of tariff): VAT and base times the
// rate. A tariff's VAT account is that of its first line, replaced by the
// invoice's VAT record type's output account of the rate group ("001":
// SINTVPP1, "002": SINTVPP2) when the type has one other than "999".
#include <string>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// The tariff entries: TK tariff, G group, V VAT and B base times the rate
// (unrounded), ACC the VAT account. Parameters: the type's accounts of
// groups "001" and "002" ("" for none), the rate twice, warehouse, kind,
// number.
constexpr std::string_view kTariffEntries =
    "SELECT X.TK, X.G, X.V, X.B, CASE WHEN X.G = '001' AND ? <> '' THEN ? WHEN X.G = '002' AND ? <> '' THEN ? "
    "ELSE X.LACC END AS ACC FROM (SELECT F.TARIFA AS TK, SUBSTR(F.TARIFA, 3, 3) AS G, SUM(F.IZNOS_POREZA) * ? AS V, "
    "SUM(F.IZNOS - F.IZN_RABATA) * ? AS B, (SELECT F2.SINT_POR FROM FPROMET F2 WHERE F2.MAGACIN = F.MAGACIN AND "
    "F2.VRSTAKNJIZ = F.VRSTAKNJIZ AND F2.BROJ = F.BROJ AND F2.TARIFA = F.TARIFA AND F2.ARTIKAL <> '' ORDER BY "
    "F2.RBR LIMIT 1) AS LACC FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ? AND "
    "F.ARTIKAL <> '' GROUP BY F.MAGACIN, F.VRSTAKNJIZ, F.BROJ, F.TARIFA) X";

// PRP:TIP of FAK:POREZ: 0 "Nema", 1 "50%", 2 "Ima", 3 "T-8"; any other
// regime is taken as "Ima".
int64_t TaxKind(std::string_view porez) {
    if (porez.rfind("Nema", 0) == 0) return 0;
    if (porez.rfind("50%", 0) == 0) return 1;
    if (porez.rfind("T-8", 0) == 0) return 3;
    return 2;
}

}  // namespace

void WriteShopVat(ShopRun& s) {
    // The VAT record type's accounts.
    std::string account1, account2;
    TIP.clear();
    TIP.TIP = FAK.LASTUSER;
    if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) == 0) {
        account1 = rt::clip(TIP.SINTVPP1.text());
        account2 = rt::clip(TIP.SINTVPP2.text());
        if (account1 == "999") account1.clear();
        if (account2 == "999") account2.clear();
    }
    const dh::db::Params entryParams = {account1, account1, account2, account2, s.Rate(), s.Rate(),
                                        s.mag,    s.kind,   s.broj};
    const std::string entries(kTariffEntries);
    auto groupSum = [&](std::string_view column, std::string_view group) {
        return dh::db::SelectNumber(*ACCESS_FPROMET,
                                    "SELECT SUM(ROUND(E." + std::string(column) + ", 2)) FROM (" + entries +
                                        ") E WHERE E.G = '" + std::string(group) + "'",
                                    entryParams);
    };
    const double payable = FAK.IZNOS_ZA_NAP * s.Rate();

    // The VAT book entry.
    std::string partner = " ", pib = " ";
    NAZ.clear();
    NAZ.ANALITIKA = s.kupac;
    if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) == 0) {
        partner = rt::sub(rt::clip(NAZ.NAZIV1.text()), 1, 20);
        pib = rt::sub(rt::clip(NAZ.ZIRORACUN.text()), 1, 15);
    }
    s.run.Step(13);
    s.run.Exec(*ACCESS_PDVEVID,
               "INSERT INTO PDVEVID (TIP, DATUM, DOKUMENT, OPIS, RACUN, KOMITENT, PIB, IZNOS, OSNOVA1, OSNOVA2, PDV1, "
               "PDV2, COMP, DATUM_K, DATUM_P, PRE1, PRE2, IZVOREPP, ZBIRNA, POJEDINACNA, POZICIJAZBIRNA, "
               "CALCULATIONNUMBER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 0, 0, 0, '', 0, 0, '', '')",
               {static_cast<int64_t>(FAK.LASTUSER), static_cast<int64_t>(s.datum),
                "M" + rt::sub(s.mag, 2, 2) + s.kind + s.broj5, rt::sub("Otp. " + s.brojOtprem, 1, 20),
                rt::sub(s.broj + "/" + s.mag, 1, 10), partner, pib, rt::roundPlaces(payable, 2),
                rt::roundPlaces(groupSum("B", "001"), 2), rt::roundPlaces(groupSum("B", "002"), 2),
                rt::roundPlaces(groupSum("V", "001"), 2), rt::roundPlaces(groupSum("V", "002"), 2),
                static_cast<int64_t>(s.datum)});

    // Sales-tax rows: a failure here is not reported and does not stop the
    // posting.
    {
        dh::db::Params p = {TaxKind(s.porez), s.konto, s.kupac, "0" + s.broj + s.mag, static_cast<int64_t>(s.datum),
                            payable};
        for (auto& v : s.run.rows.SqlParams()) p.push_back(v);
        for (auto& v : entryParams) p.push_back(v);
        try {
            s.run.rows.Advance(dh::db::Execute(
                *ACCESS_PRPROMET,
                "INSERT INTO PRPROMET (LASTUSER, TIP, SINTPOR, OPSTINA, TARIFA, SINTETIKA, ANALITIKA, VRSTAVEZE, VEZA, "
                "DATUM, IZNOS, CEO_IZNOS, RECNO) SELECT 0, ?, E.ACC, SUBSTR(E.TK, 1, 2), SUBSTR(E.TK, 3, 3), ?, ?, "
                "'F', ?, ?, E.V, ?, " +
                    RowIds::SqlExpr("E.TK") + " FROM (" + entries + ") E WHERE E.V <> 0",
                p));
        } catch (const dh::db::DbError&) {
            // The sales-tax rows are auxiliary: the posting goes on without them.
        }
    }

    // The VAT ledger rows, one per tariff, crediting its VAT account.
    ShopLedgerRows(s, 15, "SELECT E.ACC AS S, E.TK AS A, 0 AS D, E.V AS P FROM (" + entries + ") E WHERE E.V <> 0",
                   entryParams);
}

}  // namespace dh::billbook::posting

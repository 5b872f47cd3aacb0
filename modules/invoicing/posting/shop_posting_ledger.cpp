// The ledger step of the shop invoice posting (warehouse-issued invoices):
// the invoice's retail totals from its lines, stored in the header, and the
// ledger rows of its voucher: services revenue (19), discount (20) and
// margin (21), the customer's debit (22), the stock credit (23), received
// advances (24) with their partner rows (25 to 27), the VAT on advances
// (28), sales revenue by revenue account and the cost of goods sold (29).
// Amounts taken "times the rate" are multiplied by FAK:KURS for a
// foreign-currency invoice. The VAT rows come from the VAT step and the
// customer's charge from the partner step.
#include <string>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::posting {

namespace {

// The per-tariff sums of the invoice's lines with an article: base (amount
// less discount) and VAT, each rounded to 0.01, and the tariff group
// (characters 3-5 of the tariff). Parameters: warehouse, kind, number.
constexpr std::string_view kTariffSums =
    "SELECT F.TARIFA AS TK, SUBSTR(F.TARIFA, 3, 3) AS G, ROUND(SUM(F.IZNOS - F.IZN_RABATA), 2) AS B, "
    "ROUND(SUM(F.IZNOS_POREZA), 2) AS T FROM FPROMET F WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ? "
    "AND F.ARTIKAL <> '' GROUP BY F.TARIFA";

// The sub-account of a warehouse account pair: the one-character sub-synthetic
// account, "0" and the warehouse code.
std::string SubAccount(const dh::db::Field& subsin, const ShopRun& s) { return rt::clip(subsin.text()) + "0" + s.mag; }

std::string Clip(const dh::db::Field& f) { return rt::clip(f.text()); }

}  // namespace

void WriteShopLedgerLines(ShopRun& s) {
    const dh::db::Params key = {s.mag, s.kind, s.broj};
    // The rate groups' bases and VAT (group "001", "002", any other tariff
    // its base only), then the discount and the services, in two reads.
    double base1 = 0, vat1 = 0, base2 = 0, vat2 = 0, base0 = 0, discount = 0, services = 0;
    s.run.Read(*ACCESS_FPROMET,
               "SELECT SUM(CASE WHEN X.G = '001' THEN X.B ELSE 0 END), SUM(CASE WHEN X.G = '001' THEN X.T ELSE 0 END), "
               "SUM(CASE WHEN X.G = '002' THEN X.B ELSE 0 END), SUM(CASE WHEN X.G = '002' THEN X.T ELSE 0 END), "
               "SUM(CASE WHEN X.G <> '001' AND X.G <> '002' THEN X.B ELSE 0 END) FROM (" +
                   std::string(kTariffSums) + ") X",
               key, [&](const dh::db::Cursor& c) {
                   base1 = SqlNumber(c.value(0));
                   vat1 = SqlNumber(c.value(1));
                   base2 = SqlNumber(c.value(2));
                   vat2 = SqlNumber(c.value(3));
                   base0 = SqlNumber(c.value(4));
               });
    dh::db::Params serviceParams = {GoodsParam()};
    serviceParams.insert(serviceParams.end(), key.begin(), key.end());
    s.run.Read(*ACCESS_FPROMET,
               "SELECT SUM(CASE WHEN F.ARTIKAL <> '' THEN F.IZN_RABATA ELSE 0 END), SUM(CASE WHEN F.ARTIKAL = ? OR "
               "SUBSTR(F.ARTIKAL, 1, 1) = '%' THEN F.IZNOS - F.IZN_RABATA ELSE 0 END) FROM FPROMET F WHERE "
               "F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ?",
               serviceParams, [&](const dh::db::Cursor& c) {
                   discount = rt::roundPlaces(SqlNumber(c.value(0)), 2);
                   services = rt::roundPlaces(SqlNumber(c.value(1)), 2);
               });

    s.robnoraz = rt::roundPlaces(s.robnoraz, 2);
    FAK.ROBNORAZ = s.robnoraz;
    const double payable = rt::roundPlaces(base1 + base2 + base0 + vat1 + vat2, 2);
    FAK.IZNOS_ZA_NAP = payable;
    const double ruc = rt::roundPlaces(payable - vat1 - vat2 - services - s.robnoraz, 2);
    FAK.RUC = ruc;
    FAK.IZN_USLUGE = services;

    const double rate = s.Rate();
    const bool planned = s.priceBasis == "Planske";
    const bool actual = s.priceBasis == "Stvarne";

    ShopLedgerRow(s, 19, {Clip(MAG.SINUSLUGA), SubAccount(MAG.SUBSINUSL, s)}, 0, services * rate);
    if (ruc != 0) {
        ShopLedgerRow(s, 20, {Clip(MAG.SINRAB), SubAccount(MAG.SUBSINRAB, s)},
                      s.advanceArticle || !actual ? discount * rate : -ruc * rate, 0);
        if (planned)
            ShopLedgerRow(s, 21, {Clip(MAG.SINRUCA), SubAccount(MAG.SUBSINRUCA, s)},
                          s.advanceArticle ? discount * rate : 0, s.advanceArticle ? 0 : discount * rate);
    }
    const Account customer = ReceivableAccount(s);
    if (!s.aReference) ShopLedgerRow(s, 22, customer, payable * rate, 0);
    if (!s.transit) ShopLedgerRow(s, 23, {Clip(MAG.SINTETIKA), Clip(MAG.ANALITIKA)}, 0, s.robnoraz * rate);

    // Received advances.
    const double advance = s.AdvanceSum();
    if (!s.transit && !s.aReference) {
        double debit = 0, credit = 0;
        if (s.Foreign()) {
            if (advance <= 0)
                debit = advance * s.kurs * -1;
            else
                credit = advance * s.kurs;
        } else if (advance <= 0) {
            debit = (advance + s.advanceTaxMinus) * -1;
        } else {
            credit = advance + s.advanceTaxPlus;
        }
        debit = rt::roundPlaces(debit, 2);
        credit = rt::roundPlaces(credit, 2);
        const std::string advanceAccount = Clip(MAG.SINPRIM);
        const int before = static_cast<int>(s.run.rows.Counter());
        ShopLedgerRow(s, 24, {advanceAccount, Clip(MAG.SUBSINPRIM) + "0000"}, debit, credit);
        const bool written = s.run.rows.Counter() != before;
        if (written && KeptPerPartner(advanceAccount)) {
            // The advance and the customer's gross charge in the partner
            // ledger; the partner step then writes no charge of its own.
            PartnerRow r;
            r.sintetika = advanceAccount;
            r.analitika = s.kupac;
            r.vrstaveze = "F";
            r.veza = s.Veza();
            r.nalog = "F" + s.broj;
            r.datum = s.datum;
            r.valuta = s.valuta;
            r.simbol = s.partnerSymbol;
            r.opis = s.brojOtprem;
            r.dugpot = advance <= 0 ? "D" : "P";
            r.iznos = debit != 0 ? debit : credit;
            r.duguje = debit;
            r.potrazuje = credit;
            r.tm = s.tm;
            s.run.Step(25);
            InsertPartnerRow(s, r);
            const double advanceIznos = rt::roundPlaces(r.iznos, 2);
            PartnerRow c = r;
            c.sintetika = s.konto;
            c.dugpot = "D";
            c.iznos = c.duguje = advanceIznos + payable * rate;
            c.potrazuje = 0;
            s.run.Step(26);
            InsertPartnerRow(s, c);
            s.advanceNetted = true;
            c.dugpot = "P";
            c.opis = "AVANSIRANO";
            c.iznos = c.potrazuje = advanceIznos;
            c.duguje = 0;
            s.run.Step(27);
            InsertPartnerRow(s, c);
            s.run.Step(27);
            WriteLedgerLine(s, 27, customer, advanceIznos, advanceIznos);
        }
    }

    // VAT on advances.
    if (advance <= 0)
        ShopLedgerRow(s, 28, {Clip(MAG.SINNABM), Clip(MAG.SUBSINNABM) + "0000"}, 0, -s.advanceTaxMinus);
    else
        ShopLedgerRow(s, 28, {Clip(MAG.SINNABM), Clip(MAG.SUBSINNABM) + "0000"}, s.advanceTaxPlus, 0);

    // Sales revenue by revenue account, from the invoice's own stock rows;
    // the amounts are in dinars already (not times the rate). One notice per
    // stock row whose article is missing.
    const int missing = static_cast<int>(dh::db::SelectNumber(
        *ACCESS_RMPROMET,
        "SELECT COUNT(*) FROM RMPROMET R LEFT JOIN ARTIKLI A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL "
        "WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ? AND R.ARTIKAL <> '' AND R.ARTIKAL <> ? AND "
        "SUBSTR(R.ARTIKAL, 1, 1) <> '%' AND A.ARTIKAL IS NULL",
        {s.mag, s.kind, s.broj, GoodsParam()}));
    WriteRevenue(s, missing, s.kind, false);
    // Cost of goods sold.
    if (!s.transit) ShopLedgerRow(s, 29, {Clip(MAG.SINNAB), SubAccount(MAG.SUBSINNAB, s)}, s.robnoraz * rate, 0);
}

}  // namespace dh::billbook::posting

// The VAT step of the wholesale invoice posting: the invoice's row in the
// VAT book (PDVEVID) with the bases and taxes of the two rate groups, one
// sales-tax row per tariff (PRPROMET) and one ledger credit per tariff on
// its VAT account.
//
// The tariff list (tax, net base and VAT account per FPR:TARIFA) is one
// grouped query over the invoice's lines: the sales-tax rows and the ledger
// credits are INSERT ... SELECT statements over it; the VAT book row is
// summed from its few entries.
#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/invoicing/posting/wholesale_ledger.h"
#include "platform/db/scoped.h"

namespace dh::billbook::posting {

namespace {

// Whether a tariff code (characters 3-5 of the tariff) is of a rate group.
bool InGroup(const std::string& code, const std::vector<std::string>& group) {
    return std::find(group.begin(), group.end(), code) != group.end();
}

// "SUBSTR(X.TARIFA, 3, 3) IN ('001', ...)" for a rate group.
std::string GroupSql(const std::vector<std::string>& group) {
    std::string sql = "SUBSTR(X.TARIFA, 3, 3) IN (";
    for (size_t i = 0; i < group.size(); ++i) sql += (i ? ", '" : "'") + group[i] + "'";
    return sql + ")";
}

// The tariff list as a derived table T (TARIFA, SP the VAT account, TAX,
// BASE), in the invoice currency times the rate; an advance line counts
// with its tax only. The VAT account is the first line's FPR:SINT_POR, or
// the record type's account of the tariff's rate group unless that is
// "999". "Nema" invoices carry no tax.
struct TariffList {
    std::string sql;
    dh::db::Params params;
};

TariffList TariffListOf(const WholesaleRun& w, const VatRules& rules) {
    std::string group1Account, group2Account;
    TIP.clear();
    TIP.TIP = FAK.LASTUSER.value();
    if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) == 0) {
        if (TIP.SINTVPP1.clipped() != "999") group1Account = TIP.SINTVPP1.clipped();
        if (TIP.SINTVPP2.clipped() != "999") group2Account = TIP.SINTVPP2.clipped();
    }
    const double taxFactor = rules.noTaxUnderNema && w.porez == "Nema" ? 0.0 : w.Rate();
    TariffList t;
    t.sql = "(SELECT X.TARIFA, CASE WHEN " + GroupSql(rules.group1) + " AND ? <> '' THEN ? WHEN " +
            GroupSql(rules.group2) +
            " AND ? <> '' THEN ? ELSE X.SP END AS SP, X.TAX, X.BASE FROM "
            "(SELECT L.TARIFA, SUM(L.IZNOS_POREZA) * ? AS TAX, " +
            std::string(rules.advanceBaseLeftOut
                            ? "SUM(CASE WHEN CHARINDEX('AVANS', L.NAZIV) > 0 THEN 0 ELSE L.IZNOS - L.IZN_RABATA END)"
                            : "SUM(L.IZNOS - L.IZN_RABATA)") +
            " * ? AS BASE, "
            "(SELECT F.SINT_POR FROM FPROMET AS F WHERE F.MAGACIN = L.MAGACIN AND F.VRSTAKNJIZ = L.VRSTAKNJIZ "
            "AND F.BROJ = L.BROJ AND F.TARIFA = L.TARIFA AND F.ARTIKAL <> '' ORDER BY F.RBR LIMIT 1) AS SP "
            "FROM FPROMET AS L WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? AND L.BROJ = ? AND L.ARTIKAL <> '' "
            "GROUP BY L.MAGACIN, L.VRSTAKNJIZ, L.BROJ, L.TARIFA) AS X) AS T";
    t.params = {group1Account, group1Account, group2Account, group2Account, taxFactor, w.Rate(), w.mag, w.kind, w.broj};
    return t;
}

// The sales-tax kind by FAK:POREZ.
int SalesTaxKind(const std::string& porez) {
    if (porez == "Nema") return 0;
    if (porez == "50%") return 1;
    if (porez == "T-8") return 3;
    return 2;
}

struct TariffEntry {
    std::string tariff;  // municipality (2) + tariff (3)
    double tax = 0, base = 0;
};

// The entries of the tariff list in key order.
std::vector<TariffEntry> ReadTariffList(WholesaleRun& w, const TariffList& list) {
    std::vector<TariffEntry> entries;
    w.run.Read(*ACCESS_FPROMET, "SELECT T.TARIFA, T.TAX, T.BASE FROM " + list.sql + " ORDER BY T.TARIFA", list.params,
               [&](const dh::db::Cursor& c) {
                   entries.push_back({SqlText(c.value(0)), SqlNumber(c.value(1)), SqlNumber(c.value(2))});
               });
    return entries;
}

void WriteVatBook(WholesaleRun& w, const std::vector<TariffEntry>& entries, const VatRules& rules) {
    NAZ.clear();
    NAZ.ANALITIKA = w.kupac;
    const bool customer = ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) == 0;
    PDV.clear();
    PDV.TIP = FAK.LASTUSER.value();
    PDV.DATUM = w.datum;
    PDV.DATUM_K = w.datum;
    PDV.DOKUMENT = w.voucherKind + w.kind + w.broj;
    PDV.OPIS = "Otp. " + w.brojOtprem;
    PDV.RACUN = w.broj + "/" + w.mag;
    PDV.KOMITENT = customer ? NAZ.NAZIV1.clipped() : std::string(" ");
    PDV.PIB = customer ? NAZ.ZIRORACUN.clipped() : std::string(" ");
    PDV.COMP = 1;
    double iznos = Cents(FAK.IZNOS_ZA_NAP.value() * w.Rate());
    double osnova1 = 0, pdv1 = 0, osnova2 = 0, pdv2 = 0;
    for (const TariffEntry& e : entries) {
        const std::string code = e.tariff.size() >= 5 ? e.tariff.substr(2, 3) : e.tariff;
        if (InGroup(code, rules.group1)) {
            osnova1 += Cents(e.base);
            pdv1 += Cents(e.tax);
        } else if (InGroup(code, rules.group2)) {
            osnova2 += Cents(e.base);
            pdv2 += Cents(e.tax);
        }
        // Record type 99 books tariff 009 as a negative base without tax.
        if (rules.type99Negative && FAK.LASTUSER.value() == 99 && code == "009") {
            osnova1 = -osnova1;
            pdv1 = 0;
            iznos = -iznos;
        }
    }
    PDV.IZNOS = iznos;
    PDV.OSNOVA1 = osnova1;
    PDV.PDV1 = pdv1;
    PDV.OSNOVA2 = osnova2;
    PDV.PDV2 = pdv2;
    InsertRow(w, *ACCESS_PDVEVID, 13);
}

// The sales-tax rows, one per tariff with tax; written unchecked.
void WriteSalesTax(WholesaleRun& w, const TariffList& list) {
    InsertSelect insert(PRP);
    insert.Set("TIP", "?", {int64_t{SalesTaxKind(w.porez)}})
        .Set("SINTPOR", "T.SP")
        .Set("OPSTINA", "SUBSTR(T.TARIFA, 1, 2)")
        .Set("TARIFA", "SUBSTR(T.TARIFA, 3, 3)")
        .Set("SINTETIKA", "?", {w.konto})
        .Set("ANALITIKA", "?", {w.kupac})
        .Set("VRSTAVEZE", "'F'")
        .Set("VEZA", "?", {"0" + w.broj + w.mag})
        .Set("DATUM", "?", {int64_t{w.datum}})
        .Set("IZNOS", "T.TAX")
        .Set("CEO_IZNOS", "?", {FAK.IZNOS_ZA_NAP.value() * w.Rate()})
        .Set("RECNO", RowIds::SqlExpr("T.TARIFA"), w.run.rows.SqlParams());
    const auto [sql, params] = insert.Build("FROM " + list.sql + " WHERE T.TAX <> 0", list.params);
    try {
        w.run.rows.Advance(dh::db::Execute(*ACCESS_PRPROMET, sql, params));
    } catch (const dh::db::DbError& e) {
        // Sales-tax rows never stop a posting: the VAT book and the ledger
        // carry the tax.
        (void)e;
    }
}

}  // namespace

const VatRules kWholesaleVat{{"001", "005", "009"}, {"002", "006"}, true, true, true};

void WriteVatRecords(WholesaleRun& w) { WriteVatRecords(w, kWholesaleVat); }

void WriteVatRecords(WholesaleRun& w, const VatRules& rules) {
    dh::db::OpenTables open(ACCESS_FPROMET, ACCESS_TIPEVID, ACCESS_NAZIVI, ACCESS_PDVEVID, ACCESS_PRPROMET,
                            ACCESS_GKPROMET, ACCESS_ANALITIK);
    UseTables(w, open);
    const TariffList list = TariffListOf(w, rules);
    const std::vector<TariffEntry> entries = ReadTariffList(w, list);
    WriteVatBook(w, entries, rules);
    WriteSalesTax(w, list);
    // 15: one credit per tariff with tax on its VAT account.
    InsertSelect credits = LedgerLines(w, "T.SP", "T.TARIFA", {}, "T.TARIFA");
    credits.Set("POTRAZUJE", "ROUND(T.TAX, 2)");
    w.run.Step(15);
    InsertRows(w, *ACCESS_GKPROMET, credits, "FROM " + list.sql + " WHERE ROUND(T.TAX, 2) <> 0 AND T.SP <> '999'",
               list.params);
    AddMissingAnalytics(w);
}

}  // namespace dh::billbook::posting

// The ledger step of the wholesale invoice posting: the invoice's working
// totals (payable amount, margin, services) and its general-ledger lines:
// services revenue, discount, margin, receivable, stock, the advance lines,
// revenue per revenue account and the cost of goods sold.
//
// The totals are sums over the invoice's lines computed by the database;
// the revenue lines are one INSERT ... SELECT grouped by account over the
// invoice's stock rows. Each of the other lines is one row of its own.
#include "modules/invoicing/posting/wholesale_ledger.h"

#include <optional>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/invoicing/posting/wholesale_partner.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::posting {

// ---- shared helpers ----

bool Account::None() const { return rt::trim(sint) == "999"; }

double Cents(double amount) { return dh::db::roundHalfAway(amount, 2); }

void UseTables(WholesaleRun& w, dh::db::OpenTables& open) {
    if (open.MakeUsable() != 0) w.run.Fail("Tables not opened", "");
}

namespace {

std::string LedgerDescription(const WholesaleRun& w) { return "RN." + w.broj + "/" + w.mag; }

bool StartsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

// The invoice's lines: FPROMET rows of its warehouse, kind and number.
constexpr const char* kLinesOf = "MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?";
dh::db::Params LineKey(const WholesaleRun& w) { return {w.mag, w.kind, w.broj}; }

// The one-character article code of value 2 marks a text line.
const std::string kTextLine(1, '\x02');

}  // namespace

void InsertRow(WholesaleRun& w, dh::db::FileManager& fm, int step) {
    RowBatch row(fm);
    row.Add();
    if (step != 0) {
        w.run.Step(step);
        row.Flush(w.run);
        return;
    }
    try {
        row.Flush(w.run);
    } catch (const RunFailed&) {
        // An unchecked write: the row is left out and the posting goes on.
    }
}

void WriteLedgerLine(WholesaleRun& w, int step, const Account& account, double debit, double credit,
                     double debitEur, double creditEur) {
    if (account.None()) return;
    GKP.clear();
    GKP.VRSTA = w.voucherKind;
    GKP.DOKUMENT = w.voucherNumber;
    GKP.SINTETIKA = account.sint;
    GKP.ANALITIKA = account.anal;
    GKP.KLASA = account.sint.substr(0, 1);
    GKP.DATUM = w.datum;
    GKP.MESEC = rt::month(w.datum);
    GKP.OPIS = LedgerDescription(w);
    GKP.TM = w.tm;
    GKP.DUGUJE = Cents(debit);
    GKP.POTRAZUJE = Cents(credit);
    GKP.DUGEUR = debitEur;
    GKP.POTEUR = creditEur;
    GKP.RECNO = w.run.rows.Next();
    InsertRow(w, *ACCESS_GKPROMET, step);
}

std::optional<Account> MappedAccount(const WholesaleRun& w) {
    SKK.clear();
    SKK.SKSINT = w.konto;
    if (ACCESS_SKKONTA->TryFetch(SKK.PO_SINT) != 0) return std::nullopt;
    return Account{SKK.SINTETIKA.clipped(), SKK.ANALITIKA.clipped()};
}

Account ReceivableAccount(const WholesaleRun& w) { return MappedAccount(w).value_or(Account{w.konto, "00000"}); }

bool KeptPerPartner(std::string_view sint) {
    SIN.clear();
    SIN.SINTETIKA = std::string(sint);
    return ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) == 0 && SIN.MODEL.value() == 1;
}

void AddMissingAnalytics(WholesaleRun& w) {
    InsertSelect insert(ANA);
    insert.Set("SINTETIKA", "G.SINTETIKA").Set("ANALITIKA", "G.ANALITIKA").Set("NAZIV", "?", {std::string("Unesi naziv ?")});
    const auto [sql, params] = insert.Build(
        "FROM (SELECT DISTINCT L.SINTETIKA, L.ANALITIKA FROM GKPROMET AS L WHERE L.VRSTA = ? AND L.DOKUMENT = ? "
        "AND L.SINTETIKA <> '999' AND (L.DUGUJE <> 0 OR L.POTRAZUJE <> 0)) AS G WHERE NOT EXISTS (SELECT 1 FROM "
        "ANALITIK AS A WHERE A.SINTETIKA = G.SINTETIKA AND A.ANALITIKA = G.ANALITIKA)",
        {w.voucherKind, w.voucherNumber});
    try {
        dh::db::Execute(*ACCESS_ANALITIK, sql, params);
    } catch (const dh::db::DbError& e) {
        // Account creation never stops a posting: the voucher's lines stand,
        // the account can be named later in the chart of accounts.
        (void)e;
    }
}

InsertSelect& InsertSelect::Set(const std::string& column, std::string expression, dh::db::Params params) {
    values_[column] = {std::move(expression), std::move(params)};
    return *this;
}

std::pair<std::string, dh::db::Params> InsertSelect::Build(const std::string& from,
                                                           const dh::db::Params& fromParams) const {
    std::map<std::string, std::string> exprs;
    for (const auto& [column, value] : values_) exprs[column] = value.first;
    dh::db::Params params;
    for (const dh::db::Field* f : layout_.fields()) {
        if (f->type() == dh::db::FieldType::Blob) continue;
        const auto it = values_.find(f->column());
        if (it != values_.end()) params.insert(params.end(), it->second.second.begin(), it->second.second.end());
    }
    params.insert(params.end(), fromParams.begin(), fromParams.end());
    return {dh::goodsrow::InsertSelectSql(layout_.label(), layout_, exprs, from), params};
}

InsertSelect LedgerLines(WholesaleRun& w, const std::string& sintExpr, const std::string& analExpr,
                         const dh::db::Params& accountParams, const std::string& order) {
    InsertSelect insert(GKP);
    insert.Set("VRSTA", "?", {w.voucherKind})
        .Set("DOKUMENT", "?", {w.voucherNumber})
        .Set("SINTETIKA", sintExpr, accountParams)
        .Set("ANALITIKA", analExpr, {})
        .Set("KLASA", "SUBSTR(" + sintExpr + ", 1, 1)", accountParams)
        .Set("DATUM", "?", {int64_t{w.datum}})
        .Set("MESEC", "?", {int64_t{rt::month(w.datum)}})
        .Set("OPIS", "?", {LedgerDescription(w)})
        .Set("TM", "?", {w.tm})
        .Set("RECNO", RowIds::SqlExpr(order), w.run.rows.SqlParams());
    return insert;
}

int64_t InsertRows(WholesaleRun& w, dh::db::FileManager& fm, const InsertSelect& insert, const std::string& from,
                   const dh::db::Params& fromParams) {
    const auto [sql, params] = insert.Build(from, fromParams);
    const int64_t n = w.run.Exec(fm, sql, params);
    w.run.rows.Advance(n);
    return n;
}

// ---- the ledger step ----

namespace {

// The invoice's stock rows of goods (R) with their articles (A).
constexpr const char* kStockRows =
    "FROM RMPROMET AS R LEFT JOIN ARTIKLI AS A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL "
    "WHERE R.SIFRAMAG = ? AND R.VRSTAKNJIZ = ? AND R.NALOG = ? AND R.ARTIKAL <> '' AND R.ARTIKAL <> ? "
    "AND SUBSTR(R.ARTIKAL, 1, 1) <> '%'";

// The working totals of the invoice's lines that have an article code.
struct LineTotals {
    double services = 0, discount = 0;
    double base1 = 0, tax1 = 0, base2 = 0, tax2 = 0, otherBase = 0;
    int missingArticles = 0;  // stock rows of goods whose article is missing
};

// Tariff list per FPR:TARIFA: tax and net base, each rounded after summing.
constexpr const char* kTariffList =
    "(SELECT TARIFA, ROUND(SUM(IZNOS - IZN_RABATA), 2) AS B, ROUND(SUM(IZNOS_POREZA), 2) AS T FROM FPROMET "
    "WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ? AND ARTIKAL <> '' GROUP BY TARIFA) AS X";
constexpr const char* kGroup1 = "SUBSTR(X.TARIFA, 3, 3) IN ('001', '005', '009')";
constexpr const char* kGroup2 = "SUBSTR(X.TARIFA, 3, 3) IN ('002', '006')";

// The working totals in one query: services and discount over the lines,
// the group sums over the tariff list, and the stock rows of goods whose
// article is missing.
LineTotals ComputeTotals(WholesaleRun& w) {
    const std::string lines = std::string("FROM FPROMET WHERE ") + kLinesOf;
    auto sum = [](const char* column, const std::string& where) {
        return std::string("(SELECT SUM(X.") + column + ") FROM " + kTariffList + " WHERE " + where + ")";
    };
    const std::string other = std::string("NOT (") + kGroup1 + ") AND NOT (" + kGroup2 + ")";
    const std::string sql = "SELECT (SELECT SUM(IZNOS - IZN_RABATA) " + lines +
                            " AND (ARTIKAL = ? OR SUBSTR(ARTIKAL, 1, 1) = '%')), (SELECT SUM(IZN_RABATA) " + lines +
                            " AND ARTIKAL <> ''), " + sum("B", kGroup1) + ", " + sum("T", kGroup1) + ", " +
                            sum("B", kGroup2) + ", " + sum("T", kGroup2) + ", " + sum("B", other) +
                            ", (SELECT COUNT(*) " + kStockRows + " AND A.ARTIKAL IS NULL)";
    const dh::db::Params key = LineKey(w);
    dh::db::Params params = key;
    params.push_back(kTextLine);
    for (int i = 0; i < 6; ++i) params.insert(params.end(), key.begin(), key.end());
    params.insert(params.end(), {w.mag, "F", w.broj, kTextLine});
    LineTotals t;
    w.run.Read(*ACCESS_FPROMET, sql, params, [&](const dh::db::Cursor& c) {
        t.services = Cents(SqlNumber(c.value(0)));
        t.discount = SqlNumber(c.value(1));
        t.base1 = SqlNumber(c.value(2));
        t.tax1 = SqlNumber(c.value(3));
        t.base2 = SqlNumber(c.value(4));
        t.tax2 = SqlNumber(c.value(5));
        t.otherBase = SqlNumber(c.value(6));
        t.missingArticles = static_cast<int>(SqlNumber(c.value(7)));
    });
    return t;
}

// The revenue account of a stock row by FAK:POREZ: synthetic account and
// the SQL of the analytic account (A is the row's article).
struct RevenueAccount {
    std::string sint;
    std::string analExpr;
    dh::db::Params analParams;
};

RevenueAccount RevenueAccountOf(const WholesaleRun& w) {
    const std::string opstina = MAG.OPSTINA.clipped();
    const std::string municipality = opstina.size() >= 2 ? opstina.substr(1, 1) : "";
    const std::string sub = MAG.SUBSINPRI.clipped() + municipality;
    const std::string tariff = "? || COALESCE(A.TARIFA, '')";
    if (w.porez == "50%") return {MAG.SINPRIHODA.clipped(), tariff, {"5" + municipality}};
    if (w.porez == "T-8") return {MAG.SINPRIHODA.clipped(), "?", {sub + "888"}};
    if (w.porez == "Nema") {
        if (w.Foreign()) return {MAG.SININO.clipped(), "?", {MAG.SUBSININO.clipped() + municipality + "000"}};
        return {MAG.SINPRIHODA.clipped(), "?", {sub + "000"}};
    }
    // "Ima", and any other text, books revenue per tariff.
    return {MAG.SINPRIHODA.clipped(), tariff, {sub}};
}

}  // namespace

// Revenue: one line per revenue account, crediting the sum of its stock
// rows (price basis "Stvarne", advance articles left out) or the net bases
// of the invoice's tariffs that the account's stock rows carry, times the
// rate of a foreign-currency invoice when `byRate`. The stock rows are those
// of kind `stockKind` ("F" for a wholesale invoice).
void WriteRevenue(WholesaleRun& w, int missingArticles, std::string_view stockKind, bool byRate) {
    // One message per stock row whose article is missing; its revenue goes
    // to the account of an empty article.
    for (int i = 0; i < missingArticles; ++i) dh::ui::Refuse("Sredi indekse artikala! ");
    const RevenueAccount acc = RevenueAccountOf(w);
    if (Account{acc.sint, ""}.None()) return;
    const dh::db::Params rows = {w.mag, std::string(stockKind), w.broj, kTextLine};
    std::string inner;
    dh::db::Params params = acc.analParams;
    if (w.priceBasis == "Stvarne") {
        inner = "SELECT X.ANAL, SUM(X.V) AS AMT FROM (SELECT " + acc.analExpr +
                " AS ANAL, CASE WHEN CHARINDEX('AVANS', COALESCE(A.NAZIV, '')) > 0 THEN 0 ELSE R.IZNOS END AS V " +
                kStockRows + ") AS X GROUP BY X.ANAL";
        params.insert(params.end(), rows.begin(), rows.end());
    } else {
        // The net base of a tariff's goods lines: services and advance
        // articles have lines of their own in the voucher.
        inner = "SELECT S.ANAL, SUM(COALESCE(T.B, 0)) * ? AS AMT FROM (SELECT DISTINCT " + acc.analExpr +
                " AS ANAL, ? || COALESCE(A.TARIFA, '') AS TK " + kStockRows + ") AS S LEFT JOIN " +
                "(SELECT L.TARIFA, ROUND(SUM(L.IZNOS - L.IZN_RABATA), 2) AS B FROM FPROMET AS L LEFT JOIN ARTIKLI AS A "
                "ON A.SIFRAMAG = L.MAGACIN AND A.ARTIKAL = L.ARTIKAL WHERE L.MAGACIN = ? AND L.VRSTAKNJIZ = ? "
                "AND L.BROJ = ? AND L.ARTIKAL <> '' AND L.ARTIKAL <> ? AND SUBSTR(L.ARTIKAL, 1, 1) <> '%' "
                "AND CHARINDEX('AVANS', COALESCE(A.NAZIV, '')) = 0 GROUP BY L.TARIFA) AS T ON T.TARIFA = S.TK "
                "GROUP BY S.ANAL";
        params.insert(params.begin(), byRate ? w.Rate() : 1.0);
        params.push_back(MAG.OPSTINA.clipped());
        params.insert(params.end(), rows.begin(), rows.end());
        for (const auto& v : LineKey(w)) params.push_back(v);
        params.push_back(kTextLine);
    }
    InsertSelect insert = LedgerLines(w, "?", "V.ANAL", {acc.sint}, "V.ANAL");
    insert.Set("POTRAZUJE", "ROUND(V.AMT, 2)");
    w.run.Step(29);
    InsertRows(w, *ACCESS_GKPROMET, insert, "FROM (" + inner + ") AS V WHERE ROUND(V.AMT, 2) <> 0", params);
}

namespace {

// The advance lines (steps 24 to 28) and, on accounts kept per partner, the
// partner rows that net the advance against the invoice.
void WriteAdvanceLines(WholesaleRun& w) {
    const double s = w.AdvanceSum();
    const double payable = FAK.IZNOS_ZA_NAP.value() * w.Rate();
    w.advanceNetted = false;
    // Step 24: the advance account, debited by a deduction, credited by an
    // invoice for an advance.
    const Account advance =
        MappedAccount(w).value_or(Account{MAG.SINPRIM.clipped(), MAG.SUBSINPRIM.clipped() + "0000"});
    const double amount = s > 0 ? (w.Foreign() ? s * w.kurs : s + w.advanceTaxPlus)
                                : (w.Foreign() ? -s * w.kurs : -(s + w.advanceTaxMinus));
    if (amount != 0 && !advance.None() && !w.transit && !w.aReference) {
        WriteLedgerLine(w, 24, advance, s > 0 ? 0 : amount, s > 0 ? amount : 0);
        const std::string prim = MAG.SINPRIM.clipped();
        if (KeptPerPartner(prim)) {
            const bool deduction = s <= 0;
            WritePartnerRow(w, 25, prim, deduction ? 'D' : 'P', amount, {});
            WritePartnerRow(w, 26, w.konto, 'D', amount + payable, {});
            w.advanceNetted = true;
            WritePartnerRow(w, 27, w.konto, 'P', amount, "AVANSIRANO");
            WriteLedgerLine(w, 27, ReceivableAccount(w), amount, amount);
        }
    }
    // Step 28: the VAT of the advance.
    const Account vat{MAG.SINNABM.clipped(), MAG.SUBSINNABM.clipped() + "0000"};
    if (!vat.None()) {
        WriteLedgerLine(w, 28, vat, s > 0 ? w.advanceTaxPlus : 0, s > 0 ? 0 : -w.advanceTaxMinus);
        if (KeptPerPartner(vat.sint)) {
            const double tax = s > 0 ? w.advanceTaxPlus : -w.advanceTaxMinus;
            if (Cents(tax) != 0) WritePartnerRow(w, 0, vat.sint, s > 0 ? 'D' : 'P', tax, {});
        }
    }
}

}  // namespace

void WriteLedgerLines(WholesaleRun& w) {
    dh::db::OpenTables open(ACCESS_GKPROMET, ACCESS_FPROMET, ACCESS_RMPROMET, ACCESS_ARTIKLI, ACCESS_SKKONTA,
                            ACCESS_SINTETIK, ACCESS_ANALITIK, ACCESS_SKPROMET);
    UseTables(w, open);
    const LineTotals t = ComputeTotals(w);
    const bool noTax = w.porez == "Nema";
    const double payable = t.base1 + t.base2 + t.otherBase + (noTax ? 0 : t.tax1 + t.tax2);
    FAK.IZNOS_ZA_NAP = Cents(payable);
    FAK.ROBNORAZ = Cents(w.robnoraz);
    FAK.RUC = Cents(FAK.IZNOS_ZA_NAP.value() - t.tax1 - t.tax2 - t.services - FAK.ROBNORAZ.value());
    FAK.IZN_USLUGE = t.services;
    const double rate = w.Rate();
    const double ruc = FAK.RUC.value();
    const double robnoraz = FAK.ROBNORAZ.value();
    // The cost of goods is in the invoice's currency only at actual prices
    // (the line amounts); planned, average and FIFO prices are in dinars.
    const double costRate = w.priceBasis == "Stvarne" ? rate : 1.0;
    const std::string mag0 = "0" + w.mag;

    // 19 services revenue.
    if (t.services != 0)
        WriteLedgerLine(w, 19, {MAG.SINUSLUGA.clipped(), MAG.SUBSINUSL.clipped() + mag0}, 0, t.services * rate);
    // 20 discount (rule: discount, or the margin on a "Stvarne" warehouse).
    const Account discount{MAG.SINRAB.clipped(), MAG.SUBSINRAB.clipped() + mag0};
    if (ruc != 0) {
        const bool byDiscount = w.advanceArticle || w.priceBasis != "Stvarne";
        const double amount = (byDiscount ? t.discount : ruc) * rate;
        const bool debit = StartsWith(discount.sint, '5');
        const double signedAmount = byDiscount ? (debit ? amount : -amount) : (debit ? -amount : amount);
        if (amount != 0) WriteLedgerLine(w, 20, discount, debit ? signedAmount : 0, debit ? 0 : signedAmount);
    }
    // 21 margin on a "Planske" warehouse.
    if (w.priceBasis == "Planske" && ruc != 0 && t.discount != 0) {
        const Account margin{MAG.SINRUCA.clipped(), MAG.SUBSINRUCA.clipped() + mag0};
        const double amount = t.discount * rate;
        WriteLedgerLine(w, 21, margin, w.advanceArticle ? amount : 0, w.advanceArticle ? 0 : amount);
    }
    // 22 receivable.
    if (!w.aReference) {
        const Account receivable = ReceivableAccount(w);
        const bool credit = StartsWith(receivable.sint, '4');
        const double amount = FAK.IZNOS_ZA_NAP.value() * rate;
        // A second-currency value of a domestic invoice goes with the line.
        double dugEur = 0, potEur = 0;
        if (!w.Foreign() && FAK.DEVIZNO.value() != 0) {
            if (credit) potEur = -FAK.IZNOSDEV.value();
            else dugEur = FAK.IZNOSDEV.value();
        }
        const double debitAmount = credit ? 0 : amount, creditAmount = credit ? -amount : 0;
        if (Cents(debitAmount) != 0 || Cents(creditAmount) != 0 || dugEur != 0 || potEur != 0)
            WriteLedgerLine(w, 22, receivable, debitAmount, creditAmount, dugEur, potEur);
    }
    // 23 stock.
    if (!w.transit && robnoraz != 0)
        WriteLedgerLine(w, 23, {MAG.SINTETIKA.clipped(), MAG.ANALITIKA.clipped()}, 0, robnoraz * costRate);
    // 24 to 28 advances.
    WriteAdvanceLines(w);
    // 29 revenue per account and the cost of goods sold.
    WriteRevenue(w, t.missingArticles, "F", true);
    if (!w.transit)
        WriteLedgerLine(w, 29, {MAG.SINNAB.clipped(), MAG.SUBSINNAB.clipped() + mag0}, robnoraz * costRate, 0);
    AddMissingAnalytics(w);
}

}  // namespace dh::billbook::posting

// What the write steps of the wholesale invoice posting share for the rows
// they put into the invoice's ledger voucher: the account pair of a line, a
// single line written through the GKPROMET buffer, lines written by one
// INSERT ... SELECT, the customer's receivable account and the analytic
// accounts a posting creates when they are missing.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/invoicing/posting/wholesale_run.h"
#include "platform/db/scoped.h"
#include "platform/db/table.h"

namespace dh::billbook::posting {

// A ledger account: synthetic (3 characters) and analytic (5).
struct Account {
    std::string sint, anal;
    // The synthetic account "999" stands for no account: nothing is
    // written on it.
    bool None() const;
};

// Makes the tables a step names usable for its statements (created when
// missing); a table that cannot be opened fails the run.
void UseTables(WholesaleRun& w, dh::db::OpenTables& open);

// Amounts of posted rows are rounded to 0.01 at the row.
double Cents(double amount);

// Inserts the record buffer of `fm`'s table as one row by statement (the
// posting writes its rows as they stand; the forms' field checks do not
// apply). A checked write at step `step`; step 0 writes it unchecked.
void InsertRow(WholesaleRun& w, dh::db::FileManager& fm, int step);

// One ledger line of the invoice's voucher (VRSTA, DOKUMENT, KLASA, DATUM,
// MESEC, OPIS "RN." + number + "/" + warehouse, TM, RECNO; the rest empty),
// amounts rounded to 0.01; checked write with step `step`. Nothing is
// written on an account "999".
void WriteLedgerLine(WholesaleRun& w, int step, const Account& account, double debit, double credit,
                     double debitEur = 0, double creditEur = 0);

// The ledger account SKKONTA maps the customer's sub-ledger account
// FAK:KONTO to, when it has a row.
std::optional<Account> MappedAccount(const WholesaleRun& w);
// The customer's receivable account: the mapped account, else FAK:KONTO /
// "00000".
Account ReceivableAccount(const WholesaleRun& w);
// Whether a synthetic account is kept per partner (its SINTETIK row has
// MODEL 1).
bool KeptPerPartner(std::string_view sint);

// Adds to ANALITIK, named "Unesi naziv ?", every analytic account of the
// voucher's lines that carries an amount and is missing there. Unchecked:
// a failure does not stop the posting.
void AddMissingAnalytics(WholesaleRun& w);

// INSERT INTO table (every column in record order) SELECT ...: the columns
// given take their expression (with its bound values), the others '' or 0;
// `from` follows the select list with its own bound values.
class InsertSelect {
public:
    explicit InsertSelect(const dh::db::Table& layout) : layout_(layout) {}
    InsertSelect& Set(const std::string& column, std::string expression, dh::db::Params params = {});
    // The statement and its values in placeholder order.
    std::pair<std::string, dh::db::Params> Build(const std::string& from, const dh::db::Params& fromParams) const;

private:
    const dh::db::Table& layout_;
    std::map<std::string, std::pair<std::string, dh::db::Params>> values_;
};

// The columns every ledger line of the invoice's voucher shares, for an
// INSERT ... SELECT into GKPROMET whose rows are numbered in `order` (an
// ORDER BY list of the statement's own columns); SINTETIKA and ANALITIKA
// are given as expressions.
InsertSelect LedgerLines(WholesaleRun& w, const std::string& sintExpr, const std::string& analExpr,
                         const dh::db::Params& accountParams, const std::string& order);

// Runs an INSERT ... SELECT of posted rows as a checked write at the run's
// current step (the rows stand for checked inserts) and advances the row
// counter by the rows it wrote.
int64_t InsertRows(WholesaleRun& w, dh::db::FileManager& fm, const InsertSelect& insert, const std::string& from,
                   const dh::db::Params& fromParams);

// The revenue lines (step 29) of the invoice's voucher: one per revenue
// account (FAK:POREZ and the article's tariff), crediting the sum of the
// account's stock rows of kind `stockKind` (actual prices, advance articles
// left out) or, with another price basis, the net base of the goods lines of
// the invoice tariffs its articles carry, times the rate when `byRate`.
// `missingArticles` stock rows lack their article: one notice each.
void WriteRevenue(WholesaleRun& w, int missingArticles, std::string_view stockKind, bool byRate);

// What differs between the VAT steps of the wholesale and the shop invoice
// posting: the tariff codes (characters 3-5 of the tariff) of the two rate
// groups of the VAT book, whether a "Nema" invoice carries no tax, whether
// advance lines count with their tax only, and whether record type 99
// books tariff 009 as a negative base.
struct VatRules {
    std::vector<std::string> group1, group2;
    bool noTaxUnderNema = false;
    bool advanceBaseLeftOut = false;
    bool type99Negative = false;
};
// The VAT step (VAT book row, sales-tax rows, VAT ledger credits) under the
// given rules; WriteVatRecords(w) is the wholesale invoice's.
void WriteVatRecords(WholesaleRun& w, const VatRules& rules);

}  // namespace dh::billbook::posting

// The partner step of the wholesale invoice posting: the customer's debt
// row (step 16), unless an advance netting wrote the debt already, and the
// foreign-currency row of an invoice in a currency (step 18).
#include "modules/invoicing/posting/wholesale_partner.h"

#include <string>

#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/invoicing/posting/wholesale_ledger.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// Fills SKPROMET with the link columns and one side's amount.
void FillPartnerRow(WholesaleRun& w, std::string_view sint, char side, double amount, std::string_view description) {
    SKP.clear();
    SKP.LASTUSER = 0;
    SKP.SINTETIKA = std::string(sint);
    SKP.ANALITIKA = w.kupac;
    SKP.VRSTAVEZE = "F";
    SKP.VEZA = "0" + w.broj + w.mag;
    SKP.NALOG = "F" + w.broj;
    SKP.DATUM = w.datum;
    SKP.VALUTA = FAK.VALUTA.value();
    SKP.SIMBOL = 120;
    SKP.OPIS = description.empty() ? w.brojOtprem : std::string(description);
    SKP.TM = w.tm;
    SKP.DUGPOT = std::string(1, side);
    SKP.IZNOS = Cents(amount);
    if (side == 'D') SKP.DUGUJE = Cents(amount);
    else SKP.POTRAZUJE = Cents(amount);
}

// Whether the invoice carries a second-currency value for its partner rows.
bool SecondCurrency() {
    return FAK.DEVIZNO.value() != 0 && (FAK.OBRKURS.value() != 0 || FAK.IZNOSDEV.value() != 0);
}

// The second-currency columns of a row whose amounts are set, at the
// invoice's conversion rate.
void SetSecondCurrency() {
    SKP.DEVIZNO = 1;
    SKP.OBRKURS = FAK.OBRKURS.value();
    const double rate = FAK.OBRKURS.value();
    if (SKP.DUGPOT.clipped() == "D") SKP.DUGEUR = rate != 0 ? SKP.DUGUJE.value() / rate : 0;
    else SKP.POTEUR = rate != 0 ? SKP.POTRAZUJE.value() / rate : 0;
}

void Insert(WholesaleRun& w, int step) {
    SKP.RECNO = w.run.rows.Next();
    InsertRow(w, *ACCESS_SKPROMET, step);
}

}  // namespace

void WritePartnerRow(WholesaleRun& w, int step, std::string_view sint, char side, double amount,
                     std::string_view description) {
    FillPartnerRow(w, sint, side, amount, description);
    if (SecondCurrency() && FAK.OBRKURS.value() != 0) SetSecondCurrency();
    Insert(w, step);
}

void WritePartnerRows(WholesaleRun& w) {
    // An invoice on account "999" has no partner account.
    if (w.konto == "999") return;
    dh::db::OpenTables open(ACCESS_SKPROMET, ACCESS_DSKPROM);
    UseTables(w, open);
    const double amount = FAK.IZNOS_ZA_NAP.value() * w.Rate();
    const bool credit = !w.konto.empty() && w.konto.front() == '4';
    FillPartnerRow(w, w.konto, credit ? 'P' : 'D', credit ? -amount : amount, {});
    if (SecondCurrency()) {
        SetSecondCurrency();
        if (FAK.OBRKURS.value() == 0) {
            SKP.DUGEUR = FAK.IZNOSDEV.value();
        } else {
            // The debt in the second currency goes back into the invoice.
            FAK.IZNOSDEV = credit ? -SKP.POTEUR.value() : SKP.DUGEUR.value();
        }
    }
    if (!w.advanceNetted) Insert(w, 16);
    if (!w.Foreign()) return;
    DSK.clear();
    DSK.DATUM = w.datum;
    DSK.SINTETIKA = w.konto;
    DSK.ANALITIKA = w.kupac;
    DSK.DBROJ = w.voucherKind + w.broj.substr(1, 4);
    DSK.OZNAKA = w.val;
    DSK.OPIS = w.broj;
    DSK.DUGUJE = Cents(FAK.IZNOS_ZA_NAP.value());
    DSK.POTRAZUJE = 0;
    DSK.VRSTAVEZE = "F";
    DSK.VEZA = "0" + w.broj + w.mag;
    DSK.TRMESTO = w.tm;
    DSK.VALUTA = FAK.VALUTA.value();
    DSK.RECNO = w.run.rows.Next();
    InsertRow(w, *ACCESS_DSKPROM, 18);
}

}  // namespace dh::billbook::posting

// The partner step of the shop invoice posting: the customer's side of the
// invoice in the partner sub-ledger (SKPROMET) from the invoice and its
// fiscal receipt (NALKASE): the charge (step 16), the part paid at the till
// (17) with its ledger pair (202, 204), for sales on instalments or by
// payroll deduction one row per instalment (70 to 82) with the deduction
// person's card (AZPROMET, 101) and receipt (AZNALK, 102), and for a
// foreign-currency invoice its row in the foreign-currency sub-ledger
// (DSKPROM, 18).
//
// Every row carries the invoice's NALOG ("F" + number), a VEZA that ends in
// the number and warehouse, and the partner symbol (120 + the till), so the
// delete phase finds them again.
#include <string>

#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/till/receipts.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::posting {

namespace {

// The receipt's due dates and instalments, 1 to 12.
int32_t DueDate(int k) {
    const dh::db::Long* dates[] = {&NALK.DATUM1, &NALK.DATUM2, &NALK.DATUM3,  &NALK.DATUM4,
                                   &NALK.DATUM5, &NALK.DATUM6, &NALK.DATUM7,  &NALK.DATUM8,
                                   &NALK.DATUM9, &NALK.DATUM10, &NALK.DATUM11, &NALK.DATUM12};
    return *dates[k - 1];
}
double Instalment(int k) {
    const dh::db::Real* amounts[] = {&NALK.RATA1, &NALK.RATA2, &NALK.RATA3,  &NALK.RATA4,
                                     &NALK.RATA5, &NALK.RATA6, &NALK.RATA7,  &NALK.RATA8,
                                     &NALK.RATA9, &NALK.RATA10, &NALK.RATA11, &NALK.RATA12};
    return *amounts[k - 1];
}

// The ledger pair of a payment at the till: the shop's settlement account
// debited (202), the customer's ledger account credited (204).
void TillPaymentPair(ShopRun& s, double iznos) {
    const double amount = rt::roundPlaces(iznos * s.Rate(), 2);
    ShopLedgerRow(s, 202, ShopSettlementAccount(), amount, 0);
    ShopLedgerRow(s, 204, ReceivableAccount(s), 0, amount);
}

// The payroll-deduction card row of the partner row just written.
void DeductionCardRow(ShopRun& s, const PartnerRow& r) {
    const int till = r.simbol - 120;
    const std::string opis = rt::sub(r.opis, 1, 4) + " " + rt::sub(r.nalog, 2, 5) + "-" +
                             (till == 0 ? std::string(" ") : std::to_string(till % 10)) + "/0" + rt::sub(r.veza, 8, 2);
    const bool debit = r.dugpot == "D";
    s.run.Step(101);
    s.run.Exec(*ACCESS_AZPROMET,
               "INSERT INTO AZPROMET (IMEKUPCA, ANALITIKA, DATUM, VALUTA, NALOG, VEZA, OPIS, DUGUJE, POTRAZUJE, RECNO) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {rt::clip(NALK.IMEKUPCA.text()), r.analitika, static_cast<int64_t>(r.datum),
                static_cast<int64_t>(r.valuta), s.voucherKind + s.voucherNumber, r.veza, opis,
                debit ? rt::roundPlaces(r.duguje, 2) : 0.0, debit ? 0.0 : rt::roundPlaces(r.potrazuje, 2),
                s.run.rows.Next()});
}

}  // namespace

void WriteShopPartnerRows(ShopRun& s) {
    const bool instalments = s.izjava == "Na rate" || s.izjava == "Adm. zabrana";
    const bool deduction = s.izjava == "Adm. zabrana";
    const bool foreignRows = FAK.DEVIZNO != 0 && FAK.OBRKURS != 0;
    const double obrkurs = FAK.OBRKURS;

    PartnerRow base;
    base.sintetika = s.konto;
    base.analitika = s.kupac;
    base.vrstaveze = s.kind;
    base.veza = s.Veza();
    base.nalog = "F" + s.broj;
    base.simbol = s.partnerSymbol;
    base.tm = s.tm;
    base.opis = s.brojOtprem;
    // The foreign-currency amounts of a row, when the invoice carries them.
    auto withCurrency = [&](PartnerRow r) {
        if (foreignRows) {
            r.devizno = 1;
            r.obrkurs = obrkurs;
            r.dugeur = r.duguje / obrkurs;
            r.poteur = r.potrazuje / obrkurs;
        }
        return r;
    };
    auto insert = [&](int step, const PartnerRow& r) {
        s.run.Step(step);
        InsertPartnerRow(s, r);
        if (deduction) DeductionCardRow(s, r);
    };

    // 1. The charge of the invoice; instalment rows take its place.
    if (!s.advanceNetted && !instalments) {
        PartnerRow r = base;
        r.dugpot = "D";
        r.datum = s.datum;
        r.valuta = s.valuta;
        r.iznos = r.duguje = rt::roundPlaces(FAK.IZNOS_ZA_NAP * s.Rate(), 2);
        r = withCurrency(r);
        if (foreignRows) {
            FAK.IZNOSDEV = r.dugeur;
        } else if (FAK.DEVIZNO != 0 && FAK.IZNOSDEV != 0) {
            r.devizno = 1;
            r.obrkurs = 0;
            r.dugeur = FAK.IZNOSDEV;
        }
        s.run.Step(16);
        InsertPartnerRow(s, r);
    }

    const bool receipt = ShopReceipt(s);

    // 2. Paid at the till (cash and card; a cheque is not counted here).
    if (s.izjava.empty() || s.izjava == "Internet") {
        const double paid = NALK.GOTOVINA + NALK.KARTICA;
        if (receipt && paid != 0) {
            PartnerRow r = base;
            r.dugpot = "P";
            r.datum = s.datum;
            r.valuta = s.valuta;
            r.iznos = r.potrazuje = paid;
            s.run.Step(17);
            InsertPartnerRow(s, withCurrency(r));
            TillPaymentPair(s, paid);
        }
    }

    // 3. Instalments.
    if (instalments) {
        if (!receipt) {
            dh::ui::Refuse("Nema podataka o fiskalnom isecku, faktura nije pravilno proknjizena");
        } else {
            const std::string name = rt::sub(rt::clip(s.poruka), 1, 30);
            const std::string count = std::to_string(static_cast<int>(NALK.BRRATA));
            const double down = NALK.GOTOVINA + NALK.KARTICA;
            if (rt::roundPlaces(down, 2) > 0) {
                PartnerRow r = base;
                r.opis = rt::sub("0/" + count + " (" + name + ")", 1, 15);
                r.datum = NALK.DATUM;
                r.iznos = down;
                r.dugpot = "D";
                r.valuta = NALK.DATUM;
                r.duguje = down;
                insert(70, withCurrency(r));
                r.dugpot = "P";
                r.valuta = 0;
                r.duguje = 0;
                r.potrazuje = down;
                insert(70, withCurrency(r));
                TillPaymentPair(s, down);
            }
            for (int k = 1; k <= 12; ++k) {
                if (DueDate(k) == 0) continue;
                PartnerRow r = base;
                r.veza = s.Veza(static_cast<char>(k <= 9 ? '0' + k : 'A' + (k - 10)));
                r.datum = NALK.DATUM;
                r.valuta = DueDate(k);
                r.opis = rt::sub(std::to_string(k) + "/" + count + " (" + name + ")", 1, 15);
                r.iznos = r.duguje = Instalment(k);
                r.dugpot = "D";
                insert(70 + k, withCurrency(r));
                if (k == 1 && NALK.DATUM == NALK.DATUM1 &&
                    rt::roundPlaces(NALK.GOTOVINA + NALK.KARTICA + NALK.CEK, 2) > 0) {
                    PartnerRow u = r;
                    u.opis = "Uplata";
                    u.valuta = 0;
                    u.dugpot = "P";
                    u.iznos = u.potrazuje = Instalment(1);
                    u.duguje = 0;
                    insert(71, withCurrency(u));
                }
            }
            if (deduction) {
                s.run.Step(102);
                s.run.Exec(*ACCESS_AZNALK,
                           "INSERT INTO AZNALK (BROJFI, SHPRO, IDKASE, IMEKUPCA) SELECT ?, ?, ?, ? WHERE NOT EXISTS "
                           "(SELECT 1 FROM AZNALK WHERE SHPRO = ? AND IDKASE = ? AND BROJFI = ?)",
                           {s.Receipt(), s.shop, s.Till(), rt::clip(NALK.IMEKUPCA.text()), s.shop, s.Till(),
                            s.Receipt()});
            }
        }
    }

    // 4. The foreign-currency sub-ledger row.
    if (s.Foreign()) {
        s.run.Step(18);
        s.run.Exec(*ACCESS_DSKPROM,
                   "INSERT INTO DSKPROM (DATUM, SINTETIKA, ANALITIKA, DBROJ, OZNAKA, OPIS, DUGUJE, POTRAZUJE, RECNO, "
                   "VRSTAVEZE, VEZA, TRMESTO, VALUTA) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'F', ?, ?, ?)",
                   {static_cast<int64_t>(s.datum), s.konto, s.kupac, s.kind + rt::sub(s.mag, 2, 2) + s.broj5.substr(1, 4),
                    s.val, s.broj, static_cast<double>(FAK.IZNOS_ZA_NAP), s.run.rows.Next(), s.Veza(), s.tm,
                    static_cast<int64_t>(s.valuta)});
    }
}

}  // namespace dh::billbook::posting

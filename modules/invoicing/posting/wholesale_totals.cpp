// The invoice totals written by posting (WriteInvoiceTotals): the VAT
// summary by rate group, discount, rounding and advance totals of the
// invoice header, computed from its lines and advance references, then the
// header written (step 77). Runs in every mode after the voucher closing;
// in mode 1 the lines are gone and the summaries come out 0.
#include <map>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/wholesale_run.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// Rate group of a tariff by its last character: 1 and 2 by the rules
// (wholesale "1", "5", "9" and "2", "6"), 3 the rounding tariff ("3"), 0
// any other.
int Group(const std::string& tariff, const TotalsRules& rules) {
    if (tariff.empty()) return 0;
    const char last = tariff.back();
    if (rules.group1.find(last) != std::string::npos) return 1;
    if (rules.group2.find(last) != std::string::npos) return 2;
    return last == '3' ? 3 : 0;
}

struct Entry {
    double tax = 0, base = 0;
};

}  // namespace

const TotalsRules kWholesaleTotals{"159", "26", true, true};

void WriteInvoiceTotals(WholesaleRun& w) {
    SetInvoiceTotals(w, kWholesaleTotals);
    w.run.Step(77);
    UpdateRow(w.run, *ACCESS_FAKTURE);
}

void SetInvoiceTotals(WholesaleRun& w, const TotalsRules& rules) {
    Run& run = w.run;
    double posTax[3] = {}, posBase[3] = {}, advTax[3] = {}, advBase[3] = {}, discount = 0;
    std::map<std::string, Entry> tariffs;  // in key order
    const bool t8 = rt::clip(FAK.POREZ.clipped()) == "T-8";
    run.Read(*ACCESS_FPROMET,
             "SELECT ARTIKAL, TARIFA, NAZIV, IZNOS_POREZA, IZNOS, IZN_RABATA FROM FPROMET "
             "WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ? ORDER BY RBR",
             {w.mag, w.kind, w.broj}, [&](const dh::db::Cursor& c) {
                 const std::string article = SqlText(c.value(0)), tariff = SqlText(c.value(1)), name = SqlText(c.value(2));
                 const double tax = SqlNumber(c.value(3)), net = SqlNumber(c.value(4)) - SqlNumber(c.value(5));
                 discount += SqlNumber(c.value(5));
                 const int g = Group(tariff, rules);
                 if (g == 1 || g == 2) {
                     if (rt::roundPlaces(tax, 2) > 0) {
                         posTax[g] += tax;
                         posBase[g] += net;
                     } else if (rt::roundPlaces(tax, 2) < 0 && rt::containsNoCase(name, "AVANS")) {
                         advTax[g] += tax;
                         advBase[g] += net;
                     }
                 }
                 if (article.empty()) return;
                 const bool code2 = article == std::string(1, '\x02');
                 const std::string key = (t8 && !code2) ? MAG.OPSTINA.clipped() + "888" : tariff;
                 Entry& e = tariffs[key];
                 e.tax += tax;
                 e.base += net;
             });

    // Taxes of tariffs that net to no base and at most one para are rounding.
    double rounding = 0;
    for (auto& [key, e] : tariffs) {
        if (e.base == 0 && std::abs(e.tax) <= 0.01) {
            rounding += e.tax;
            e.tax = 0;
        }
    }

    const bool vat = FAK.POREZ.clipped() == "Ima";
    double osn[3] = {}, pdv[3] = {}, zaokruzenje = 0;
    if (vat) {
        for (const auto& [key, e] : tariffs) {
            const int g = Group(key, rules);
            if (g == 1 || g == 2) {
                osn[g] += e.base;
                pdv[g] += e.tax;
            } else if (g == 3) {
                zaokruzenje += e.base;
            }
        }
    }
    FAK.OSN1 = osn[1];
    FAK.PDV1 = pdv[1];
    FAK.OSN2 = osn[2];
    FAK.PDV2 = pdv[2];
    FAK.ZAOKRUZENJE = zaokruzenje;
    FAK.UKRABAT = -discount;
    const double payable = FAK.IZNOS_ZA_NAP;
    FAK.ZANAPLATU = w.Foreign() ? payable : payable - rounding;
    if (rules.foreignAmount && FAK.DEVIZNO != 0 && FAK.OBRKURS != 0) FAK.IZNOSDEV = FAK.ZANAPLATU / FAK.OBRKURS;
    const bool advance = advTax[1] != 0 || advTax[2] != 0;
    FAK.UKUPANR = advance ? posTax[1] + posTax[2] + posBase[1] + posBase[2] - rounding : 0;
    FAK.AVANS = advance ? advTax[1] + advTax[2] + advBase[1] + advBase[2] : 0;
    FAK.UKUPAN8 = advTax[1] != 0 ? posTax[1] - rounding : 0;
    FAK.PDV8 = advTax[1] != 0 ? advTax[1] : 0;
    FAK.UKUPAN18 = advTax[2] != 0 ? posTax[2] - rounding : 0;
    FAK.PDV18 = advTax[2] != 0 ? advTax[2] : 0;

    if (FAK.KONACAN != 0) {
        double refs = 0, sums[5] = {};
        run.Read(*ACCESS_FAKREF,
                 "SELECT COUNT(*), SUM(IZNOS), SUM(OSN1), SUM(OSN2), SUM(PDV1), SUM(PDV2) FROM FAKREF "
                 "WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                 {w.mag, w.kind, w.broj}, [&](const dh::db::Cursor& c) {
                     refs = SqlNumber(c.value(0));
                     for (int i = 0; i < 5; ++i) sums[i] = SqlNumber(c.value(i + 1));
                 });
        if (refs > 0) {
            FAK.AIZNOS = sums[0];
            FAK.AOSN1 = sums[1];
            FAK.AOSN2 = sums[2];
            FAK.APDV1 = sums[3];
            FAK.APDV2 = sums[4];
            if (rules.clearReference) {
                FAK.BROJREFERENCE = "";
                FAK.DATUMREFERENCE = 0;
            }
        }
    }
}

}  // namespace dh::billbook::posting

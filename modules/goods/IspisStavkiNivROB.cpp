// IspisStavkiNivROB: the print of the lines of the price-levelling voucher in
// the NALOZIR buffer (its warehouse in the MAGACINI buffer): every line with
// its article, old price, quantity levelled, new price, change in percent and
// amount, then the number of lines, the total amount and the signature lines.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/voucher_lines_print.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"

namespace {

namespace rep = dh::report;

rep::Value Number(const dh::db::Real& f) { return rep::Value(static_cast<double>(f)); }

}  // namespace

void IspisStavkiNivROB() {
    using C = dh::goodsrow::LinesPrintColumn;
    dh::goodsrow::VoucherLinesPrint p;
    p.procedure = "IspisStavkiNivROB";
    p.voucherLabel = "NALOG NIVELACIJE:";
    p.columns = dh::goodsrow::LeadingLineColumns();
    p.columns.insert(p.columns.end(), {
        C{"CENA", 22, [] { return Number(RMP.CENAFAK); }, "@n14.2b", true},
        C{"KOLIČINA", 22, [] { return Number(RMP.NIVKOL); }, "@n-14.2b", true},
        C{"JM", 10, [] { return rep::Value(ART.JEDMERE.text()); }, "@s3"},
        C{"NOVA CENA", 22, [] { return Number(RMP.CENA); }, "@n14.2b", true},
        C{" % ", 18, [] { return rep::Value(dh::goodsrow::PriceChangePercent(RMP.CENAFAK, RMP.CENA)); }, "@n-8.2b",
          true},
        C{"IZNOS", 33, [] { return Number(RMP.IZNOS); }, "@n-16.2", true},
    });
    p.totals = [](rep::Band& t, const std::vector<double>& cx) {
        t.height = 22;
        t.add(rep::text(cx[2] + 1, 1, "Ukupno stavki:", 25, 4));
        t.add(rep::field(cx[2] + 26, 1, 15, [] { return rep::Value(1LL); }, "@n5")).count();
        t.add(rep::field(cx[11] + 1, 1, cx[12] - cx[11] - 2, [] { return Number(RMP.IZNOS); }, "@n-16.2"))
            .aligned(rep::Align::Right)
            .sum();
        t.add(rep::line(cx[11], 6, cx[12], 6, 0.2));
        t.add(rep::text(cx[2] + 1, 14, "Sastavio:", 20, 4));
        t.add(rep::line(cx[2] + 20, 18, cx[2] + 70, 18, 0.2));
        t.add(rep::text(cx[7] + 1, 14, "Kontrolisao:", 22, 4));
        t.add(rep::line(cx[7] + 23, 18, cx[7] + 73, 18, 0.2));
    };
    dh::goodsrow::PrintVoucherLines(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStavkiNivROB);

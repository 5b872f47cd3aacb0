// IspisStavkiNalROB: the print of the lines of the goods voucher in the
// NALOZIR buffer (its warehouse in the MAGACINI buffer): every line with its
// article, quantities in and out and values on the debit and credit side,
// then the number of lines, the voucher's balance and the value totals. A
// transfer voucher names the warehouse its goods go to.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/voucher_lines_print.h"
#include "modules/goods/voucher_procedures.h"

namespace {

namespace rep = dh::report;

rep::Value Number(const dh::db::Real& f) { return rep::Value(static_cast<double>(f)); }

}  // namespace

void IspisStavkiNalROB() {
    using C = dh::goodsrow::LinesPrintColumn;
    dh::goodsrow::VoucherLinesPrint p;
    p.procedure = "IspisStavkiNalROB";
    p.voucherLabel = "NALOG:";
    p.accountAndTransfer = true;
    p.columns = dh::goodsrow::LeadingLineColumns();
    p.columns.insert(p.columns.end(), {
        C{"CENA", 22, [] { return Number(RMP.CENA); }, "@n-14.2b", true},
        C{"ULAZ", 22, [] { return Number(RMP.ULAZ); }, "@n-14.2b", true, "KOLIČINA"},
        C{"IZLAZ", 22, [] { return Number(RMP.IZLAZ); }, "@n-14.2b", true, "KOLIČINA"},
        C{"JM", 10, [] { return rep::Value(ART.JEDMERE.text()); }, "@s3"},
        C{"DUGUJE", 33, [] { return Number(RMP.DUGUJE); }, "@n-14.2b", true, "VREDNOST"},
        C{"POTRAŽUJE", 33, [] { return Number(RMP.POTRAZUJE); }, "@n-14.2b", true, "VREDNOST"},
    });
    p.totals = [](rep::Band& t, const std::vector<double>& cx) {
        const double width = cx.back();
        t.height = 12;
        t.add(rep::text(cx[2] + 1, 1, "Ukupno stavki:", 25, 4));
        t.add(rep::field(cx[2] + 26, 1, 15, [] { return rep::Value(1LL); }, "@n5")).count();
        t.add(rep::text(cx[4] + 1, 1, "Saldo naloga:", 25, 4));
        t.add(rep::field(cx[6] + 1, 1, cx[7] - cx[6] + 18, [] {
                 const double iznos = RMP.IZNOS;
                 return rep::Value(RMP.DUGPOT.clipped() == "D" ? iznos : -iznos);
             },
                         "@n-14.2"))
            .aligned(rep::Align::Right)
            .sum();
        t.add(rep::field(cx[10] + 1, 1, cx[11] - cx[10] - 2, [] { return Number(RMP.DUGUJE); }, "@n-14.2b"))
            .aligned(rep::Align::Right)
            .sum();
        t.add(rep::field(cx[11] + 1, 1, cx[12] - cx[11] - 2, [] { return Number(RMP.POTRAZUJE); }, "@n-14.2b"))
            .aligned(rep::Align::Right)
            .sum();
        t.add(rep::line(cx[10], 6, width, 6, 0.2));
        t.add(rep::line(cx[10], 7, width, 7, 0.2));
    };
    dh::goodsrow::PrintVoucherLines(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStavkiNalROB);

// The print of a voucher's lines. See voucher_lines_print.h.
#include "modules/goods/voucher_lines_print.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_prints.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace rep = dh::report;

namespace {

// "Prenos u magacin " and the destination warehouse of a transfer voucher.
std::string TransferText() {
    const int to = NALR.LASTUSER;
    return to == 0 ? std::string() : "Prenos u magacin " + WarehouseCode(to);
}

int Print(const VoucherLinesPrint& p, rep::ReportUi& ui) {
    dh::db::View view(RMP);
    view.join(ART, {{&ART.SIFRAMAG, &RMP.SIFRAMAG}, {&ART.ARTIKAL, &RMP.ARTIKAL}});
    view.addRange(RMP.SIFRAMAG, NALR.MAGACIN);
    view.addRange(RMP.VRSTAKNJIZ, NALR.VRSTAKNJIZ);
    view.addRange(RMP.NALOG, NALR.BROJ);
    view.setOrder(RMP.PO_NALOGU_GR);
    const std::string query = QUERYRESULT.get();
    if (query.find_first_not_of(' ') != std::string::npos) {
        QUERYRESULT = "";
        view.setQuery(query);
    }

    rep::Report r;
    r.name = p.procedure;
    r.progressTitle = "Report RMPROMET";
    r.info.title = "RMPROMET Report";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    std::vector<double> cx{0};
    for (const auto& c : p.columns) cx.push_back(cx.back() + c.width);
    cx.back() = width;
    const size_t n = p.columns.size();
    auto inside = [&cx](size_t col) { return cx[col + 1] - cx[col] - 2; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 100, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont({"Arial", 10, true});
    if (p.accountAndTransfer)
        h.add(rep::field(110, 0, 60, [] { return rep::Value(TransferText()); }, "@s20")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 7, "MAGACIN:", 20, 5));
    h.add(rep::field(20, 7, 10, [] { return rep::Value(NALR.MAGACIN.text()); }, "@s3"));
    h.add(rep::field(32, 7, 70, [] { return rep::Value(MAG.NAZIV.text()); }, "@s30"));
    const double label = p.voucherLabel.size() > 8 ? 38 : 20;
    h.add(rep::text(0, 12, p.voucherLabel, label, 5)).withFont({"Arial", 10, true});
    h.add(rep::field(label, 12, 15, [] { return rep::Value(NALR.BROJ.text()); }, "@s5")).withFont({"Arial", 10, true});
    h.add(rep::field(label + 17, 12, 20, [] { return rep::Value(static_cast<long long>(NALR.DATUM)); }, "@d6"));
    h.add(rep::field(label + 40, 12, 80, [] { return rep::Value(NALR.OPIS.text()); }, "@s30"));
    if (p.accountAndTransfer) {
        h.add(rep::text(width - 50, 7, "Konto:", 14, 5));
        h.add(rep::field(width - 36, 7, 10, [] { return rep::Value(MAG.SINTETIKA.text()); }, "@s3"));
        h.add(rep::field(width - 24, 7, 14, [] { return rep::Value(MAG.ANALITIKA.text()); }, "@s5"));
    }
    const double hy = 19;
    h.add(rep::box(0, hy, width, 10));
    for (size_t i = 0; i < n; ++i) {
        const auto& c = p.columns[i];
        const bool grouped = !c.group.empty();
        const bool groupStart = grouped && (i == 0 || p.columns[i - 1].group != c.group);
        if (groupStart) {
            size_t end = i;
            while (end + 1 < n && p.columns[end + 1].group == c.group) ++end;
            h.add(rep::text(cx[i] + 1, hy + 0.5, c.group, cx[end + 1] - cx[i] - 2, 4)).aligned(rep::Align::Center);
            h.add(rep::line(cx[i], hy + 5, cx[end + 1], hy + 5, 0.1));
        }
        h.add(rep::text(cx[i] + 1, grouped ? hy + 5.5 : hy + 3, c.title, inside(i), 4))
            .withFont({"Arial", 8, true})
            .aligned(c.right ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], grouped && !groupStart ? hy + 5 : hy, cx[i], hy + 10, 0.2));
    }
    h.height = hy + 10.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    for (size_t i = 0; i < n; ++i) {
        const auto& c = p.columns[i];
        d.add(rep::field(cx[i] + 1, 0.5, inside(i), c.value, c.picture))
            .aligned(c.right ? rep::Align::Right : rep::Align::Left);
    }
    for (double x : cx) d.add(rep::line(x, 0, x, 4.5, 0.1));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    r.total.name = "total";
    p.totals(r.total, cx);

    AddCopyrightFooter(r);

    rep::ViewFeed rows(view, false);
    rep::RowFeed feed = rows.feed(&r);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace

std::vector<LinesPrintColumn> LeadingLineColumns() {
    using C = LinesPrintColumn;
    return {
        C{"DATUM", 15, [] { return rep::Value(static_cast<long long>(RMP.DATUM)); }, "@d6"},
        C{"ŠIFRA", 15, [] { return rep::Value(RMP.ARTIKAL.text()); }, "@s7"},
        C{"NAZIV ARTIKLA", 50, [] { return rep::Value(ART.NAZIV.text()); }, "@s30"},
        C{"OPIS", 26, [] { return rep::Value(RMP.OPIS.text()); }, "@s15"},
        C{"VEZA", 14, [] { return rep::Value(RMP.VEZA.text()); }, "@s6"},
        C{"SY", 8, [] { return rep::Value(static_cast<long long>(RMP.SIMBOL)); }, "@n02"},
    };
}

int PrintVoucherLines(const VoucherLinesPrint& print) {
    dh::db::OpenTables open(RELATE_RMPROMET, ACCESS_ARTIKLI, RELATE_MAGACINI, ACCESS_NALOZIR);
    const auto header = NALR.save();
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = Print(print, ui);
    NALR.restore(header);
    return rc;
}

}  // namespace dh::goodsrow

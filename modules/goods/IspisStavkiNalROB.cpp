// IspisStavkiNalROB: the print of the lines of the goods voucher in the
// NALOZIR buffer (its warehouse in the MAGACINI buffer): every line with its
// article, quantities in and out and values on the debit and credit side,
// then the number of lines, the voucher's balance and the value totals. A
// transfer voucher names the warehouse its goods go to.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/list_print.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

// "Prenos u magacin " and the destination warehouse of a transfer voucher.
std::string TransferText() {
    const int to = NALR.LASTUSER;
    return to == 0 ? std::string() : "Prenos u magacin " + dh::goodsrow::WarehouseCode(to);
}

int PrintVoucherLines(rep::ReportUi& ui) {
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
    r.name = "IspisStavkiNalROB";
    r.progressTitle = "Report RMPROMET";
    r.info.title = "RMPROMET Report";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    // DATUM, ŠIFRA, NAZIV ARTIKLA, OPIS, VEZA, SY, CENA, ULAZ, IZLAZ, JM,
    // DUGUJE, POTRAŽUJE.
    const double cx[] = {0, 15, 30, 80, 106, 120, 128, 150, 172, 194, 204, 237, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 2; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 100, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont({"Arial", 10, true});
    h.add(rep::field(110, 0, 60, [] { return rep::Value(TransferText()); }, "@s20")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 7, "MAGACIN:", 20, 5));
    h.add(rep::field(20, 7, 10, [] { return rep::Value(NALR.MAGACIN.text()); }, "@s3"));
    h.add(rep::field(32, 7, 70, [] { return rep::Value(MAG.NAZIV.text()); }, "@s30"));
    h.add(rep::text(0, 12, "NALOG:", 20, 5)).withFont({"Arial", 10, true});
    h.add(rep::field(20, 12, 15, [] { return rep::Value(NALR.BROJ.text()); }, "@s5")).withFont({"Arial", 10, true});
    h.add(rep::field(37, 12, 20, [] { return rep::Value(static_cast<long long>(NALR.DATUM)); }, "@d6"));
    h.add(rep::field(60, 12, 80, [] { return rep::Value(NALR.OPIS.text()); }, "@s30"));
    h.add(rep::text(width - 50, 7, "Konto:", 14, 5));
    h.add(rep::field(width - 36, 7, 10, [] { return rep::Value(MAG.SINTETIKA.text()); }, "@s3"));
    h.add(rep::field(width - 24, 7, 14, [] { return rep::Value(MAG.ANALITIKA.text()); }, "@s5"));
    const double hy = 19;
    h.add(rep::box(0, hy, width, 10));
    h.add(rep::text(cx[7] + 1, hy + 0.5, "KOLIČINA", cx[9] - cx[7] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::text(cx[10] + 1, hy + 0.5, "VREDNOST", cx[12] - cx[10] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::line(cx[7], hy + 5, cx[9], hy + 5, 0.1));
    h.add(rep::line(cx[10], hy + 5, cx[12], hy + 5, 0.1));
    const char* titles[] = {"DATUM", "ŠIFRA", "NAZIV ARTIKLA", "OPIS", "VEZA", "SY",
                            "CENA", "ULAZ", "IZLAZ", "JM", "DUGUJE", "POTRAŽUJE"};
    for (int i = 0; i < 12; ++i) {
        h.add(rep::text(cx[i] + 1, hy + 5.5, titles[i], inside(i), 4)).withFont({"Arial", 8, true});
        if (i > 0) h.add(rep::line(cx[i], (i == 8 || i == 11) ? hy + 5 : hy, cx[i], hy + 10, 0.2));
    }
    h.height = hy + 10.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    auto num = [](dh::db::Real& f) { return [&f] { return rep::Value(static_cast<double>(f)); }; };
    d.add(rep::field(cx[0] + 1, 0.5, inside(0), [] { return rep::Value(static_cast<long long>(RMP.DATUM)); }, "@d6"));
    d.add(rep::field(cx[1] + 1, 0.5, inside(1), [] { return rep::Value(RMP.ARTIKAL.text()); }, "@s7"));
    d.add(rep::field(cx[2] + 1, 0.5, inside(2), [] { return rep::Value(ART.NAZIV.text()); }, "@s30"));
    d.add(rep::field(cx[3] + 1, 0.5, inside(3), [] { return rep::Value(RMP.OPIS.text()); }, "@s15"));
    d.add(rep::field(cx[4] + 1, 0.5, inside(4), [] { return rep::Value(RMP.VEZA.text()); }, "@s6"));
    d.add(rep::field(cx[5] + 1, 0.5, inside(5), [] { return rep::Value(static_cast<long long>(RMP.SIMBOL)); }, "@n02"));
    d.add(rep::field(cx[6] + 1, 0.5, inside(6), num(RMP.CENA), "@n-14.2b")).aligned(rep::Align::Right);
    d.add(rep::field(cx[7] + 1, 0.5, inside(7), num(RMP.ULAZ), "@n-14.2b")).aligned(rep::Align::Right);
    d.add(rep::field(cx[8] + 1, 0.5, inside(8), num(RMP.IZLAZ), "@n-14.2b")).aligned(rep::Align::Right);
    d.add(rep::field(cx[9] + 1, 0.5, inside(9), [] { return rep::Value(ART.JEDMERE.text()); }, "@s3"));
    d.add(rep::field(cx[10] + 1, 0.5, inside(10), num(RMP.DUGUJE), "@n-14.2b")).aligned(rep::Align::Right);
    d.add(rep::field(cx[11] + 1, 0.5, inside(11), num(RMP.POTRAZUJE), "@n-14.2b")).aligned(rep::Align::Right);
    for (int i = 0; i <= 12; ++i) d.add(rep::line(cx[i], 0, cx[i], 4.5, 0.1));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 12;
    t.add(rep::text(cx[2] + 1, 1, "Ukupno stavki:", 25, 4));
    t.add(rep::field(cx[2] + 26, 1, 15, [] { return rep::Value(1LL); }, "@n5")).count();
    t.add(rep::text(cx[4] + 1, 1, "Saldo naloga:", 25, 4));
    t.add(rep::field(cx[6] + 1, 1, inside(6) + 20, [] {
             const double iznos = RMP.IZNOS;
             return rep::Value(RMP.DUGPOT.clipped() == "D" ? iznos : -iznos);
         },
                     "@n-14.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::field(cx[10] + 1, 1, inside(10), num(RMP.DUGUJE), "@n-14.2b")).aligned(rep::Align::Right).sum();
    t.add(rep::field(cx[11] + 1, 1, inside(11), num(RMP.POTRAZUJE), "@n-14.2b")).aligned(rep::Align::Right).sum();
    t.add(rep::line(cx[10], 6, width, 6, 0.2));
    t.add(rep::line(cx[10], 7, width, 7, 0.2));

    dh::goodsrow::AddCopyrightFooter(r);

    rep::ViewFeed rows(view, false);
    rep::RowFeed feed = rows.feed(&r);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace

void IspisStavkiNalROB() {
    dh::db::OpenTables open(RELATE_RMPROMET, ACCESS_ARTIKLI, RELATE_MAGACINI, ACCESS_NALOZIR);
    const auto header = NALR.save();
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    PrintVoucherLines(ui);
    NALR.restore(header);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStavkiNalROB);

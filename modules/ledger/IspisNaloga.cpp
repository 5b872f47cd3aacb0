// IspisNaloga: the print of the voucher in the NALOZI buffer: the company
// header, the voucher's kind, number and description, every line with its
// account name, the debit and credit totals and the places for signatures.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/expr.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::ledger {

int PrintVoucher(dh::report::ReportUi& ui) {
    namespace rep = dh::report;
    db::View view(GKP);
    view.join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    view.addRange(GKP.VRSTA, NAL.VRSTA);
    view.addRange(GKP.DOKUMENT, NAL.DOKUMENT);
    view.setOrder(GKP.PO_DOKUM);
    // A filter handed by a voucher list may test the voucher's balance; here
    // it is the balance of the voucher being printed.
    rt::ExprBindings names;
    names.bindVariable("SaldoNaloga", [] { return rt::Value::num(SaldoNaloga()); }, rt::FieldType::Real);
    view.setBindings(&names);
    const std::string query = QUERYRESULT.get();
    if (query.find_first_not_of(' ') != std::string::npos) {
        QUERYRESULT = "";
        view.setQuery(query);
    }
    const long long printedOn = rt::today();

    rep::Report r;
    r.name = "IspisNaloga";
    r.progressTitle = "Report GKPROMET";
    r.info.title = "GKPROMET Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    // Columns: KONTO, DATUM, OPIS, DUGUJE, POTRAŽUJE, NAZIV KONTA, each wide
    // enough for its picture's longest text (fifty capitals of an account
    // name in the narrow face).
    const double cx[] = {0, 20, 34, 63, 89, 115, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 2; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    dh::ledgerline::AddCompanyLines(h, "@s50");
    h.add(rep::field(0, 16, 80, [] { return rep::Value(NAL.OPIS.text()); }, "@s25")).withFont({"Arial", 10, true});
    h.add(rep::text(100, 16, "NALOG BR.", 22, 5)).withFont({"Arial", 10, true});
    h.add(rep::field(123, 16, 10, [] { return rep::Value(NAL.VRSTA.text()); }, "@s3")).withFont({"Arial", 10, true});
    h.add(rep::field(134, 16, 20, [] { return rep::Value(NAL.DOKUMENT.text()); }, "@s6"))
        .withFont({"Arial", 10, true});
    const double hy = 24;
    h.add(rep::box(0, hy, width, 6));
    const char* titles[] = {"KONTO", "DATUM", "OPIS", "DUGUJE", "POTRAŽUJE", "NAZIV KONTA"};
    for (int i = 0; i < 6; ++i) {
        h.add(rep::text(cx[i] + 1, hy + 1, titles[i], cx[i + 1] - cx[i] - 2, 4)).withFont({"Arial", 8, true});
        if (i > 0) h.add(rep::line(cx[i], hy, cx[i], hy + 6, 0.2));
    }
    h.height = hy + 6.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 1, 0.5, 8, [] { return rep::Value(GKP.SINTETIKA.text()); }, "@N03"));
    d.add(rep::field(cx[0] + 9, 0.5, 10, [] { return rep::Value(GKP.ANALITIKA.text()); }, "@N05"));
    d.add(rep::field(cx[1] + 1, 0.5, inside(1), [] { return rep::Value(static_cast<long long>(GKP.DATUM)); }, "@d5"));
    d.add(rep::field(cx[2] + 1, 0.5, inside(2), [] { return rep::Value(GKP.OPIS.text()); }, "@s15"));
    d.add(rep::field(cx[3] + 1, 0.5, inside(3), [] { return rep::Value(static_cast<double>(GKP.DUGUJE)); }, "@n-17.2b"))
        .aligned(rep::Align::Right);
    d.add(rep::field(cx[4] + 1, 0.5, inside(4), [] { return rep::Value(static_cast<double>(GKP.POTRAZUJE)); }, "@n-17.2b"))
        .aligned(rep::Align::Right);
    d.add(rep::field(cx[5] + 1, 0.5, inside(5), [] { return rep::Value(ANA.NAZIV.text()); }, "@s50"))
        .withFont({"Arial Narrow", 8});
    for (int i = 0; i <= 6; ++i) d.add(rep::line(cx[i], 0, cx[i], 4.5, 0.1));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 26;
    t.add(rep::field(cx[3] + 1, 1, inside(3), [] { return rep::Value(static_cast<double>(GKP.DUGUJE)); }, "@n-17.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::field(cx[4] + 1, 1, inside(4), [] { return rep::Value(static_cast<double>(GKP.POTRAZUJE)); }, "@n-17.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::line(cx[3], 6, cx[5], 6, 0.2));
    t.add(rep::text(10, 12, "Sastavio:", 30, 5));
    t.add(rep::line(10, 22, 60, 22, 0.2));
    t.add(rep::text(120, 12, "Kontrolisao:", 30, 5));
    t.add(rep::line(120, 22, 170, 22, 0.2));

    dh::ledgerline::AddDatedFooter(r, printedOn, "@D17");

    // Rows are read a chunk at a time in the view's order (the query is set
    // on the view already).
    rep::ViewFeed rows(view, false);
    rep::RowFeed feed = rows.feed(&r);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::ledger

void IspisNaloga() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK, RELATE_NALOZI);
    // The view saves nothing of the voucher buffer; keep it for the caller.
    const auto header = NAL.save();
    dh::ui::WindowReportUi ui;
    dh::ledgerline::Library().Use(ui);
    dh::ledger::PrintVoucher(ui);
    NAL.restore(header);
}

DH_EXPORT_PROCEDURE(ledgerline, IspisNaloga);

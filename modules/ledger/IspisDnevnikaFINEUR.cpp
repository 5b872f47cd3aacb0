// IspisDnevnikaFINEUR: the print of the journal in euro: the rows of
// DnevnikEUR (postings of the working period with a euro amount, narrowed by
// the query the list handed over in QUERYRESULT) with their dinar and euro
// amounts, and the sums of the four amount columns after the last row.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

int PrintEuroJournal(rep::ReportUi& ui) {
    dh::db::View view(GKP);
    view.join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    dh::ledgerline::SelectEuroJournal(view);

    rep::Report r;
    r.name = "IspisDnevnikaFINEUR";
    r.progressTitle = "Report GKPROMET";
    r.info.title = "GKPROMET Report";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    // DATUM, KONTO, NAZIV KONTA, NALOG, OPIS, T.M., four amounts.
    const double cx[] = {0, 15, 34, 103, 121, 150, 162, 190.75, 219.5, 248.25, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 2; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    dh::ledgerline::AddCompanyLines(h);
    h.add(rep::text(0, 15, "GLAVNA KNJIGA (stavke EUR)", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    const double hy = 23;
    h.add(rep::box(0, hy, width, 6));
    const char* titles[] = {"DATUM", "KONTO", "NAZIV KONTA", "NALOG", "OPIS", "T.M.",
                            "DUGUJE", "POTRAZUJE", "DUGUJE (EUR)", "POTRAZUJE (EUR)"};
    for (int i = 0; i < 10; ++i) {
        h.add(rep::text(cx[i] + 1, hy + 1, titles[i], inside(i), 4))
            .withFont({"Arial", 8, true})
            .aligned(i >= 6 ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], hy, cx[i], hy + 6, 0.2));
    }
    h.height = hy + 6.5;

    auto real = [](dh::db::Real& f) { return [&f] { return rep::Value(static_cast<double>(f)); }; };
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 1, 0.5, inside(0), [] { return rep::Value(static_cast<long long>(GKP.DATUM)); }, "@d5"));
    d.add(rep::field(cx[1] + 1, 0.5, 7, [] { return rep::Value(GKP.SINTETIKA.text()); }, "@n03"));
    d.add(rep::field(cx[1] + 8, 0.5, inside(1) - 7, [] { return rep::Value(GKP.ANALITIKA.text()); }, "@n05"));
    d.add(rep::field(cx[2] + 1, 0.5, inside(2), [] { return rep::Value(ANA.NAZIV.text()); }, "@s50"))
        .withFont({"Arial Narrow", 7});
    d.add(rep::field(cx[3] + 1, 0.5, 6, [] { return rep::Value(GKP.VRSTA.text()); }, "@s3"));
    d.add(rep::field(cx[3] + 7, 0.5, inside(3) - 6, [] { return rep::Value(GKP.DOKUMENT.text()); }, "@s6"));
    d.add(rep::field(cx[4] + 1, 0.5, inside(4), [] { return rep::Value(GKP.OPIS.text()); }, "@s20"));
    d.add(rep::field(cx[5] + 1, 0.5, inside(5), [] { return rep::Value(GKP.TM.text()); }, "@n06"));
    dh::db::Real* amounts[] = {&GKP.DUGUJE, &GKP.POTRAZUJE, &GKP.DUGEUR, &GKP.POTEUR};
    for (int i = 0; i < 4; ++i)
        d.add(rep::field(cx[6 + i] + 1, 0.5, inside(6 + i), real(*amounts[i]), "@n-17.2b")).aligned(rep::Align::Right);
    for (int i = 0; i <= 10; ++i) d.add(rep::line(cx[i], 0, cx[i], 4.5, 0.1));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 7;
    for (int i = 0; i < 4; ++i)
        t.add(rep::field(cx[6 + i] + 1, 1, inside(6 + i), real(*amounts[i]), "@n-17.2"))
            .aligned(rep::Align::Right)
            .withFont({"Arial", 8, true})
            .sum();
    t.add(rep::line(cx[6], 6, width, 6, 0.2));

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);

    rep::ViewFeed rows(view);  // takes and clears QUERYRESULT
    return rep::runReport(r, rows.feed(&r), ui);
}

}  // namespace

void IspisDnevnikaFINEUR() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK);
    const auto posting = GKP.save();
    dh::ui::WindowReportUi ui;
    dh::ledgerline::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(PrintEuroJournal(ui));
    GKP.restore(posting);
}

DH_EXPORT_PROCEDURE(ledgerline, IspisDnevnikaFINEUR);

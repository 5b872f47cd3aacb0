// IspisKartice: the printed card of one analytic account. The caller leaves
// the account in the ANALITIK buffer (printed in the header) and in the
// GKPROMET buffer (its synthetic and analytic account select the postings).
// The postings of the working period come in date order; each line shows
// its balance (debit minus credit, two decimals) summed from the first
// printed line, and the last line the sums of debit, credit and balance.
#include <memory>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/decimal.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;
using dh::rt::Decimal;

int PrintCard(rep::ReportUi& ui) {
    dh::db::View view(GKP);
    view.addRange(GKP.SINTETIKA, GKP.SINTETIKA.toSql());
    view.addRange(GKP.ANALITIKA, GKP.ANALITIKA.toSql());
    view.addRange(GKP.DATUM, static_cast<int64_t>(ODDATUMA.get()), static_cast<int64_t>(DODATUMA.get()));
    // Lines of one date in the order they were entered.
    view.setOrder("+GKP:SINTETIKA,+GKP:ANALITIKA,+GKP:DATUM,+GKP:RECNO");
    const long long from = ODDATUMA.get(), to = DODATUMA.get(), printedOn = dh::rt::today();

    rep::Report r;
    r.name = "IspisKartice";
    r.progressTitle = "Report GKPROMET";
    r.info.title = "GKPROMET Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    // DATUM, DOKUMENT, SY, TM, OPIS, DUGUJE, POTRAŽUJE, SALDO.
    const double cx[] = {0, 17, 37, 45, 59, 91, 124, 157, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 2; };

    // The line's balance and the running balance after it; the running
    // balance is worked out as each row is read.
    auto saldo = std::make_shared<Decimal>();
    auto running = std::make_shared<Decimal>();

    rep::Band& h = r.pageHeader;
    h.name = "header";
    dh::ledgerline::AddCompanyLines(h);
    h.add(rep::text(110, 0, "KARTICA", 80, 6)).withFont({"Arial", 12, true});
    h.add(rep::field(110, 7, 20, [from] { return rep::Value(from); }, "@d5"));
    h.add(rep::text(131, 7, " - ", 6, 4));
    h.add(rep::field(138, 7, 20, [to] { return rep::Value(to); }, "@d5"));
    h.add(rep::field(0, 16, 8, [] { return rep::Value(ANA.SINTETIKA.text()); }, "@N03")).withFont({"Arial", 10, true});
    h.add(rep::field(9, 16, 12, [] { return rep::Value(ANA.ANALITIKA.text()); }, "@N05")).withFont({"Arial", 10, true});
    h.add(rep::field(23, 16, 120, [] { return rep::Value(ANA.NAZIV.text()); }, "@s50")).withFont({"Arial", 10, true});
    const double hy = 23;
    h.add(rep::box(0, hy, width, 6));
    const char* titles[] = {"DATUM", "DOKUMENT", "SY", "TM", "OPIS", "DUGUJE", "POTRAŽUJE", "SALDO"};
    for (int i = 0; i < 8; ++i) {
        h.add(rep::text(cx[i] + 1, hy + 1, titles[i], inside(i), 4))
            .withFont({"Arial", 8, true})
            .aligned(i >= 5 ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], hy, cx[i], hy + 6, 0.2));
    }
    h.height = hy + 6.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 1, 0.5, inside(0), [] { return rep::Value(static_cast<long long>(GKP.DATUM)); }, "@d5"));
    d.add(rep::field(cx[1] + 1, 0.5, 7, [] { return rep::Value(GKP.VRSTA.text()); }, "@s3"));
    d.add(rep::field(cx[1] + 8, 0.5, inside(1) - 7, [] { return rep::Value(GKP.DOKUMENT.text()); }, "@s6"));
    d.add(rep::field(cx[2] + 1, 0.5, inside(2), [] { return rep::Value(static_cast<long long>(GKP.SIMBOL)); }, "@n02"));
    d.add(rep::field(cx[3] + 1, 0.5, inside(3), [] { return rep::Value(GKP.TM.text()); }, "@N06"));
    d.add(rep::field(cx[4] + 1, 0.5, inside(4), [] { return rep::Value(GKP.OPIS.text()); }, "@s15"));
    d.add(rep::field(cx[5] + 1, 0.5, inside(5), [] { return rep::Value(static_cast<double>(GKP.DUGUJE)); }, "@n-17.2B"))
        .aligned(rep::Align::Right);
    d.add(rep::field(cx[6] + 1, 0.5, inside(6), [] { return rep::Value(static_cast<double>(GKP.POTRAZUJE)); }, "@n-17.2B"))
        .aligned(rep::Align::Right);
    d.add(rep::field(cx[7] + 1, 0.5, inside(7), [running] { return rep::Value(*running); }, "@n-17.2"))
        .aligned(rep::Align::Right);
    for (int i = 0; i <= 8; ++i) d.add(rep::line(cx[i], 0, cx[i], 4.5, 0.1));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 7;
    t.add(rep::text(cx[4] + 1, 1, "SALDO:", inside(4), 4)).withFont({"Arial", 8, true}).aligned(rep::Align::Right);
    t.add(rep::field(cx[5] + 1, 1, inside(5), [] { return rep::Value(static_cast<double>(GKP.DUGUJE)); }, "@n-17.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::field(cx[6] + 1, 1, inside(6), [] { return rep::Value(static_cast<double>(GKP.POTRAZUJE)); }, "@n-17.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::field(cx[7] + 1, 1, inside(7), [saldo] { return rep::Value(*saldo); }, "@n-17.2"))
        .aligned(rep::Align::Right)
        .withFont({"Arial", 8, true})
        .sum();
    t.add(rep::line(cx[5], 6, width, 6, 0.2));

    dh::ledgerline::AddDatedFooter(r, printedOn, "@D5");

    rep::ViewFeed rows(view);  // takes and clears QUERYRESULT
    rep::RowFeed feed = rows.feed(&r);
    feed.onRow = [saldo, running](rep::Layout&) {
        *saldo = (Decimal::fromDouble(GKP.DUGUJE) - Decimal::fromDouble(GKP.POTRAZUJE)).rounded(2);
        *running = *running + *saldo;
        return true;
    };
    return rep::runReport(r, feed, ui);
}

}  // namespace

void IspisKartice() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_ANALITIK);
    const auto posting = GKP.save();
    dh::ui::WindowReportUi ui;
    dh::ledgerline::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(PrintCard(ui));
    GKP.restore(posting);
}

DH_EXPORT_PROCEDURE(ledgerline, IspisKartice);

// IspisPOPDV: the print of the computed POPDV annex, every position (see
// popdv_review.h); the shared print of IspisPOPDVnot as well.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/popdv_review.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

// Columns: position, title, amount, then base and VAT at the general and at
// the reduced rate (the print puts the general rate first).
constexpr double kX[] = {0, 16, 86, 107, 128, 149, 170, 190};
constexpr const char* kWhole = "@n-14b";

double Inside(int col) { return kX[col + 1] - kX[col] - 2; }

rep::Value Amount(const dh::db::DecimalField& f) { return rep::Value(f.value()); }

}  // namespace

int dh::taxbook::PrintPopdv(rep::ReportUi& ui, bool nonZeroOnly) {
    rep::Report r;
    r.name = nonZeroOnly ? "IspisPOPDVnot" : "IspisPOPDV";
    r.progressTitle = "Report POPDVX";
    r.info.title = "PREGLED OBRAČUNA PDV";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = kX[7];
    const rep::Font head{"Arial", 7, true};

    // Column titles on every page.
    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.height = 11;
    h.add(rep::box(0, 0, width, 10));
    h.add(rep::text(kX[0] + 1, 3, "POZICIJA", Inside(0), 4)).withFont(head);
    h.add(rep::text(kX[1] + 1, 3, "NAZIV POZICIJE", Inside(1), 4)).withFont(head);
    h.add(rep::text(kX[2] + 1, 0.5, "IZNOS", Inside(2), 4)).withFont(head).aligned(rep::Align::Center);
    h.add(rep::text(kX[2] + 1, 5.5, "VREDNOST", Inside(2), 4)).withFont(head).aligned(rep::Align::Center);
    for (int i = 1; i <= 2; ++i) h.add(rep::line(kX[i], 0, kX[i], 10));
    for (int pair = 0; pair < 2; ++pair) {
        const int c = 3 + 2 * pair;
        h.add(rep::text(kX[c] + 1, 0.5, pair == 0 ? "OPŠTA STOPA" : "POSEBNA STOPA", kX[c + 2] - kX[c] - 2, 4))
            .withFont(head)
            .aligned(rep::Align::Center);
        h.add(rep::line(kX[c], 0, kX[c], 10));
        h.add(rep::line(kX[c], 5, kX[c + 2], 5));
        h.add(rep::line(kX[c + 1], 5, kX[c + 1], 10));
        h.add(rep::text(kX[c] + 1, 5.5, "OSNOVICA", Inside(c), 4)).withFont(head).aligned(rep::Align::Center);
        h.add(rep::text(kX[c + 1] + 1, 5.5, "PDV", Inside(c + 1), 4)).withFont(head).aligned(rep::Align::Center);
    }

    // The title block once, before the first row: a group that never breaks.
    rep::Group& title = r.addGroup("title", [] { return rep::Value(0LL); });
    rep::Band& t = title.header;
    t.name = "title";
    t.height = 30;
    t.add(rep::field(0, 1, width, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    t.add(rep::text(0, 8, "PREGLED OBRAČUNA PDV", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    t.add(rep::text(0, 14, "Obrazac POPDV", width, 5)).withFont({"Arial", 10, true}).aligned(rep::Align::Center);
    t.add(rep::text(0, 21, "PIB:", 10, 4));
    t.add(rep::field(11, 21, 40, [] { return rep::Value(PIB.get()); }, "@s20"));
    t.add(rep::text(60, 21, "za poreski period od", 32, 4));
    t.add(rep::field(93, 21, 22, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d6."));
    t.add(rep::text(116, 21, "do", 5, 4));
    t.add(rep::field(122, 21, 22, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6."));

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(kX[0] + 1, 0.5, Inside(0), [] { return rep::Value(PO.ID.text()); }, "@s9"));
    d.add(rep::field(kX[1] + 1, 0.5, Inside(1), [] { return rep::Value(PO.NAZIV.text()); }, "@s1023")).wrapped();
    const dh::db::DecimalField* amounts[] = {&PO.IZNOS, &PO.OSNOVA2, &PO.PDV2, &PO.OSNOVA1, &PO.PDV1};
    for (int i = 0; i < 5; ++i) {
        const dh::db::DecimalField* f = amounts[i];
        d.add(rep::field(kX[2 + i] + 1, 0.5, Inside(2 + i), [f] { return Amount(*f); }, kWhole))
            .aligned(rep::Align::Right);
    }

    AddDateTimeFooter(r, width);

    dh::db::View view(PO);
    view.setOrder(PO.PO_REDBR);
    if (nonZeroOnly) view.setFilter("PO:IZNOS<>0 or PO:OSNOVA1<>0 or PO:OSNOVA2<>0 or PO:PDV1<>0 or PO:PDV2<>0");
    rep::ViewFeed rows(view, false);
    return rep::runReport(r, rows.feed(&r), ui);
}

void dh::taxbook::RunPopdvPrint(bool nonZeroOnly) {
    dh::db::OpenTables open(RELATE_POPDVX);
    const dh::db::RecordImage kept = PO.save();
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(PrintPopdv(ui, nonZeroOnly));
    PO.restore(kept);
}

void IspisPOPDV() { dh::taxbook::RunPopdvPrint(false); }

DH_EXPORT_PROCEDURE(taxbook, IspisPOPDV);

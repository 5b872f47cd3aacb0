// IspisObrascaREF4E: the register "OBRAZAC REF 4E" of the VAT refund claims
// of foreign buyers (see refund_register.h): every receipt with a claim
// whose form was received in the working period, with the buyer's travel
// document from the person register (blank when the buyer is not there), the
// amount without VAT and the VAT the receipt holds, the refunded VAT and
// the dates, numbered from 1, with the sums, the stamp and the signature
// line at the end.
#include <memory>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/till/receipts.h"
#include "modules/vat/refund_register.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/expr.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

// Ten columns: number, form number (shop, till, receipt), travel document,
// receipt number, receipt date, amount without VAT, VAT contained, form
// date, refunded VAT, refund date.
constexpr double kX[] = {0, 12, 46, 82, 104, 128, 158, 188, 212, 242, 267};
constexpr const char* kAmount = "@n-15.2";

double Inside(int col) { return kX[col + 1] - kX[col] - 2; }

double WithoutVat() { return NALK.UKUPNO - NALK.PDV_1 - NALK.PDV_2; }
double VatContained() { return NALK.PDV_1 + NALK.PDV_2; }

rep::Value Day(long long day) { return rep::Value(day); }

}  // namespace

void dh::taxbook::BindRefundPeriod(dh::rt::ExprBindings& names) {
    using dh::rt::FieldType;
    using dh::rt::Value;
    names.bindVariable("OdDatuma", [] { return Value::num(ODDATUMA.get()); }, FieldType::Integer);
    names.bindVariable("DoDatuma", [] { return Value::num(DODATUMA.get()); }, FieldType::Integer);
}

int dh::taxbook::PrintRefundRegister(rep::ReportUi& ui) {
    rep::Report r;
    r.name = "IspisObrascaREF4E";
    r.progressTitle = "Report NALKASE";
    r.info.title = "OBRAZAC REF 4E";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    r.orders = {"Po datumu refakcije", "Po datumi racuna"};
    const double width = kX[10];
    const rep::Font bold{"Arial", 9, true};
    const rep::Font head{"Arial", 7, true};

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont(bold);
    h.add(rep::field(0, 5, 120, [] { return rep::Value(ADRESA.get()); }, "@s60"));
    h.add(rep::field(0, 9, 120, [] { return rep::Value(MESTO.get()); }, "@s60"));
    h.add(rep::text(0, 13, "PIB:", 9, 4));
    h.add(rep::field(10, 13, 50, [] { return rep::Value(PIB.get()); }, "@s20"));
    h.add(rep::text(width - 60, 0, "OBRAZAC REF 4E", 60, 5)).withFont(bold).aligned(rep::Align::Right);
    h.add(rep::text(0, 18, "EVIDENCIJA", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    h.add(rep::text(0, 24, "ZAHTEVA STRANOG DRŽAVLJANINA ZA REFAKCIJU", width, 6))
        .withFont({"Arial", 11, true})
        .aligned(rep::Align::Center);
    h.add(rep::text(width / 2 - 45, 31, "ZA PERIOD:", 22, 5)).withFont(bold);
    h.add(rep::field(width / 2 - 22, 31, 22, [] { return Day(ODDATUMA.get()); }, "@d6.")).withFont(bold);
    h.add(rep::text(width / 2, 31, " - ", 6, 5)).withFont(bold);
    h.add(rep::field(width / 2 + 6, 31, 22, [] { return Day(DODATUMA.get()); }, "@d6.")).withFont(bold);
    const double hy = 38;
    const char* titles[10][3] = {{"Red.", "broj", ""},
                                 {"Evidencioni", "broj Obrasca", "REF 4"},
                                 {"Broj putne", "isprave stranog", "državljanina"},
                                 {"Broj računa", "iz Obrasca", "REF 4"},
                                 {"Datum računa", "iz Obrasca", "REF 4"},
                                 {"Iznos naknade za", "isporučena dobra bez", "PDV"},
                                 {"Iznos PDV sadržan u", "naknadi za", "isporučena dobra"},
                                 {"Datum prijema", "Obrasca", "REF 4"},
                                 {"Iznos PDV sadržan u", "vraćen na ime", "refakcije PDV"},
                                 {"Datum", "refakcije", "PDV"}};
    h.add(rep::box(0, hy, width, 12));
    for (int c = 0; c < 10; ++c) {
        if (c > 0) h.add(rep::line(kX[c], hy, kX[c], hy + 12));
        for (int l = 0; l < 3; ++l)
            h.add(rep::text(kX[c] + 1, hy + 0.5 + 3.7 * l, titles[c][l], Inside(c), 3.5))
                .withFont(head)
                .aligned(rep::Align::Center);
    }
    h.height = hy + 13;

    // The running number counts the printed receipts of this print only.
    auto printed = std::make_shared<long long>(0);
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(kX[0] + 1, 0.5, Inside(0), [printed] { return rep::Value(*printed); }, "@n5"))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[1] + 1, 0.5, 6, [] { return rep::Value(NALK.SHPRO.text()); }, "@s3"));
    d.add(rep::field(kX[1] + 8, 0.5, 7, [] { return rep::Value(static_cast<long long>(NALK.IDKASE.value())); },
                     "@n3"))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[1] + 16, 0.5, Inside(1) - 15,
                     [] { return rep::Value(static_cast<long long>(NALK.BROJFI.value())); }, "@n_8"))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[2] + 1, 0.5, Inside(2), [] { return rep::Value(IMEKUP.LK.text()); }, "@s20"));
    d.add(rep::field(kX[3] + 1, 0.5, Inside(3), [] { return rep::Value(static_cast<long long>(NALK.BFR.value())); },
                     "@n06"))
        .aligned(rep::Align::Center);
    d.add(rep::field(kX[4] + 1, 0.5, Inside(4), [] { return Day(NALK.DATUM); }, "@d6.")).aligned(rep::Align::Center);
    d.add(rep::field(kX[5] + 1, 0.5, Inside(5), [] { return rep::Value(WithoutVat()); }, kAmount))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[6] + 1, 0.5, Inside(6), [] { return rep::Value(VatContained()); }, kAmount))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[7] + 1, 0.5, Inside(7), [] { return Day(NALK.DATUMREF4); }, "@d6.b"))
        .aligned(rep::Align::Center);
    d.add(rep::field(kX[8] + 1, 0.5, Inside(8), [] { return rep::Value(NALK.PDVREF4.value()); }, kAmount))
        .aligned(rep::Align::Right);
    d.add(rep::field(kX[9] + 1, 0.5, Inside(9), [] { return Day(NALK.DATUMREF); }, "@d6.b"))
        .aligned(rep::Align::Center);

    rep::Band& t = r.total;
    t.name = "totals";
    t.height = 30;
    t.add(rep::line(kX[5], 0.5, kX[9], 0.5));
    const std::pair<int, double (*)()> sums[] = {{5, WithoutVat}, {6, VatContained}, {8, [] { return NALK.PDVREF4.value(); }}};
    for (const auto& [col, amount] : sums) {
        auto value = amount;
        t.add(rep::field(kX[col] + 1, 1.5, Inside(col), [value] { return rep::Value(value()); }, kAmount))
            .aligned(rep::Align::Right)
            .withFont({"Arial", 8, true})
            .sum();
    }
    t.add(rep::text(40, 14, "M.P.", 20, 5)).withFont(bold);
    t.add(rep::line(width - 90, 24, width - 10, 24));
    t.add(rep::text(width - 90, 25, "Potpis odgovornog lica", 80, 4)).aligned(rep::Align::Center);

    AddDateTimeFooter(r, width);

    dh::db::View view(NALK);
    view.join(IMEKUP, {{&IMEKUP.IMEKUPCA, &NALK.IMEKUPCA}});
    dh::rt::ExprBindings names;
    BindRefundPeriod(names);
    view.setBindings(&names);
    view.setFilter(kRefundPrintFilter);
    rep::ViewFeed rows(view);
    rows.order("+NALK:DATUMREF4,+NALK:BFR").order("+NALK:DATUM,+NALK:BFR");
    rep::RowFeed feed = rows.feed(&r);
    feed.onRow = [printed](rep::Layout&) {
        ++*printed;
        return true;
    };
    return rep::runReport(r, feed, ui);
}

void IspisObrascaREF4E() {
    dh::db::OpenTables open(RELATE_NALKASE, ACCESS_IMENAKUPACA);
    const dh::db::RecordImage receipt = NALK.save(), person = IMEKUP.save();
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(dh::taxbook::PrintRefundRegister(ui));
    NALK.restore(receipt);
    IMEKUP.restore(person);
}

DH_EXPORT_PROCEDURE(taxbook, IspisObrascaREF4E);

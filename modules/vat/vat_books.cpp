// What the VAT books window and the VAT record prints share. See vat_books.h.
#include "modules/vat/vat_books.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"

namespace dh::taxbook {

namespace rep = dh::report;

int ImpliedRate(double vat, double base) {
    if (base == 0) return 0;
    const double percent = dh::rt::roundPlaces(vat / base * 100.0, 2);
    return static_cast<int>(dh::rt::roundPlaces(percent, 0));
}

int ReducedRate() { return ImpliedRate(PDV.PDV1.toDouble(), PDV.OSNOVA1.toDouble()); }
int GeneralRate() { return ImpliedRate(PDV.PDV2.toDouble(), PDV.OSNOVA2.toDouble()); }

bool RatesOdd() {
    const int reduced = ReducedRate(), general = GeneralRate();
    return (reduced != 10 && reduced != 0) || (general != 20 && general != 0);
}

void BindBookNames(dh::rt::ExprBindings& names) {
    using dh::rt::FieldType;
    using dh::rt::Value;
    names.bind("PPoseban", [] { return Value::num(ReducedRate()); }, FieldType::Integer);
    names.bind("POpsta", [] { return Value::num(GeneralRate()); }, FieldType::Integer);
    names.bindVariable("OdDatuma", [] { return Value::num(ODDATUMA.get()); }, FieldType::Integer);
    names.bindVariable("DoDatuma", [] { return Value::num(DODATUMA.get()); }, FieldType::Integer);
}

void AddRecordColumns(dh::ui::Browse& list, const char* datePicture, bool byType) {
    list.AddColumn("DATUM", PDV.DATUM, datePicture);
    list.AddColumn("NALOG", PDV.DOKUMENT, "@s9");
    list.AddColumn("RACUN", PDV.RACUN, "@s10");
    list.AddColumn("KOMITENT", PDV.KOMITENT, "@s20");
    list.AddColumn("IZNOS", PDV.IZNOS, "@n-15.2b", 'R');
    list.AddColumn("POSEBNA T.", PDV.OSNOVA1, "@n-15.2b", 'R', "OSNOVICA");
    list.AddColumn("OPSTA T.", PDV.OSNOVA2, "@n-15.2b", 'R', "OSNOVICA");
    list.AddColumn("POSEBNA T.", PDV.PDV1, "@n-15.2b", 'R', "IZNOS PDV");
    list.AddColumn("OPSTA T.", PDV.PDV2, "@n-15.2b", 'R', "IZNOS PDV");
    list.AddColumn("PIB", PDV.PIB, "@s15");
    if (byType)
        list.AddTab({"PDV evidencija", &PDV.PO_TIP, false, dh::ui::LocatorKind::Incremental, &PDV.TIP, "@n3"});
    else
        list.AddTab({"PDV evidencija", &PDV.PO_TIP, false, dh::ui::LocatorKind::Incremental, &PDV.DATUM, datePicture});
}

std::vector<dh::ui::QueryItem> RecordQueryItems() {
    return {{"DATUM", "PDV:DATUM", "@d6."},
            {"NALOG", "UPPER(PDV:DOKUMENT)", "@s9"},
            {"RACUN", "UPPER(PDV:RACUN)", "@s10"},
            {"KOMITENT", "UPPER(PDV:KOMITENT)", "@s20"},
            {"IZNOS", "PDV:IZNOS", "@n-15.2"},
            {"OSNOVICA POSEBNA T.", "PDV:OSNOVA1", "@n-15.2"},
            {"OSNOVICA OPSTA T.", "PDV:OSNOVA2", "@n-15.2"},
            {"IZNOS PDV POSEBNA T.", "PDV:PDV1", "@n-15.2"},
            {"IZNOS PDV OPSTA T.", "PDV:PDV2", "@n-15.2"},
            {"PIB", "UPPER(PDV:PIB)", "@s15"},
            {"10", "PPoseban", "@n3"},
            {"20", "POpsta", "@n3"},
            {"OPIS", "UPPER(PDV:OPIS)", "@s20"}};
}

RecordList::RecordList(std::string procedure, std::string caption)
    : Browse(procedure, std::move(caption), PDV), query_{procedure, RecordQueryItems(), &Library().Ini()} {
    BindBookNames(names_);
    View().setBindings(&names_);
    View().setSqlFilter(PeriodCondition());
}

void RecordList::FormatRow(dh::ui::ListRow& row) {
    if (RatesOdd()) row.colors = RedRow();
}

void RecordList::AddRateColumns(bool byType) {
    AddRecordColumns(*this, "@d6.", byType);
    AddNumberColumn("10", [] { return ReducedRate(); }, "@n3b");
    AddNumberColumn("20", [] { return GeneralRate(); }, "@n3b");
    AddColumn("OPIS", PDV.OPIS, "@s20");
}

void RecordList::AddTotals() {
    for (auto [field, total, name] :
         {std::tuple{&PDV.IZNOS, &UKIZNOS, "UKIZNOS"}, std::tuple{&PDV.OSNOVA1, &UKOSN1, "UKOSN1"},
          std::tuple{&PDV.OSNOVA2, &UKOSN2, "UKOSN2"}, std::tuple{&PDV.PDV1, &UKPDV1, "UKPDV1"},
          std::tuple{&PDV.PDV2, &UKPDV2, "UKPDV2"}}) {
        AddTotal(*field, *total);
        AddString(dh::ui::Binding::of(*total, name), "@n-17.2");
    }
}

void AddTypeChoice(dh::ui::Browse& list) {
    list.AddString(dh::ui::Binding::of(TIP.NAZIV), "@s30");
    list.AddAction(
        "Izaberi vrstu evidencije", 0,
        [&list] {
            dh::ui::CallProcedure(SelectTIPEVID, dh::ui::SelectRecord);
            list.ResetList();
        },
        false, false);
}

std::string PeriodCondition() {
    return "A.DATUM>=" + std::to_string(ODDATUMA.get()) + " AND A.DATUM<=" + std::to_string(DODATUMA.get());
}

namespace {

// Columns of the book: date, document, invoice, partner, tax number, invoice
// amount, then base and VAT at the reduced and at the general rate; each
// wide enough for its picture in the report's face.
constexpr double kX[] = {0, 18, 37, 56, 103, 130, 159, 188, 217, 246, 275};
constexpr const char* kAmount = "@n-15.2b";

double Inside(int col) { return kX[col + 1] - kX[col] - 2; }

// The heading of one record type and period, then the column titles, from y
// down; returns the height used.
double AddTypeHeading(rep::Band& b, double y) {
    const rep::Font bold{"Arial", 10, true};
    b.add(rep::text(0, y, "EVIDENCIJA BR.:", 32, 5)).withFont(bold);
    b.add(rep::field(33, y, 12, [] { return rep::Value(static_cast<long long>(TIP.TIP.value())); }, "@n03"))
        .withFont(bold);
    b.add(rep::field(46, y, 90, [] { return rep::Value(TIP.NAZIV.text()); }, "@s30")).withFont(bold);
    b.add(rep::text(170, y, "PERIOD:", 18, 5)).withFont(bold);
    b.add(rep::field(189, y, 22, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d6."))
        .withFont(bold);
    b.add(rep::text(212, y, " - ", 6, 5)).withFont(bold);
    b.add(rep::field(219, y, 22, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6."))
        .withFont(bold);
    const double hy = y + 7;
    const double width = kX[10];
    b.add(rep::box(0, hy, width, 10));
    const rep::Font head{"Arial", 8, true};
    const char* titles[] = {"DATUM", "NALOG", "RACUN", "KOMITENT", "PIB", "IZNOS RACUNA"};
    for (int i = 0; i < 6; ++i) {
        b.add(rep::text(kX[i] + 1, hy + 3, titles[i], Inside(i), 4)).withFont(head);
        if (i > 0) b.add(rep::line(kX[i], hy, kX[i], hy + 10));
    }
    for (int pair = 0; pair < 2; ++pair) {
        const int c = 6 + 2 * pair;
        b.add(rep::text(kX[c] + 1, hy + 0.5, pair == 0 ? "POSEBNA STOPA" : "OPSTA STOPA", kX[c + 2] - kX[c] - 2, 4))
            .withFont(head)
            .aligned(rep::Align::Center);
        b.add(rep::line(kX[c], hy, kX[c], hy + 10));
        b.add(rep::line(kX[c], hy + 5, kX[c + 2], hy + 5));
        b.add(rep::line(kX[c + 1], hy + 5, kX[c + 1], hy + 10));
        b.add(rep::text(kX[c] + 1, hy + 5.5, "OSNOVICA", Inside(c), 4)).withFont(head);
        b.add(rep::text(kX[c + 1] + 1, hy + 5.5, "PDV", Inside(c + 1), 4)).withFont(head);
    }
    return hy + 10.5 - y;
}

// The amount of book column 5 + i of the row in the PDV buffer: invoice
// amount, then base and VAT at the reduced and at the general rate.
rep::Value AmountOf(int i) {
    const dh::db::DecimalField* fields[] = {&PDV.IZNOS, &PDV.OSNOVA1, &PDV.PDV1, &PDV.OSNOVA2, &PDV.PDV2};
    return rep::Value(fields[i]->value());
}

}  // namespace

int PrintVatBook(dh::db::View& view, bool typeInPageHeader, const char* name, rep::ReportUi& ui) {
    rep::Report r;
    r.name = name;
    r.progressTitle = "Progress...";
    r.info.title = "PDVEVID Report";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    const double width = kX[10];

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 150, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::text(170, 0, "PIB:", 10, 5)).withFont({"Arial", 10, true});
    h.add(rep::field(181, 0, 60, [] { return rep::Value(PIB.get()); }, "@s20")).withFont({"Arial", 10, true});
    h.height = 7;
    rep::Group& g = r.addGroup("type", [] { return rep::Value(static_cast<long long>(PDV.TIP.value())); });
    if (typeInPageHeader)
        h.height += AddTypeHeading(h, 7);
    else
        g.header.height = AddTypeHeading(g.header, 1) + 1;
    g.header.name = "typeHeader";

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(kX[0] + 1, 0.5, Inside(0), [] { return rep::Value(static_cast<long long>(PDV.DATUM.value())); },
                     "@d6."));
    d.add(rep::field(kX[1] + 1, 0.5, Inside(1), [] { return rep::Value(PDV.DOKUMENT.text()); }, "@s9"));
    d.add(rep::field(kX[2] + 1, 0.5, Inside(2), [] { return rep::Value(PDV.RACUN.text()); }, "@s10"));
    d.add(rep::field(kX[3] + 1, 0.5, Inside(3), [] { return rep::Value(PDV.KOMITENT.text()); }, "@s20"));
    d.add(rep::field(kX[4] + 1, 0.5, Inside(4), [] { return rep::Value(PDV.PIB.text()); }, "@s15"));
    for (int i = 0; i < 5; ++i)
        d.add(rep::field(kX[5 + i] + 1, 0.5, Inside(5 + i), [i] { return AmountOf(i); }, kAmount))
            .aligned(rep::Align::Right);

    rep::Band& t = g.footer;
    t.name = "typeTotals";
    t.height = 8;
    t.add(rep::line(kX[5], 0.5, width, 0.5));
    t.add(rep::text(kX[3] + 1, 1.5, "UKUPNO:", 30, 4)).withFont({"Arial", 8, true});
    for (int i = 0; i < 5; ++i)
        t.add(rep::field(kX[5 + i] + 1, 1.5, Inside(5 + i), [i] { return AmountOf(i); }, kAmount))
            .aligned(rep::Align::Right)
            .withFont({"Arial", 8, true})
            .sum(rep::TotalReset::Group);

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);

    rep::ViewFeed rows(view);
    return rep::runReport(r, rows.feed(&r), ui);
}

void AddDateTimeFooter(rep::Report& r, double width) {
    const long long printedOn = dh::rt::today(), printedAt = dh::rt::clock();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::text(0, 1.5, "Date:", 10, 4));
    f.add(rep::field(11, 1.5, 25, [printedOn] { return rep::Value(printedOn); }, "@d6"));
    f.add(rep::text(45, 1.5, "Time:", 10, 4));
    f.add(rep::field(56, 1.5, 25, [printedAt] { return rep::Value(printedAt); }, "@t4"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);
}

}  // namespace dh::taxbook

// The farmers' VAT compensation lists and register. See
// farmer_compensation.h.
#include "modules/vat/farmer_compensation.h"

#include <cmath>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/vat_windows.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"

namespace dh::taxbook {

namespace rep = dh::report;

int CompensationPercent(double base, double compensation) {
    if (base == 0) return 0;
    const double twoPlaces = std::round(compensation / base * 100 * 100) / 100;
    return static_cast<int>(std::lround(twoPlaces));
}

CompensationList::CompensationList(std::string procedure, std::string caption, dh::db::Table& rows,
                                   const dh::db::Key& order, const std::string& where)
    : Browse(std::move(procedure), std::move(caption), rows), rows_(rows) {
    const auto& f = [&rows](const char* n) -> const dh::db::Field& { return *rows.field(n); };
    AddColumn("DATUM", f("DATUM"), "@d5");
    AddColumn("NALOG", f("DOKUMENT"), "@s9");
    AddColumn("RACUN", f("RACUN"), "@s10");
    AddColumn("PREZIME I IME", f("KOMITENT"), "@s20");
    AddColumn("IZNOS", f("IZNOS"), "@n-15.2b", 'R');
    AddColumn("OSNOVICA", f("OSNOVA1"), "@n-15.2b", 'R');
    AddColumn("NADOKNADA", f("PDV1"), "@n-15.2b", 'R');
    AddColumn("JMBG", f("PIB"), "@s15");
    AddNumberColumn(
        "8", [&rows] { return CompensationPercent(rows.field("OSNOVA1")->toDouble(), rows.field("PDV1")->toDouble()); },
        "@n3b");
    AddColumn("OPIS", f("OPIS"), "@s20");
    AddTab({"PDV evidencija", &order, false, dh::ui::LocatorKind::Incremental, &f("DATUM"), "@d5"});
    AddString(dh::ui::Binding::of(TIP.NAZIV), "@s30");
    AddPrompt("PERIOD:");
    AddString(DayBinding(ODDATUMA), "@d5");
    AddString(DayBinding(DODATUMA), "@d5");
    AddTotal(f("IZNOS"), iznos_);
    AddTotal(f("OSNOVA1"), osnova1_);
    AddTotal(f("PDV1"), pdv1_);
    AddString(dh::ui::Binding::of(iznos_, "UKIZNOS"), "@n-17.2");
    AddString(dh::ui::Binding::of(osnova1_, "UKOSN1"), "@n-17.2");
    AddString(dh::ui::Binding::of(pdv1_, "UKPDV1"), "@n-17.2");
    View().setSqlFilter("A.DATUM >= " + std::to_string(ODDATUMA.get()) + " AND A.DATUM <= " +
                        std::to_string(DODATUMA.get()) + (where.empty() ? "" : " AND " + where));
}

void CompensationList::FormatRow(dh::ui::ListRow& row) {
    if (CompensationPercent(rows_.field("OSNOVA1")->toDouble(), rows_.field("PDV1")->toDouble()) != kCompensationRate)
        row.colors = RedRow();
}

void LoadCompensationType() {
    TIP.clear();
    TIP.TIP = 99;
    if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) != 0) {
        TIP.clear();
        TIP.TIP = 99;
    }
}

int PrintCompensations(const std::string& name, dh::db::Table& rows, rep::RowFeed feed, rep::ReportUi& ui) {
    rep::Report r;
    r.name = name;
    r.progressTitle = "Report PDVEVID";
    r.info.title = "PDVEVID Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    auto value = [&rows](const char* n) {
        const dh::db::Field* f = rows.field(n);
        return [f]() -> rep::Value {
            if (f->isText()) return rep::Value(f->text());
            if (f->type() == dh::db::FieldType::Long) return rep::Value(static_cast<long long>(f->toDouble()));
            return rep::Value(f->toDouble());
        };
    };
    // Columns: DATUM, NALOG, RAČUN, PREZIME I IME, JMBG, IZNOS RAČUNA,
    // OSNOVICA, IZNOS.
    const double cx[] = {0, 16, 33, 50, 88, 114, 140, 165, width};
    const char* titles[] = {"DATUM", "NALOG", "RAČUN", "PREZIME I IME", "JMBG", "IZNOS RAČUNA", "OSNOVICA", "IZNOS"};
    const char* fields[] = {"DATUM", "DOKUMENT", "RACUN", "KOMITENT", "PIB", "IZNOS", "OSNOVA1", "PDV1"};
    const char* pictures[] = {"@d6", "@s9", "@s10", "@s20", "@s15", "@n-15.2b", "@n-15.2b", "@n-15.2b"};

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 5, "PIB:", 10, 4));
    h.add(rep::field(10, 5, 60, [] { return rep::Value(PIB.get()); }, "@s20"));
    h.add(rep::text(0, 11, "EVIDENCIJA BR.:", 28, 5)).withFont({"Arial", 9, true});
    h.add(rep::field(28, 11, 8, [] { return rep::Value(static_cast<long long>(TIP.TIP)); }, "@n02"))
        .withFont({"Arial", 9, true});
    h.add(rep::field(37, 11, 80, [] { return rep::Value(TIP.NAZIV.text()); }, "@s30")).withFont({"Arial", 9, true});
    h.add(rep::text(120, 11, "PERIOD:", 15, 5));
    h.add(rep::field(135, 11, 20, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d6"));
    h.add(rep::text(155, 11, " - ", 5, 5));
    h.add(rep::field(160, 11, 20, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6"));
    h.add(rep::text(cx[7], 17, "NADOKNADA", cx[8] - cx[7], 4)).aligned(rep::Align::Center).withFont({"Arial", 8, true});
    h.add(rep::box(0, 21, width, 6));
    for (int i = 0; i < 8; ++i) {
        h.add(rep::text(cx[i] + 1, 22, titles[i], cx[i + 1] - cx[i] - 2, 4))
            .withFont({"Arial", 8, true})
            .aligned(i >= 5 ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], 21, cx[i], 27, 0.2));
    }
    h.height = 28;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    for (int i = 0; i < 8; ++i)
        d.add(rep::field(cx[i] + 1, 0.5, cx[i + 1] - cx[i] - 2, value(fields[i]), pictures[i]))
            .aligned(i >= 5 ? rep::Align::Right : rep::Align::Left);

    // Per record type: a rule and the sums of the amounts.
    const dh::db::Field* tip = rows.field("TIP");
    rep::Group& g = r.addGroup("tip", [tip] { return rep::Value(static_cast<long long>(tip->toDouble())); });
    g.footer.name = "groupFooter";
    g.footer.height = 7;
    g.footer.add(rep::line(cx[5], 0.5, width, 0.5));
    for (int i = 5; i < 8; ++i)
        g.footer.add(rep::field(cx[i] + 1, 1.5, cx[i + 1] - cx[i] - 2, value(fields[i]), "@n-15.2"))
            .aligned(rep::Align::Right)
            .sum(rep::TotalReset::Group);

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);
    return rep::runReport(r, feed, ui);
}

}  // namespace dh::taxbook

// IspisSpiskaFaktura: the printed list of the invoices of the warehouse in
// the FAKTURE buffer dated in the working period (ODDATUMA to DODATUMA),
// without the cancelled ones and those of another invoice type, narrowed
// further by the list's query handed over in QUERYRESULT: one line per
// invoice in warehouse, kind and number order with its dates, buyer,
// dispatch note, VAT record type, bases and VAT at the two rates, discount
// and amount payable, and a closing line with the count and the totals.
// The same report over every warehouse (IspisSpiskaSFaktura) is built here
// too: see PrintInvoiceList.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/process.h"

namespace dh::billbook {

namespace {

namespace rep = dh::report;

// One printed column: heading, left edge, width, value, picture.
struct Column {
    const char* heading;
    double x, w;
    std::function<rep::Value()> value;
    const char* picture;
    bool summed;
};

rep::Value Num(const dh::db::Real& f) { return rep::Value(static_cast<double>(f)); }

}  // namespace

void PrintInvoiceList(bool allWarehouses) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_FAKTURE, ACCESS_NAZIVI, ACCESS_MAGACINI);

    rep::Report r;
    r.name = allWarehouses ? "IspisSpiskaSFaktura" : "IspisSpiskaFaktura";
    r.progressTitle = "Report FAKTURE";
    r.info.title = "SPISAK FAKTURA";
    r.paper = rep::Paper::a4Landscape();
    r.paper.left = r.paper.right = 12;
    r.font = rep::Font("Arial", 7);
    const rep::Font bold("Arial", 7, true);
    const double width = 272;

    std::vector<Column> cols = {
        {"BROJ", 1, 9, [] { return rep::Value(FAK.BROJ.clipped()); }, "@n05", false},
        {"DATUM", 11, 12, [] { return rep::Value(static_cast<long long>(FAK.DATUM)); }, "@d5", false},
        {"VALUTA", 24, 12, [] { return rep::Value(static_cast<long long>(FAK.VALUTA)); }, "@d5", false},
        {"KONTO", 38, 6, [] { return rep::Value(FAK.KONTO.clipped()); }, "@n03", false},
        {"NAZIV KUPCA", 45, 9, [] { return rep::Value(FAK.KUPAC.clipped()); }, "@n05", false},
        {"", 55, 49, [] { return rep::Value(NAZ.NAZIV1.clipped()); }, "@s30", false},
        {"OTPREMNICA", 105, 18, [] { return rep::Value(FAK.BROJ_OTPREM.clipped()); }, "@s10", false},
        {"ID", 124, 5, [] { return rep::Value(static_cast<long long>(FAK.LASTUSER)); }, "@n03", false},
        {"OSNOVICA", 130, 22, [] { return Num(FAK.OSN1); }, "@n-14.2B", true},
        {"IZNOS PDVa", 153, 23, [] { return Num(FAK.PDV1); }, "@n-14.2B", true},
        {"OSNOVICA", 177, 22, [] { return Num(FAK.OSN2); }, "@n-14.2B", true},
        {"IZNOS PDVa", 200, 23, [] { return Num(FAK.PDV2); }, "@n-14.2B", true},
        {"RABAT", 224, 23, [] { return Num(FAK.UKRABAT); }, "@n14.2B", true},
        {"IZNOS RAČUNA", 248, 23, [] { return Num(FAK.ZANAPLATU); }, "@n-14.2", true},
    };
    // Every warehouse: the warehouse column comes first, taken from the
    // buyer's name, and the account column is headed "Kto.".
    const size_t o = allWarehouses ? 1 : 0;
    if (allWarehouses) {
        for (size_t i = 0; i <= 5; ++i) cols[i].x += 7;
        cols[5].w -= 7;
        cols[3].heading = "Kto.";
        cols.insert(cols.begin(), {"MAG.", 1, 6, [] { return rep::Value(FAK.MAGACIN.clipped()); }, "@n03", false});
    }

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 1, 100, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont({"Arial", 9, true});
    h.add(rep::field(0, 5, 100, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    h.add(rep::field(0, 9, 100, [] { return rep::Value(MESTO.get()); }, "@s30"));
    if (!allWarehouses) {
        h.add(rep::text(244, 1, "MAGACIN:"));
        h.add(rep::field(261, 1, 10, [] { return rep::Value(MAG.SIFRA.clipped()); }, "@N03"));
        h.add(rep::field(211, 5, 60, [] { return rep::Value(MAG.NAZIV.clipped()); }, "@s30")).aligned(rep::Align::Right);
    }
    const rep::Font title("Arial", 11, true);
    h.add(rep::text(71, 15, "SPISAK FAKTURA U PERIODU OD")).withFont(title);
    h.add(rep::field(142, 15, 24, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d6."))
        .withFont(title);
    h.add(rep::text(167, 15, "DO")).withFont(title);
    h.add(rep::field(176, 15, 24, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6."))
        .withFont(title);
    // The heading box: group headings, column headings, base and VAT headings.
    const double top = 23, bottom = 38;
    h.add(rep::box(0, top, width, bottom - top));
    h.add(rep::text(130, top + 1, "POSEBNA STOPA 10%", 46)).withFont(bold).aligned(rep::Align::Center);
    h.add(rep::text(177, top + 1, "OPŠTA STOPA 20%", 46)).withFont(bold).aligned(rep::Align::Center);
    h.add(rep::line(130, top + 5, 223, top + 5));
    for (size_t n = 0; n < cols.size(); ++n) {
        const Column& c = cols[n];
        // i: the column's place in the list of one warehouse (the warehouse
        // column, when there is one, is -1).
        const long i = static_cast<long>(n) - static_cast<long>(o);
        const bool vatPair = i >= 8 && i <= 11;
        // The buyer's heading spans its code and name; the narrow account
        // column takes a smaller heading.
        const double w = i == 4 ? cols[5 + o].x + cols[5 + o].w - c.x : c.w;
        const rep::Font font = i == 3 && !allWarehouses ? rep::Font("Arial", 5.5, true) : bold;
        h.add(rep::text(c.x, vatPair ? top + 8 : top + 6, c.heading, w)).withFont(font).aligned(rep::Align::Center);
        if (n > 0 && i != 5) h.add(rep::line(c.x - 0.5, (i == 9 || i == 11) ? top + 5 : top, c.x - 0.5, bottom));
    }
    h.height = bottom;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    for (size_t n = 0; n < cols.size(); ++n) {
        const Column& c = cols[n];
        const long i = static_cast<long>(n) - static_cast<long>(o);
        d.add(rep::field(c.x, 0.5, c.w, c.value, c.picture)).aligned(n >= 8 + o ? rep::Align::Right : rep::Align::Left);
        if (n > 0 && i != 5) d.add(rep::line(c.x - 0.5, 0, c.x - 0.5, 4.5));
    }
    d.add(rep::line(0, 0, 0, 4.5));
    d.add(rep::line(width, 0, width, 4.5));
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 6;
    t.add(rep::line(0, 0.5, width, 0.5));
    t.add(rep::text(1, 1.5, "Ukupno faktura:")).withFont(bold);
    t.add(rep::field(26, 1.5, 12, [] { return rep::Value(1LL); }, "@n7")).count().withFont(bold);
    for (const Column& c : cols)
        if (c.summed) t.add(rep::field(c.x, 1.5, c.w, c.value, c.picture)).sum().aligned(rep::Align::Right).withFont(bold);

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::field(0, 1, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(240, 1, 31, "@pStrana <<#p")).aligned(rep::Align::Right);

    dh::db::View view(FAK);
    view.join(NAZ, {{&NAZ.ANALITIKA, &FAK.KUPAC}});
    if (!allWarehouses) view.addRange(FAK.MAGACIN, dh::db::SqlValue(FAK.MAGACIN.clipped()));
    view.setFilter("fak:datum>=oddatuma and fak:datum<=dodatuma and fak:finvoicetype=0 and FAK:CopyIndicator<>1");
    rep::ViewFeed rows(view, true);
    rows.order(FAK.PO_BROJU);
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
}

void IspisSpiskaFaktura() { PrintInvoiceList(false); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IspisSpiskaFaktura);

// What the shelf-label prints share: their label formats, the row sources
// they walk and the bar-code texts of a label.
#include "modules/goods/shelf_labels.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/labels.h"
#include "datalib/tables/goods/warehouse_rights.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/view_feed.h"
#include "platform/rt/text.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "datalib/runtime/lookup.h"

namespace dh::goodsrow {

namespace rep = dh::report;

void SetLabelFormat(rep::Report& r, LabelFormat f) {
    rep::LabelSheet& s = r.labels;
    switch (f) {
    case LabelFormat::L51x29:  // 4 x 10 on A4
        r.paper = rep::Paper::a4Portrait().area(0, 0, 207, 297);
        s = {.width = 51, .height = 29, .across = 4, .down = 10};
        break;
    case LabelFormat::L38x21:  // 5 x 13 on A4
        r.paper = rep::Paper::a4Portrait().area(10, 10, 190, 277);
        s = {.width = 38, .height = 21, .across = 5, .down = 13};
        break;
    case LabelFormat::L65x60:  // 4 x 3 on A4 landscape
        r.paper = rep::Paper::a4Landscape().area(6, 6, 275, 190);
        s = {.width = 65, .height = 60, .across = 4, .down = 3};
        break;
    case LabelFormat::L70x55Marked:  // one a page of a label printer
        r.paper = rep::Paper::customInch1000(2760, 2160).area(2, 2, 67, 52);
        s = {.width = 67, .height = 52, .across = 1, .down = 1};
        break;
    case LabelFormat::L70x55Copies:
        r.paper = rep::Paper::customInch1000(2760, 2160).area(1, 1, 68, 53);
        s = {.width = 67, .height = 52, .across = 1, .down = 1};
        break;
    case LabelFormat::L75x50:
        r.paper = rep::Paper::customMm(75, 50).area(6, 4, 60, 40);
        s = {.width = 60, .height = 40, .across = 1, .down = 1};
        break;
    }
    r.detail.height = s.height;
    r.font = rep::Font("MS Sans Serif", 8);
    r.askTarget = false;  // straight to the print preview, which offers the PDF file
}

std::string Code39Text(std::string_view barcode) { return "!" + rt::clip(barcode) + "!"; }

std::string Ean13LabelText(std::string_view barcode) {
    const std::string s = EAN13(rt::clip(barcode));
    return s.empty() ? std::string() : s.substr(0, 16);
}

namespace {

// Walks `view` as the report's rows, each row then checked by onRow.
int runOver(rep::Report& r, db::View& view, bool takeQuery, rep::ReportUi& ui, const std::function<bool()>& onRow) {
    rep::ViewFeed rows(view, takeQuery);
    rep::RowFeed feed = rows.feed(&r);
    if (onRow) feed.onRow = [&onRow](rep::Layout&) { return onRow(); };
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace

int RunLabels(rep::Report& r, LabelRows rows, rep::ReportUi& ui, const std::function<bool()>& onRow) {
    switch (rows) {
    case LabelRows::Copies: {
        // The article in the buffer, once per counter row 1 .. BROJDEKLARACIJA.
        db::OpenTables open(ACCESS_BROJ);
        if (open.MakeUsable() != db::LevelOk) return rep::kCancelled;
        db::View view(BRO1);
        view.setOrder(BRO1.PO_BR);
        view.addRange(BRO1.BR, int64_t{1}, int64_t{BROJDEKLARACIJA.get()});
        return runOver(r, view, false, ui, onRow);
    }
    case LabelRows::Numbers: {
        db::OpenTables open(RELATE_Brojevi);
        if (open.MakeUsable() != db::LevelOk) return rep::kCancelled;
        db::View view(BRO);
        view.setOrder(BRO.PO_BROJU);
        return runOver(r, view, true, ui, onRow);
    }
    default: {
        // The articles of the warehouse in the article buffer, by code, with
        // their categories; the buffer is the caller's again afterwards.
        db::OpenTables open(RELATE_ARTIKLI, RELATE_KATARTIK);
        if (open.MakeUsable() != db::LevelOk) return rep::kCancelled;
        const auto article = ART.save();
        const auto category = KART.save();
        db::View view(ART);
        view.join(KART, {{&KART.SHKAT, &ART.SHKAT}});
        view.addRange(ART.SIFRAMAG, db::SqlValue(ART.SIFRAMAG.clipped()));
        view.setOrder(ART.PO_KONTU);
        if (rows == LabelRows::Marked) view.setSqlFilter("A.STATUS=1");
        if (rows == LabelRows::AnyMark) view.setSqlFilter("A.STATUS<>0");
        const int rc = runOver(r, view, true, ui, onRow);
        ART.restore(article);
        KART.restore(category);
        return rc;
    }
    }
}

namespace {

// One member of the family: its report name, format, rows and layout.
struct Member {
    const char* name;
    LabelFormat format;
    LabelRows rows;
    enum Kind { Price, Code39, Discount, CodeName, Declaration, WarehouseBar, WarehousePlain, Number } kind;
    bool copies;
};

constexpr Member kMembers[] = {
    {"IspisEtiketaROBC", LabelFormat::L51x29, LabelRows::Marked, Member::Price, false},
    {"IspisEtiketaROBB", LabelFormat::L51x29, LabelRows::Marked, Member::Code39, false},
    {"IspisEtiketaROBP", LabelFormat::L65x60, LabelRows::AnyMark, Member::Discount, false},
    {"IspisEtiketaROBS", LabelFormat::L38x21, LabelRows::Marked, Member::CodeName, false},
    {"IspisEtiketaROB70x55", LabelFormat::L70x55Marked, LabelRows::Marked, Member::Declaration, false},
    {"IspisEtiketaROBC1", LabelFormat::L51x29, LabelRows::Copies, Member::Price, true},
    {"IspisEtiketaROBB1", LabelFormat::L51x29, LabelRows::Copies, Member::Code39, true},
    {"IspisEtiketaROBP1", LabelFormat::L65x60, LabelRows::Copies, Member::Discount, true},
    {"IspisEtiketaROBS1", LabelFormat::L38x21, LabelRows::Copies, Member::CodeName, true},
    {"IspisEtiketeROB70x55", LabelFormat::L70x55Copies, LabelRows::Copies, Member::Declaration, true},
    {"IspisEtiketaCenaBR", LabelFormat::L51x29, LabelRows::Warehouse, Member::WarehouseBar, false},
    {"IspisEtiketaCenaR", LabelFormat::L51x29, LabelRows::Warehouse, Member::WarehousePlain, false},
    {"IspisEteketaL75x50", LabelFormat::L75x50, LabelRows::Numbers, Member::Number, false},
};

// The attribute row of the article in the buffer; an article without one
// shows no attribute.
void readAttributes() {
    AAR.ARTIKAL = ART.ARTIKAL.clipped();
    if (ACCESS_AARTIKLI->TryFetch(AAR.PO_ARTIKLU) != db::LevelOk) AAR.clear();
}

// The stock of the article in the buffer in the stock work table, -1 when it
// has no row there (or the library has no stock table).
double stockOf() {
    const dh::datalib::TableRef t = dh::datalib::tableByLabel("ASTANJA");
    if (!t || t.file().TryOpen() != db::LevelOk) return -1;
    db::Table& rec = t.record();
    const auto saved = rec.save();
    t.field("AST:SIFRAMAG").setText(ART.SIFRAMAG.clipped());
    t.field("AST:ARTIKAL").setText(ART.ARTIKAL.clipped());
    double stock = -1;
    if (t.file().TryFetch(t.key("AST:PO_ARTIKLU")) == db::LevelOk) stock = t.field("AST:STANJER").toDouble();
    rec.restore(saved);
    return stock;
}

}  // namespace

int PrintShelfLabels(const char* name, rep::ReportUi& ui) {
    const Member* m = nullptr;
    for (const Member& x : kMembers)
        if (std::string_view(x.name) == name) m = &x;
    if (!m) return rep::kCancelled;
    db::OpenTables open(RELATE_PTARIFE, RELATE_AARTIKLI, RELATE_MAGACINI);
    if (open.MakeUsable() != db::LevelOk) return rep::kCancelled;
    rep::Report r;
    r.name = m->name;
    r.progressTitle = m->rows == LabelRows::Numbers ? "Report Brojevi" : "Report ARTIKLI";
    r.info.title = r.name;
    SetLabelFormat(r, m->format);
    LabelVars v;
    std::function<bool()> step;
    switch (m->kind) {
    case Member::Price:
        LayoutPriceWithVat(r, v, m->copies);
        step = [&v] { ComputeVatLine(v); return true; };
        break;
    case Member::Code39:
        LayoutCode39Price(r, v);
        step = [&v] { v.BCODE = Code39Text(ART.BARCODE.text()); return true; };
        break;
    case Member::Discount:
        LayoutDiscount(r, v, m->copies);
        step = [&v] { ComputeDiscount(v); return true; };
        break;
    case Member::CodeName: LayoutCodeAndName(r, m->copies); break;
    case Member::Declaration: {
        const auto warehouse = MAG.save();
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != db::LevelOk) MAG.LOGO.setText("");
        LayoutDeclaration(r, v, m->copies);
        MAG.restore(warehouse);
        if (m->copies) readAttributes();
        step = [&v, copies = m->copies] {
            if (!copies) readAttributes();
            v.BCODE = Ean13LabelText(ART.BARCODE.text());
            return true;
        };
        break;
    }
    case Member::WarehouseBar:
    case Member::WarehousePlain: {
        // The output is asked first; the chosen price and its note per row,
        // and with ZBIRNA set only the articles in stock.
        r.askTarget = true;
        LayoutWarehousePrice(r, v, m->kind == Member::WarehouseBar);
        step = [&v] {
            const double stock = stockOf();
            if (ZBIRNA.get() != 0 && !(stock > 0)) return false;
            if (BROJKOPIJA.get() != 0) {
                v.CENAET = static_cast<double>(ART.CENAMALO);
                v.NAPOMCENA = "Cena sa PDVom";
            } else {
                v.CENAET = static_cast<double>(ART.CENAVELIKO);
                v.NAPOMCENA.clear();
            }
            v.BCODE = Code39Text(ART.BARCODE.text());
            return true;
        };
        break;
    }
    case Member::Number:
        r.font = rep::Font("Microsoft Sans Serif", 8);
        r.detail.add(rep::field(0, 0, 66, [] { return rep::Value(static_cast<long long>(BRO.BROJ)); }, "@n05"));
        break;
    }
    if (m->copies) {
        // Every copy is the article in the buffer: its values are computed once.
        if (step) step();
        return RunLabels(r, m->rows, ui);
    }
    return RunLabels(r, m->rows, ui, step);
}

dh::ui::Binding NumberBinding(dh::rt::Global& g) {
    return dh::ui::Binding{[&g] { return g.text(); }, [&g](std::string_view v) { g.setText(v); }, true, g.name()};
}

int PrintShelfLabels(const char* name) {
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    return PrintShelfLabels(name, ui);
}

}  // namespace dh::goodsrow

// The layouts of the shelf labels and what a label computes per row. All
// positions are millimetres within the label.
#include <cmath>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/goods/warehouse_rights.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/shelf_labels.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"

namespace dh::goodsrow {

namespace rep = dh::report;

namespace {

// The Code 39 symbol of the 51 x 29 labels: the bar-code font's field is 50
// wide from the label's edge; the bars keep a quiet zone inside the frame.
constexpr double kBarX = 4, kBarW = 43;

rep::Value text(const dh::db::Field& f) { return rep::Value(f.text()); }

rep::Font tnr(double size) { return rep::Font("Times New Roman", size); }
rep::Font arial(double size, bool bold = false, bool italic = false) { return rep::Font("Arial", size, bold, italic); }
rep::Font greyItalic(const char* face, double size) {
    rep::Font f(face, size, false, true);
    f.withColor(rep::kGrey);
    return f;
}

// The article's code and name as most labels print them.
void addName(rep::Band& d, double x, double y, double w, double h, rep::Font f) {
    d.add(rep::field(x, y, w, [] { return text(ART.NAZIV); }, "@s30")).withFont(std::move(f)).aligned(rep::Align::Center).h = h;
}
void addCode(rep::Band& d, double x, double y, double w, rep::Font f, rep::Align a = rep::Align::Left) {
    d.add(rep::field(x, y, w, [] { return text(ART.ARTIKAL); }, "@s7")).withFont(std::move(f)).aligned(a);
}

}  // namespace

void LayoutCode39Price(rep::Report& r, LabelVars& v) {
    rep::Band& d = r.detail;
    d.add(rep::box(1, 1, 49, 27));
    d.add(rep::barcode(kBarX, 6, kBarW, 7, rep::Symbology::Code39, [&v] { return rep::Value(v.BCODE); })).showText = false;
    addName(d, 3, 16, 45, 4, tnr(7));
    addCode(d, 6, 22, 14, tnr(7));
    d.add(rep::field(19, 21, 29, [] { return rep::Value(static_cast<double>(ART.CENAVELIKO)); }, "@n12`2"))
        .withFont(arial(12, true))
        .aligned(rep::Align::Right);
}

void LayoutPriceWithVat(rep::Report& r, LabelVars& v, bool copies) {
    rep::Band& d = r.detail;
    if (copies) d.add(rep::box(3, 2, 46, 23)); else d.add(rep::box(4, 4, 45, 22));
    addCode(d, 17, copies ? 4 : 5, 20, tnr(12));
    addName(d, copies ? 3 : 4, 11, copies ? 44 : 43, 4, tnr(7));
    d.add(rep::field(10, 15, 36, [] { return rep::Value(static_cast<double>(ART.CENAVELIKO)); }, "@n12`2"))
        .withFont(arial(16, true))
        .aligned(rep::Align::Right);
    const double y = copies ? 21 : 22;
    d.add(rep::field(15, y, 17, [&v] { return rep::Value(v.VRSTACENE); }, "@s15"))
        .withFont(greyItalic("Times New Roman", 6))
        .aligned(rep::Align::Right);
    d.add(rep::field(32, y, 15, [&v] { return rep::Value(v.CENA); }, "@n12`2b"))
        .withFont(greyItalic("Times New Roman", 6))
        .aligned(rep::Align::Right);
}

void LayoutCodeAndName(rep::Report& r, bool copies) {
    rep::Band& d = r.detail;
    d.add(rep::field(6, 5, 26, [] { return text(ART.ARTIKAL); }, "@s7")).withFont(tnr(18)).aligned(rep::Align::Center).h = 8;
    addName(d, copies ? 2 : 1, 13, copies ? 35 : 36, 4, tnr(6));
}

void LayoutDiscount(rep::Report& r, LabelVars& v, bool copies) {
    rep::Band& d = r.detail;
    d.add(rep::box(1, 1, 63, 57));
    d.add(rep::field(22, 4, 21, [] { return text(ART.ARTIKAL); }, "@s7")).withFont(arial(11, true)).aligned(rep::Align::Center).h = 6;
    addName(d, 3, 9, 60, 5, arial(10, true));
    d.add(rep::field(0, 14, 60, [] { return rep::Value(static_cast<double>(ART.CENAVELIKO)); }, "@n12`2"))
        .withFont(arial(26))
        .aligned(rep::Align::Right)
        .h = 12;
    d.add(rep::text(copies ? 23 : 21, 27, "popust -")).withFont(arial(12, false, true));
    d.add(rep::field(copies ? 39 : 40, 27, 13, [] { return rep::Value(POPUST.get()); }, "@n5.2"))
        .withFont(arial(12))
        .aligned(copies ? rep::Align::Right : rep::Align::Left);
    d.add(rep::text(copies ? 54 : 52, 27, "%")).withFont(arial(12, false, true));
    d.add(rep::field(0, 32, 60, [&v] { return rep::Value(v.CENAPOPUST); }, "@n12`2"))
        .withFont(arial(28, true))
        .aligned(rep::Align::Right)
        .h = 13;
    d.add(rep::field(4, 46, 58, [] { return text(KART.KAT1); }, "@s30")).withFont(arial(8));
    d.add(rep::field(4, 50, 58, [] { return text(KART.KAT2); }, "@s30")).withFont(arial(8));
    d.add(rep::field(4, 54, 58, [] { return text(KART.KAT3); }, "@s30")).withFont(arial(8));
}

// The digits under the EAN-13 bars (the bar-code font drew them in its own
// small type whatever its size).
const rep::Font kEanDigits("Arial", 8);

// The warehouse's logo is read once when the report opens; the attribute
// and the picture are each label's own.
void LayoutDeclaration(rep::Report& r, LabelVars& v, bool copies) {
    rep::Band& d = r.detail;
    auto logo = std::make_shared<std::string>(MAG.LOGO.text());
    auto company = [&d](double x, double y, double w, dh::rt::FixedTextGlobal& g) {
        d.add(rep::field(x, y, w, [&g] { return rep::Value(g.get()); }, "@s50")).withFont(tnr(7)).aligned(rep::Align::Center).h = 4;
    };
    auto attribute = [] { return rep::Value(static_cast<long long>(std::llround(static_cast<double>(AAR.A1B)))); };
    auto picture = [] { return ART.PICFILE.clipped(); };
    auto code = [&v] { return rep::Value(v.BCODE); };
    if (!copies) {
        d.add(rep::imageFromBytes(3, 3, 28, 18, [logo] { return *logo; }));
        company(2, 23, 29, NAZIVFIRME);
        company(2, 26, 29, ADRESA);
        company(2, 30, 29, MESTO);
        d.add(rep::barcode(3, 36, 28, 12, rep::Symbology::Ean13, code)).withFont(kEanDigits);
        d.add(rep::line(34, 2, 34, 47));
        addName(d, 36, 3, 29, 4, tnr(7));
        addCode(d, 47, 8, 16, tnr(7));
        d.add(rep::field(51, 15, 11, attribute, "@n2")).withFont(tnr(30)).aligned(rep::Align::Right).h = 12;
        d.add(rep::imageFromFile(39, 30, 23, 18, picture));
    } else {
        d.add(rep::imageFromBytes(5, 5, 24, 0, [logo] { return *logo; }));
        addName(d, 31, 1, 35, 4, tnr(7));
        addCode(d, 43, 5, 16, tnr(7));
        d.add(rep::field(52, 9, 11, attribute, "@n2")).withFont(tnr(30)).h = 10;
        d.add(rep::imageFromFile(40, 21, 23, 17, picture));
        company(1, 28, 35, NAZIVFIRME);
        company(1, 31, 35, ADRESA);
        company(1, 34, 35, MESTO);
        d.add(rep::barcode(38, 39, 26, 12, rep::Symbology::Ean13, code)).withFont(kEanDigits);
    }
}

void LayoutWarehousePrice(rep::Report& r, LabelVars& v, bool barcode) {
    rep::Band& d = r.detail;
    auto price = [&v] { return rep::Value(v.CENAET); };
    auto note = [&v] { return rep::Value(v.NAPOMCENA); };
    if (barcode) {
        d.add(rep::line(1, 1, 5, 1));
        d.add(rep::line(50, 1, 50, 4));
        d.add(rep::barcode(kBarX, 6, kBarW, 7, rep::Symbology::Code39, [&v] { return rep::Value(v.BCODE); })).showText = false;
        addName(d, 3, 16, 45, 4, tnr(7));
        addCode(d, 6, 22, 14, tnr(7));
        d.add(rep::field(19, 21, 29, price, "@n12.2")).withFont(arial(12, true)).aligned(rep::Align::Right);
        d.add(rep::field(25, 26, 20, note, "@s15")).withFont(greyItalic("Arial", 7)).aligned(rep::Align::Right);
    } else {
        d.add(rep::line(1, 1, 6, 1));
        d.add(rep::line(50, 1, 50, 5));
        addCode(d, 17, 3, 20, tnr(12));
        addName(d, 1, 10, 50, 4, tnr(8));
        d.add(rep::field(12, 18, 36, price, "@n12.2")).withFont(arial(16, true)).aligned(rep::Align::Right);
        d.add(rep::field(27, 25, 20, note, "@s15")).withFont(greyItalic("Arial", 7)).aligned(rep::Align::Right);
    }
}

// With ZBIRNA set, the wholesale price with the VAT of the label's own
// tariff, not rounded; nothing when the tariff is unknown or ZBIRNA is off.
void ComputeVatLine(LabelVars& v) {
    v.VRSTACENE.clear();
    v.CENA = 0;
    if (ZBIRNA.get() == 0) return;
    const auto saved = PTA.save();
    PTA.TARIFA = ART.TARIFA.clipped();
    if (ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI) == dh::db::LevelOk) {
        v.CENA = static_cast<double>(ART.CENAVELIKO) * (1 + static_cast<double>(PTA.STOPA) / 100);
        v.VRSTACENE = "Cena sa PDVom";
    }
    PTA.restore(saved);
}

void ComputeDiscount(LabelVars& v) {
    v.CENAPOPUST = dh::rt::round(static_cast<double>(ART.CENAVELIKO) * (1 - POPUST.get() / 100), 0.01);
}

}  // namespace dh::goodsrow

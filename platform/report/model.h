// The report model: paper, fonts, bands and the controls in them. A report
// procedure builds one Report, binds its fields to callbacks that read the
// procedure's variables and record buffers, and hands it to the layout
// (layout.h), which reads the callbacks row by row and places the bands on
// pages. Everything here is Qt-free; gui/ renders the laid-out pages.
//
// Units: every position and size is in millimetres, bands and controls are
// placed relative to their own top-left corner. Font sizes are in points.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/rt/decimal.h"

namespace dh::report {

// Millimetres from thousandths of an inch (the unit some layouts use).
constexpr double fromInch1000(double v) { return v * 0.0254; }

// A value read for a field: nothing, a whole number (also day numbers and
// clock values for date and time pictures), a double, an exact decimal or text.
using Value = std::variant<std::monostate, long long, double, rt::Decimal, std::string>;

// Colours are 0xRRGGBB.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;

// A font as the layouts name it. Windows font names are mapped to installed
// metric-compatible faces (fonts.h).
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    uint32_t color = kBlack;

    Font() = default;
    Font(std::string n, double s, bool b = false, bool i = false) : name(std::move(n)), size(s), bold(b), italic(i) {}
    Font& withColor(uint32_t c) { color = c; return *this; }
    Font& withUnderline() { underline = true; return *this; }
};

enum class Align { Left, Center, Right };

// Paper size and the print area inside it (margins).
struct Paper {
    double width = 210;   // mm
    double height = 297;  // mm
    double left = 10, top = 10, right = 10, bottom = 10;

    static Paper a4Portrait() { return {}; }
    static Paper a4Landscape() { Paper p; p.width = 297; p.height = 210; return p; }
    // A custom sheet in millimetres, or in thousandths of an inch.
    static Paper customMm(double w, double h) { Paper p; p.width = w; p.height = h; p.left = p.top = p.right = p.bottom = 0; return p; }
    static Paper customInch1000(double w, double h) { return customMm(fromInch1000(w), fromInch1000(h)); }
    // Sets the print area as x, y, width, height from the paper's top-left corner.
    Paper& area(double x, double y, double w, double h) {
        left = x; top = y; right = width - x - w; bottom = height - y - h;
        return *this;
    }
    bool landscape() const { return width > height; }
    double areaWidth() const { return width - left - right; }
    double areaHeight() const { return height - top - bottom; }
};

// A sheet of labels: the detail band is one label, placed across the print
// area first (left to right) and then down; when a row of labels does not fit
// under the last one (or `down` rows are on the page) a new page starts.
// across/down 0 mean "as many as fit".
struct LabelSheet {
    double width = 0, height = 0;  // one label; 0 width = no label sheet
    int across = 0, down = 0;
    double hGap = 0, vGap = 0;     // spacing between labels
    bool enabled() const { return width > 0 && height > 0; }
};

// Information written into a PDF file. An empty subject takes the report's
// (procedure's) name.
struct DocumentInfo {
    std::string title, subject, keywords, author, creator;
};

enum class ControlKind { Text, Field, Line, Box, Image, Barcode, RichText };
enum class Symbology { Code39, Ean13 };
// What a total field counts; it is summed over every printed detail.
enum class TotalKind { None, Sum, Count };
// When a total starts again from zero: never (a report total, which printed in
// a page footer or header is also the carried-forward total), at each new page,
// or after the footer of its group.
enum class TotalReset { Report, Page, Group };

// One control of a band. Build with the factory functions below.
struct Control {
    ControlKind kind = ControlKind::Text;
    std::string name;   // used to find the control at run time (show, hide)
    double x = 0, y = 0, w = 0, h = 0;  // box in the band; Line: from (x,y) to (x+w,y+h)
    std::optional<Font> font;           // unset: the report's font
    Align align = Align::Left;
    bool hidden = false;

    std::string text;                   // Text: the constant text
    std::function<Value()> value;       // Field, Barcode, RichText: read when the band prints
    std::string picture;                // Field: display picture ("n-17.2", "d6.", "pStrana <<#p")
    bool wrap = false;                  // Field, Text: break into lines within w; the band grows
    bool pageNumber = false;            // Field: shows the page number
    TotalKind total = TotalKind::None;  // Field: a total of `value` over the details
    TotalReset reset = TotalReset::Report;

    double penWidth = 0.2;              // Line, Box: mm
    uint32_t penColor = kBlack;
    std::optional<uint32_t> fill;       // Box: fill colour

    std::function<std::string()> imageFile;   // Image: path of a picture file
    std::function<std::string()> imageBytes;  // Image: bytes of a picture (large-object field)

    Symbology symbology = Symbology::Code39;  // Barcode
    bool showText = true;                     // Barcode: human-readable text under the bars

    Control& named(std::string n) { name = std::move(n); return *this; }
    Control& withFont(Font f) { font = std::move(f); return *this; }
    Control& aligned(Align a) { align = a; return *this; }
    Control& hide(bool h = true) { hidden = h; return *this; }
    Control& wrapped() { wrap = true; return *this; }
    Control& sum(TotalReset r = TotalReset::Report) { total = TotalKind::Sum; reset = r; return *this; }
    Control& count(TotalReset r = TotalReset::Report) { total = TotalKind::Count; reset = r; return *this; }
};

Control text(double x, double y, std::string t, double w = 0, double h = 0);
Control field(double x, double y, double w, std::function<Value()> value, std::string picture = {});
// Shows the page number through a picture such as "pStrana <<#p".
Control pageNumber(double x, double y, double w, std::string picture);
// A rule from the point (x1, y1) to the point (x2, y2), both in the band; a
// horizontal rule repeats its y, a vertical one its x.
Control line(double x1, double y1, double x2, double y2, double penWidth = 0.2);
// Rich text that `markup` gives (RTF as the rich-text control stores it, or
// plain text), laid out in `w` mm: paragraphs with their alignment (left,
// centre, right, both edges), indents, tab stops, bullets and numbering;
// runs in their font, size, bold, italic, underline, colour and highlight;
// lines broken at blanks (a word wider than the line between characters).
// The band grows to hold it.
Control richText(double x, double y, double w, std::function<Value()> markup);
Control box(double x, double y, double w, double h, double penWidth = 0.2);
Control imageFromFile(double x, double y, double w, double h, std::function<std::string()> path);
Control imageFromBytes(double x, double y, double w, double h, std::function<std::string()> bytes);
// A bar code drawn as bars; `value` gives the code. Code 39 takes the code
// without its start/stop characters (a leading and trailing "!" as a bar-code
// font wants them are dropped); EAN-13 takes 13 digits (12 digits get their
// check digit added), or the 16 characters that an EAN-13 bar-code font
// draws ("(!9AB23E-bcdefh!", trailing blanks dropped), which give the same
// bars as their 13 digits.
Control barcode(double x, double y, double w, double h, Symbology s, std::function<Value()> value);

// A band: a strip of the page `height` mm high (or the label for a label
// sheet's detail) holding controls. Hidden bands are not printed.
struct Band {
    std::string name;
    double height = 0;
    std::vector<Control> controls;
    bool hidden = false;
    bool pageAfter = false;  // start a new page after this band

    Band() = default;
    Band(std::string n, double h) : name(std::move(n)), height(h) {}
    Control& add(Control c) { controls.push_back(std::move(c)); return controls.back(); }
    Control* find(std::string_view controlName);
};

// A break level: when `breakOn` gives a different value from the previous
// row, the footer of the ended group prints (showing the values of that
// group's last row and the group's totals), then the header of the new one.
struct Group {
    std::string name;
    std::function<Value()> breakOn;
    Band header, footer;
};

struct Report {
    std::string name;            // the procedure's name
    std::string progressTitle;   // "Report GKPROMET"
    DocumentInfo info;
    Paper paper;
    Font font;                   // the report font, for controls without their own
    LabelSheet labels;
    int firstPageNumber = 1;
    int copies = 1;              // printer copy count; 0 counts as 1
    bool askTarget = true;       // false: straight to the print preview
    // The orders the report offers ("PO ŠIFRI", "PO NAZIVU" ...). With more
    // than one, the run first asks which in the order window ("Select the
    // Order"); `order` then holds the chosen one's index (0: the first).
    std::vector<std::string> orders;
    int order = 0;

    Band form;                   // printed first on every page at the print area's corner
    Band pageHeader, pageFooter;
    std::vector<Group> groups;   // outermost first
    Band detail;
    Band total;                  // once, after the last row

    Group& addGroup(std::string name, std::function<Value()> breakOn);
    // Finds a control by name in any band; nullptr when absent.
    Control* find(std::string_view controlName);
    // Shows or hides a named control; throws std::out_of_range when absent.
    void show(std::string_view controlName, bool visible = true);
    void hide(std::string_view controlName) { show(controlName, false); }
};

// Text of a value through a picture; an empty picture gives plain text.
std::string formatValue(const Value& v, std::string_view picture);

}  // namespace dh::report

// The laid-out report: pages of positioned items, ready to be drawn by a
// renderer (gui/report_render) and readable as text for tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/report/model.h"

namespace dh::report {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

enum class ItemKind { Text, Line, Box, Image, Bars };

// One thing drawn on a page. Positions are mm from the paper's top-left.
struct Item {
    ItemKind kind = ItemKind::Text;
    double x = 0, y = 0, w = 0, h = 0;  // Text: the control's box for this line; Line: (x,y) to (x+w,y+h)
    // Text: one line of text, its font and alignment in the box; textX is the
    // left edge of the text as measured by the layout.
    std::string text;
    Font font;
    Align align = Align::Left;
    double textX = 0;
    // Line, Box.
    double penWidth = 0;
    uint32_t penColor = kBlack;
    bool filled = false;
    uint32_t fillColor = kWhite;
    // Image: the picture's bytes (shared between items showing the same file).
    std::shared_ptr<const std::string> image;
    // Bars: the bar code's symbology name, its data and the bars.
    std::string code;
    std::vector<Rect> bars;
};

struct Page {
    int number = 0;       // page number as printed (first page number + index)
    double width = 0, height = 0;
    std::vector<Item> items;
};

struct Document {
    std::string name;     // the report's (procedure's) name
    DocumentInfo info;
    int copies = 1;
    std::vector<Page> pages;
};

// Text form of a page, one line per item in drawing order:
//   T x y text            (x is where the text starts)
//   L x1 y1 x2 y2         line
//   B x y w h             box
//   I x y w h             image (when it has a picture)
//   C x y w h CODE39 data bar code
// with positions in mm and one decimal. textOnly keeps the T lines only.
std::string dumpPage(const Page& page, bool textOnly = false);

// Width and height in pixels of a PNG, JPEG, GIF or BMP picture; {0,0} when
// the bytes are none of them.
std::pair<int, int> imagePixelSize(const std::string& bytes);

}  // namespace dh::report

// Rich text on the page: lines wrap within the box, keep the paragraph's
// alignment, indents, tab stops and list markers, runs keep their fonts on
// one baseline, highlights get a box behind the text, and the band grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/report/fonts.h"
#include "platform/report/layout.h"
#include "platform/report/rich_text_layout.h"
#include "platform/rt/rich_text.h"

namespace dh::report {
namespace {

using rt::RichAlign;
using rt::RichFormat;
using rt::RichList;
using rt::RichParagraph;
using rt::RichRun;
using rt::RichText;

constexpr double kEps = 1e-6;

RichFormat fmt(int halfPoints = 20) {
    RichFormat f;
    f.halfPoints = halfPoints;
    return f;
}

RichParagraph para(std::string text, RichAlign align = RichAlign::Left, RichList list = RichList::None) {
    RichParagraph p;
    p.runs.push_back({std::move(text), fmt()});
    p.align = align;
    p.list = list;
    return p;
}

std::vector<const Item*> texts(const RichLayout& l) {
    std::vector<const Item*> out;
    for (const Item& it : l.items)
        if (it.kind == ItemKind::Text) out.push_back(&it);
    return out;
}

// The text of each line (items joined by top position, left to right).
std::vector<std::string> lines(const RichLayout& l) {
    std::vector<const Item*> t = texts(l);
    std::vector<std::pair<double, std::string>> out;
    for (const Item* it : t) {
        const double top = it->y;
        auto at = std::find_if(out.begin(), out.end(), [&](const auto& p) { return std::abs(p.first - top) < 1.0; });
        if (at == out.end()) out.emplace_back(top, it->text);
        else at->second += (at->second.empty() ? "" : "|") + it->text;
    }
    std::vector<std::string> s;
    for (auto& [y, text] : out) s.push_back(text);
    return s;
}

TEST(RichTextLayout, LinesWrapAtBlanksWithinTheBox) {
    const std::string text = "Roba se isporučuje u roku od osam dana od dana prijema porudžbine, franko magacin kupca.";
    const RichLayout l = layRichText(RichText{{para(text)}}, 10, 5, 40);
    const auto ls = lines(l);
    ASSERT_GT(ls.size(), 2u);
    std::string joined;
    for (const std::string& line : ls) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text) << "every word once, in order, none cut";
    for (const Item* it : texts(l)) {
        EXPECT_GE(it->x, 10 - kEps);
        EXPECT_LE(it->x + textWidth(it->text, it->font), 50 + kEps) << it->text;
        EXPECT_GE(it->y, 5 - kEps);
    }
    EXPECT_NEAR(l.height, lineHeight(fontOf(fmt())) * static_cast<double>(ls.size()), kEps);
    // A word wider than the box is cut between characters.
    const RichLayout cut = layRichText(RichText{{para(std::string(60, 'W'))}}, 0, 0, 20);
    std::string all;
    for (const Item* it : texts(cut)) {
        EXPECT_LE(textWidth(it->text, it->font), 20 + kEps);
        all += it->text;
    }
    EXPECT_EQ(all, std::string(60, 'W'));
}

TEST(RichTextLayout, AlignmentPlacesEachLine) {
    const Font f = fontOf(fmt());
    const double w = textWidth("kratko", f);
    struct {
        RichAlign align;
        double x;
    } cases[] = {{RichAlign::Left, 0}, {RichAlign::Center, (80 - w) / 2}, {RichAlign::Right, 80 - w}, {RichAlign::Justify, 0}};
    for (const auto& c : cases) {
        const RichLayout l = layRichText(RichText{{para("kratko", c.align)}}, 0, 0, 80);
        ASSERT_EQ(texts(l).size(), 1u);
        EXPECT_NEAR(texts(l)[0]->x, c.x, 1e-3) << static_cast<int>(c.align);
    }
    // Both edges: every line but the last ends at the right edge.
    const RichLayout j = layRichText(
        RichText{{para("jedan dva tri četiri pet šest sedam osam devet deset jedanaest dvanaest", RichAlign::Justify)}}, 0, 0, 50);
    std::map<double, double> rightEdge;
    for (const Item* it : texts(j)) rightEdge[it->y] = std::max(rightEdge[it->y], it->x + it->w);
    ASSERT_GT(rightEdge.size(), 1u);
    for (auto it = rightEdge.begin(); std::next(it) != rightEdge.end(); ++it) EXPECT_NEAR(it->second, 50, 1e-3);
    EXPECT_LT(rightEdge.rbegin()->second, 50 - 1);
}

TEST(RichTextLayout, RunsKeepTheirFontsOnOneBaseline) {
    RichParagraph p;
    RichFormat big = fmt(40);
    big.bold = true;
    RichFormat red = fmt();
    red.italic = red.underline = true;
    red.color = 0xFF0000;
    p.runs = {{"Naslov ", big}, {"i crveni ", red}, {"tekst", fmt()}};
    const RichLayout l = layRichText(RichText{{p}}, 0, 0, 150);
    const auto t = texts(l);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(t[0]->font.bold);
    EXPECT_DOUBLE_EQ(t[0]->font.size, 20);
    EXPECT_TRUE(t[1]->font.italic && t[1]->font.underline);
    EXPECT_EQ(t[1]->font.color, 0xFF0000u);
    EXPECT_EQ(t[2]->font.color, kBlack);
    for (const Item* it : t) EXPECT_NEAR(it->y + ascent(it->font), t[0]->y + ascent(t[0]->font), 1e-9) << it->text;
    EXPECT_NEAR(t[1]->x, textWidth("Naslov ", t[0]->font), 1e-9);
    EXPECT_NEAR(l.height, lineHeight(t[0]->font), 1e-9);
}

TEST(RichTextLayout, ListsIndentsAndTabStops) {
    RichText doc;
    RichParagraph b = para("prva", RichAlign::Left, RichList::Bullet);
    b.leftIndent = 720;  // 12.7 mm
    b.firstIndent = -360;
    doc.paragraphs = {b, b, para("jedan", RichAlign::Left, RichList::Arabic), para("dva", RichAlign::Left, RichList::Arabic),
                      para("slovo", RichAlign::Left, RichList::LowerLetter), para("rimski", RichAlign::Left, RichList::UpperRoman)};
    RichParagraph tabbed = para("A\tB\tC");
    tabbed.tabs = {2835};  // 50 mm
    doc.paragraphs.push_back(tabbed);
    const RichLayout l = layRichText(doc, 0, 0, 150);
    EXPECT_EQ(lines(l), (std::vector<std::string>{"•|prva", "•|prva", "1.|jedan", "2.|dva", "a.|slovo", "I.|rimski", "A|B|C"}));
    const auto t = texts(l);
    EXPECT_NEAR(t[0]->x, 12.7 - 6.35, 1e-3) << "the marker at the first-line indent";
    EXPECT_NEAR(t[1]->x, 12.7, 1e-3) << "the text at the left indent";
    EXPECT_NEAR(t[12]->x, 0, 1e-9);
    EXPECT_NEAR(t[13]->x, 2835 * 25.4 / 1440, 1e-9) << "the tab stop";
    EXPECT_NEAR(t[14]->x, 63.5, 1e-3) << "past the last stop: every 12.7 mm";
}

TEST(RichTextLayout, HighlightIsABoxBehindTheText) {
    RichParagraph p;
    RichFormat h = fmt();
    h.highlight = 0xFFFF00;
    p.runs = {{"obično ", fmt()}, {"istaknuto", h}};
    const RichLayout l = layRichText(RichText{{p}}, 0, 0, 100);
    auto box = std::find_if(l.items.begin(), l.items.end(), [](const Item& it) { return it.kind == ItemKind::Box; });
    ASSERT_NE(box, l.items.end());
    EXPECT_TRUE(box->filled);
    EXPECT_EQ(box->fillColor, 0xFFFF00u);
    auto text = std::find_if(l.items.begin(), l.items.end(), [](const Item& it) { return it.text == "istaknuto"; });
    ASSERT_NE(text, l.items.end());
    EXPECT_LT(box - l.items.begin(), text - l.items.begin()) << "drawn first, under the text";
    EXPECT_NEAR(box->x, text->x, 1e-9);
    EXPECT_NEAR(box->w, text->w, 1e-9);
}

TEST(RichTextLayout, TheBandGrowsToHoldTheNote) {
    Report r;
    r.name = "IspisNapomene";
    r.paper = Paper::a4Portrait();
    std::string note = rt::writeRtf(RichText{{para("Prvi red napomene."), para("Drugi red."), para("Treći red.")}});
    r.detail = Band("detail", 5);
    r.detail.add(text(0, 0, "NAPOMENA:"));
    r.detail.add(richText(30, 0, 100, [&] { return Value(note); }));
    Band after("after", 5);
    after.add(text(0, 0, "KRAJ"));
    Layout layout(r);
    layout.row();
    layout.print(after);
    const Document d = layout.finish();
    ASSERT_EQ(d.pages.size(), 1u);
    const std::string dump = dumpPage(d.pages[0], true);
    EXPECT_NE(dump.find("Prvi red napomene."), std::string::npos) << dump;
    EXPECT_NE(dump.find("Treći red."), std::string::npos) << dump;
    double third = 0, end = 0;
    for (const Item& it : d.pages[0].items) {
        if (it.text == "Treći red.") third = it.y + it.h;
        if (it.text == "KRAJ") end = it.y;
    }
    EXPECT_GE(end + kEps, third) << dump;
    // Plain text prints as it is, one paragraph a line.
    const RichLayout plain = layRichText(rt::readRtf("Bez oblikovanja\ndrugi red"), 0, 0, 100);
    EXPECT_EQ(lines(plain), (std::vector<std::string>{"Bez oblikovanja", "drugi red"}));
}

}  // namespace
}  // namespace dh::report

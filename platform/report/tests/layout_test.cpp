#include "platform/report/layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/report/fonts.h"

namespace dh::report {
namespace {

// Lines of a dump that start with `prefix` ("T ", "C "...).
std::vector<std::string> linesOf(const std::string& dump, const std::string& prefix = "") {
    std::vector<std::string> out;
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// A 100 x 100 mm sheet without margins: page header 0-10, body 10-90,
// page footer 90-100. Detail rows are 10 mm, so eight bands fit a page.
struct Ledger {
    struct Line { std::string group; long long amount; };
    std::vector<Line> rows;
    size_t at = 0;
    Line cur;
    Report r;

    Ledger() {
        r.name = "Test";
        r.paper = Paper::customMm(100, 100);
        r.font = Font("Arial", 8);
        r.pageHeader = Band("header", 10);
        r.pageHeader.add(text(0, 0, "PRENOS"));
        r.pageHeader.add(field(30, 0, 0, [this] { return Value(cur.amount); })).sum();
        r.pageFooter = Band("footer", 10);
        r.pageFooter.add(field(0, 0, 0, [this] { return Value(cur.amount); })).sum(TotalReset::Page);
        r.pageFooter.add(field(20, 0, 0, [this] { return Value(cur.amount); })).sum();
        r.pageFooter.add(pageNumber(60, 0, 0, "@pStrana <<#p"));
        Group& g = r.addGroup("grupa", [this] { return Value(cur.group); });
        g.header = Band("gh", 10);
        g.header.add(text(0, 0, "GRUPA"));
        g.header.add(field(20, 0, 0, [this] { return Value(cur.group); }));
        g.footer = Band("gf", 10);
        g.footer.add(text(0, 0, "Ukupno"));
        g.footer.add(field(20, 0, 0, [this] { return Value(cur.group); }));
        g.footer.add(field(40, 0, 0, [this] { return Value(cur.amount); })).sum(TotalReset::Group);
        g.footer.add(field(60, 0, 0, [this] { return Value(cur.amount); })).count(TotalReset::Group);
        r.detail = Band("detail", 10);
        r.detail.add(field(10, 0, 0, [this] { return Value(cur.group); }));
        r.detail.add(field(30, 0, 0, [this] { return Value(cur.amount); }));
        r.total = Band("total", 10);
        r.total.add(text(0, 0, "SVEGA"));
        r.total.add(field(40, 0, 0, [this] { return Value(cur.amount); })).sum();
    }

    Document run() {
        Layout lay(r);
        for (const Line& l : rows) {
            cur = l;
            lay.row();
        }
        cur = Line{"zzz", 999};  // what the buffer holds after the last row must not print
        return lay.finish();
    }
};

TEST(Layout, GroupsWithTotalsAndGrandTotalOverTwoPages) {
    Ledger t;
    t.rows = {{"A", 1}, {"A", 2}, {"A", 3}, {"B", 10}, {"B", 20}, {"B", 30}, {"B", 40}};
    Document d = t.run();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(dumpPage(d.pages[0], true),
              "T 0.0 0.0 PRENOS\n"
              "T 30.0 0.0 0\n"
              "T 0.0 10.0 GRUPA\n"
              "T 20.0 10.0 A\n"
              "T 10.0 20.0 A\n"
              "T 30.0 20.0 1\n"
              "T 10.0 30.0 A\n"
              "T 30.0 30.0 2\n"
              "T 10.0 40.0 A\n"
              "T 30.0 40.0 3\n"
              "T 0.0 50.0 Ukupno\n"
              "T 20.0 50.0 A\n"
              "T 40.0 50.0 6\n"
              "T 60.0 50.0 3\n"
              "T 0.0 60.0 GRUPA\n"
              "T 20.0 60.0 B\n"
              "T 10.0 70.0 B\n"
              "T 30.0 70.0 10\n"
              "T 10.0 80.0 B\n"
              "T 30.0 80.0 20\n"
              "T 0.0 90.0 36\n"
              "T 20.0 90.0 36\n"
              "T 60.0 90.0 Strana   1\n");
    EXPECT_EQ(dumpPage(d.pages[1], true),
              "T 0.0 0.0 PRENOS\n"
              "T 30.0 0.0 36\n"
              "T 10.0 10.0 B\n"
              "T 30.0 10.0 30\n"
              "T 10.0 20.0 B\n"
              "T 30.0 20.0 40\n"
              "T 0.0 30.0 Ukupno\n"
              "T 20.0 30.0 B\n"
              "T 40.0 30.0 100\n"
              "T 60.0 30.0 4\n"
              "T 0.0 40.0 SVEGA\n"
              "T 40.0 40.0 106\n"
              "T 0.0 90.0 70\n"
              "T 20.0 90.0 106\n"
              "T 60.0 90.0 Strana   2\n");
    EXPECT_EQ(d.pages[0].number, 1);
    EXPECT_EQ(d.pages[1].number, 2);
    EXPECT_EQ(d.info.subject, "Test");  // the report's name when none is given
}

TEST(Layout, NestedBreakClosesInnerGroupsFirst) {
    struct Row { std::string outer, inner; };
    std::vector<Row> rows = {{"1", "a"}, {"1", "b"}, {"2", "b"}};
    Row cur;
    Report r;
    r.paper = Paper::customMm(100, 200).area(0, 0, 100, 200);
    Group& o = r.addGroup("o", [&] { return Value(cur.outer); });
    o.header = Band("oh", 5);
    o.header.add(field(0, 0, 0, [&] { return Value("OH " + cur.outer); }));
    o.footer = Band("of", 5);
    o.footer.add(field(0, 0, 0, [&] { return Value("OF " + cur.outer); }));
    Group& i = r.addGroup("i", [&] { return Value(cur.inner); });
    i.header = Band("ih", 5);
    i.header.add(field(0, 0, 0, [&] { return Value("IH " + cur.inner); }));
    i.footer = Band("if", 5);
    i.footer.add(field(0, 0, 0, [&] { return Value("IF " + cur.inner); }));
    r.detail = Band("d", 5);
    r.detail.add(field(0, 0, 0, [&] { return Value("D " + cur.outer + cur.inner); }));
    Layout lay(r);
    for (const Row& x : rows) {
        cur = x;
        lay.row();
    }
    std::string texts;
    Document d = lay.finish();
    for (const Item& it : d.pages.at(0).items) texts += it.text + ";";
    // The inner break "b" under the same outer value opens only the inner
    // group; a change of the outer value closes both, even with the same inner value.
    EXPECT_EQ(texts, "OH 1;IH a;D 1a;IF a;IH b;D 1b;IF b;OF 1;OH 2;IH b;D 2b;IF b;OF 2;");
}

TEST(Layout, PageBreakAfterGroupAndFirstPageNumber) {
    Ledger t;
    t.r.groups[0].footer.pageAfter = true;
    t.r.firstPageNumber = 7;
    t.rows = {{"A", 1}, {"B", 2}};
    Document d = t.run();
    // Each group on a page of its own; the total band after the last
    // group's break too, and no empty page after it.
    ASSERT_EQ(d.pages.size(), 3u);
    EXPECT_EQ(d.pages[0].number, 7);
    EXPECT_EQ(d.pages[2].number, 9);
    auto p2 = linesOf(dumpPage(d.pages[1], true));
    EXPECT_EQ(p2[2], "T 0.0 10.0 GRUPA");
    EXPECT_EQ(p2.back(), "T 60.0 90.0 Strana   8");
    EXPECT_EQ(linesOf(dumpPage(d.pages[2], true))[2], "T 0.0 10.0 SVEGA");
}

TEST(Layout, NoRowsGiveNoPages) {
    Ledger t;
    EXPECT_TRUE(t.run().pages.empty());
}

TEST(Layout, HiddenBandsAndControlsAtRunTime) {
    Ledger t;
    t.r.detail.add(text(50, 0, "POVRATNICA")).named("povrat");
    t.rows = {{"A", 5}, {"A", -5}, {"A", 7}};
    Layout lay(t.r);
    for (const auto& l : t.rows) {
        t.cur = l;
        t.r.show("povrat", l.amount < 0);
        t.r.detail.hidden = l.amount == 7;  // this row is not printed and not summed
        lay.row();
    }
    t.r.detail.hidden = false;
    Document d = lay.finish();
    std::string dump = dumpPage(d.pages.at(0), true);
    EXPECT_EQ(linesOf(dump, "T 50.0").size(), 1u);
    EXPECT_NE(dump.find("T 50.0 30.0 POVRATNICA"), std::string::npos);
    EXPECT_NE(dump.find("T 40.0 40.0 0\n"), std::string::npos);  // group sum 5 + -5
    EXPECT_NE(dump.find("T 60.0 40.0 2\n"), std::string::npos);  // two lines counted
    EXPECT_EQ(lay.rowsPrinted(), 2);
    EXPECT_THROW(t.r.show("nema"), std::out_of_range);
}

TEST(Layout, OpeningBlockOnFirstPageThenHeaderHeadings) {
    // Headings of the page header are hidden until the opening block has
    // printed; page 1 carries the block's own headings.
    Report r;
    r.paper = Paper::customMm(100, 60).area(0, 0, 100, 60);
    r.pageHeader = Band("ph", 10);
    r.pageHeader.add(text(0, 0, "KOLONE")).named("kolone").hide();
    Band opening("opening", 20);
    opening.add(text(0, 0, "RAČUN"));
    opening.add(text(0, 10, "KOLONE"));
    r.detail = Band("d", 10);
    int n = 0;
    r.detail.add(field(0, 0, 0, [&] { return Value(static_cast<long long>(n)); }));
    Layout lay(r);
    for (n = 1; n <= 5; ++n) {
        if (n == 1) {
            lay.print(opening);
            r.show("kolone");
        }
        lay.row();
    }
    Document d = lay.finish();
    ASSERT_EQ(d.pages.size(), 2u);
    // The page header keeps its place on page 1, its headings hidden.
    EXPECT_EQ(dumpPage(d.pages[0], true), "T 0.0 10.0 RAČUN\nT 0.0 20.0 KOLONE\nT 0.0 30.0 1\nT 0.0 40.0 2\nT 0.0 50.0 3\n");
    EXPECT_EQ(dumpPage(d.pages[1], true), "T 0.0 0.0 KOLONE\nT 0.0 10.0 4\nT 0.0 20.0 5\n");
}

TEST(Layout, LabelSheetFillsAcrossThenDown) {
    // 3 x 8 labels of 60 x 30 mm with 5 mm between columns on A4; 30 labels
    // fill one sheet and two rows of the next.
    Report r;
    r.paper = Paper::a4Portrait().area(15, 20, 190, 260);
    r.labels = LabelSheet{60, 30, 3, 8, 5, 2};
    int n = 0;
    r.detail = Band("label", 30);
    r.detail.add(field(2, 3, 0, [&] { return Value("L" + std::to_string(n)); }));
    r.detail.add(box(0, 0, 60, 30));
    Layout lay(r);
    for (n = 1; n <= 30; ++n) lay.row();
    Document d = lay.finish();
    ASSERT_EQ(d.pages.size(), 2u);
    auto p1 = linesOf(dumpPage(d.pages[0], true));
    auto p2 = linesOf(dumpPage(d.pages[1], true));
    ASSERT_EQ(p1.size(), 24u);
    ASSERT_EQ(p2.size(), 6u);
    EXPECT_EQ(p1[0], "T 17.0 23.0 L1");
    EXPECT_EQ(p1[1], "T 82.0 23.0 L2");
    EXPECT_EQ(p1[2], "T 147.0 23.0 L3");
    EXPECT_EQ(p1[3], "T 17.0 55.0 L4");
    EXPECT_EQ(p1[23], "T 147.0 247.0 L24");
    EXPECT_EQ(p2[0], "T 17.0 23.0 L25");
    EXPECT_EQ(p2[5], "T 147.0 55.0 L30");
    EXPECT_EQ(linesOf(dumpPage(d.pages[0]), "B ")[4], "B 80.0 52.0 60.0 30.0");
}

TEST(Layout, LabelsAsManyAsFitWhenCountsAreOpen) {
    // 51 x 29 labels in a 207 x 297 area: 4 across, 10 down; 45 labels make
    // a full sheet and one row plus one label on the next.
    Report r;
    r.paper = Paper::a4Portrait().area(0, 0, 207, 297);
    r.labels = LabelSheet{51, 29};
    int n = 0;
    r.detail = Band("label", 29);
    r.detail.add(field(0, 0, 0, [&] { return Value(static_cast<long long>(n)); }));
    Layout lay(r);
    for (n = 1; n <= 45; ++n) lay.row();
    Document d = lay.finish();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(linesOf(dumpPage(d.pages[0])).size(), 40u);
    EXPECT_EQ(dumpPage(d.pages[1]), "T 0.0 0.0 41\nT 51.0 0.0 42\nT 102.0 0.0 43\nT 153.0 0.0 44\nT 0.0 29.0 45\n");
}

TEST(Layout, GroupFooterOfLabelsStartsBelowTheLabelRow) {
    Report r;
    r.paper = Paper::customMm(100, 100).area(0, 0, 100, 100);
    r.labels = LabelSheet{50, 20};
    std::string g;
    Group& grp = r.addGroup("g", [&] { return Value(g); });
    grp.footer = Band("gf", 5);
    grp.footer.add(text(0, 0, "KRAJ"));
    r.detail = Band("label", 20);
    r.detail.add(field(0, 0, 0, [&] { return Value(g); }));
    Layout lay(r);
    for (const char* v : {"a", "a", "a", "b"}) {
        g = v;
        lay.row();
    }
    EXPECT_EQ(dumpPage(lay.finish().pages.at(0)),
              "T 0.0 0.0 a\nT 50.0 0.0 a\nT 0.0 20.0 a\nT 0.0 40.0 KRAJ\nT 0.0 45.0 b\nT 0.0 65.0 KRAJ\n");
}

TEST(Layout, WrappedTextGrowsTheBandAndLongTextContinuesOnTheNextPage) {
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    Font mono("Courier New", 10);
    const double lh = lineHeight(mono);
    std::string note;
    r.detail = Band("d", 5);
    r.detail.add(field(0, 0, 15, [&] { return Value(note); })).withFont(mono).wrapped();
    Layout lay(r);
    note = "jedan dva tri";  // 15 mm hold 7 Courier characters at 10 pt
    lay.row();
    note = "kraj";
    lay.row();
    note = "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z";
    lay.row();
    Document d = lay.finish();
    auto p1 = linesOf(dumpPage(d.pages.at(0)));
    ASSERT_EQ(p1.size(), 3u);
    EXPECT_EQ(p1[0], "T 0.0 0.0 jedan");
    EXPECT_EQ(p1[1], "T 0.0 4.0 dva tri");
    EXPECT_EQ(p1[2], "T 0.0 8.0 kraj");
    EXPECT_NEAR(d.pages[0].items[2].y, 2 * lh, 1e-9);
    // The long note (13 lines, 52 mm) does not fit under "kraj": it starts
    // a page, and the line that does not fit there goes on the next.
    ASSERT_EQ(d.pages.size(), 3u);
    auto p2 = linesOf(dumpPage(d.pages[1]));
    auto p3 = linesOf(dumpPage(d.pages[2]));
    EXPECT_EQ(p2.size(), 12u);
    EXPECT_EQ(p2[0], "T 0.0 0.0 a b c d");
    EXPECT_EQ(p3, std::vector<std::string>{"T 0.0 0.0 w x y z"});
}

TEST(Layout, AlignmentWithinTheBox) {
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    Font mono("Courier New", 10);
    const double w = textWidth("12,50", mono);
    r.detail = Band("d", 10);
    r.detail.add(field(10, 0, 40, [] { return Value("   12,50   "); })).withFont(mono).aligned(Align::Right);
    r.detail.add(field(10, 5, 40, [] { return Value("12,50"); })).withFont(mono).aligned(Align::Center);
    Layout lay(r);
    lay.row();
    Document d = lay.finish();
    const auto& items = d.pages.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "12,50");
    EXPECT_NEAR(items[0].textX, 50 - w, 1e-9);
    EXPECT_NEAR(items[1].textX, 10 + (40 - w) / 2, 1e-9);
    EXPECT_EQ(items[0].w, 40);
}

TEST(Layout, PicturesFormatFieldsAndTotals) {
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    double amount = 0;
    r.detail = Band("d", 5);
    r.detail.add(field(0, 0, 0, [&] { return Value(amount); }, "@n-12.2b"));
    r.total = Band("t", 5);
    r.total.add(field(0, 0, 0, [&] { return Value(amount); }, "@n-12.2")).sum();
    r.total.add(field(50, 0, 0, [] { return Value(std::string("ABCDEFG")); }, "@s5"));
    Layout lay(r);
    for (double a : {1234.5, 0.0, -0.25}) {
        amount = a;
        lay.row();
    }
    auto texts = linesOf(dumpPage(lay.finish().pages.at(0)));
    ASSERT_EQ(texts.size(), 4u);  // the zero amount prints blank
    EXPECT_EQ(texts[0].substr(texts[0].find_last_of(' ') + 1), "1,234.50");
    EXPECT_EQ(texts[1].substr(texts[1].find_last_of(' ') + 1), "-0.25");
    EXPECT_EQ(texts[2].substr(texts[2].find_last_of(' ') + 1), "1,234.25");
    EXPECT_EQ(texts[3].substr(texts[3].find_last_of(' ') + 1), "ABCDE");
}

TEST(Layout, RunningTotalInTheDetailIncludesItsOwnRow) {
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    long long v = 0;
    r.detail = Band("d", 5);
    r.detail.add(field(0, 0, 0, [&] { return Value(v); })).sum();
    Layout lay(r);
    for (v = 1; v <= 3; ++v) lay.row();
    EXPECT_EQ(dumpPage(lay.finish().pages.at(0)), "T 0.0 0.0 1\nT 0.0 5.0 3\nT 0.0 10.0 6\n");
}

TEST(Layout, ImagesTakeTheMissingSideFromThePicture) {
    // A PNG header of a 200 x 100 picture is enough to size it.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\x64", 24);
    ASSERT_EQ(imagePixelSize(png), std::make_pair(200, 100));
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    r.detail = Band("d", 20);
    r.detail.add(imageFromBytes(5, 5, 24, 0, [&] { return png; }));
    r.detail.add(imageFromBytes(40, 5, 24, 0, [] { return std::string(); }));
    r.detail.add(imageFromFile(60, 5, 10, 10, [] { return std::string("/nonexistent/logo.jpg"); }));
    Layout lay(r);
    lay.row();
    EXPECT_EQ(dumpPage(lay.finish().pages.at(0)), "I 5.0 5.0 24.0 12.0\n");
}

TEST(Layout, BarcodesBecomeBarsWithTheirText) {
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    std::string code;
    r.detail = Band("d", 15);
    r.detail.add(barcode(1, 1, 50, 12, Symbology::Code39, [&] { return Value("!" + code + "!"); }));
    r.detail.add(barcode(52, 1, 38, 12, Symbology::Ean13, [&] { return Value(code); }));
    Layout lay(r);
    code = "5901234123457";
    lay.row();
    code = "";
    lay.row();
    Document d = lay.finish();
    const auto& items = d.pages.at(0).items;
    std::string dump = dumpPage(d.pages[0]);
    EXPECT_NE(dump.find("C 1.0 1.0 50.0 "), std::string::npos);
    EXPECT_NE(dump.find(" CODE39 5901234123457\n"), std::string::npos);
    EXPECT_NE(dump.find(" EAN13 5901234123457\n"), std::string::npos);
    EXPECT_NE(dump.find("*5901234123457*"), std::string::npos);
    // An empty code: a Code 39 symbol of start and stop only, no EAN-13 symbol.
    EXPECT_NE(dump.find(" CODE39 \n"), std::string::npos);
    EXPECT_EQ(linesOf(dump, "C ").size(), 3u);
    // EAN-13 bars: 30 dark runs (3 + 12 x 2 + ... ) spread over the 38 mm box.
    const Item& ean = items[2];
    ASSERT_EQ(ean.kind, ItemKind::Bars);
    EXPECT_EQ(ean.bars.size(), 30u);
    EXPECT_NEAR(ean.bars.front().x, 52, 1e-9);
    EXPECT_NEAR(ean.bars.back().x + ean.bars.back().w, 52 + 38, 1e-9);
}

TEST(Layout, Ean13FontStringDrawsTheBarsOfItsDigits) {
    // The string an EAN-13 bar-code font draws for 5901234123457 (with the
    // blanks that pad it to 20) gives the bars of the 13 digits; a string
    // of the wrong shape draws nothing.
    struct Case { std::string code; std::string dumped; };
    const std::vector<Case> cases = {
        {"(!9AB23E-bcdefh!    ", " EAN13 5901234123457\n"},
        {"#!012345-fghijb!", " EAN13 0012345567891\n"},
        {"(!9AB23E-bcdefh", ""},
        {"(!9AB23E+bcdefh!", ""},
    };
    for (const Case& c : cases) {
        Report r;
        r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
        r.detail = Band("d", 15);
        r.detail.add(barcode(1, 1, 38, 12, Symbology::Ean13, [&] { return Value(c.code); }));
        r.detail.add(barcode(50, 1, 38, 12, Symbology::Ean13, [&] { return Value(std::string("5901234123457")); }));
        Layout lay(r);
        lay.row();
        Document d = lay.finish();
        const auto bars = linesOf(dumpPage(d.pages.at(0)), "C ");
        if (c.dumped.empty()) {
            EXPECT_EQ(bars.size(), 1u) << c.code;
            continue;
        }
        ASSERT_EQ(bars.size(), 2u) << c.code;
        EXPECT_NE((bars[0] + "\n").find(c.dumped), std::string::npos) << bars[0];
        if (c.code[0] == '(') {  // the same code as the second symbol: the same bars, shifted
            const auto& items = d.pages[0].items;
            const Item& a = items[0];
            const Item& b = items[2];
            ASSERT_EQ(a.kind, ItemKind::Bars);
            ASSERT_EQ(b.kind, ItemKind::Bars);
            ASSERT_EQ(a.bars.size(), b.bars.size());
            for (size_t i = 0; i < a.bars.size(); ++i) {
                EXPECT_NEAR(a.bars[i].x + 49, b.bars[i].x, 1e-9);
                EXPECT_NEAR(a.bars[i].w, b.bars[i].w, 1e-9);
            }
        }
    }
}

TEST(Layout, PaperSizesGiveThePageSize) {
    struct Case { Paper paper; double w, h; bool landscape; };
    const std::vector<Case> cases = {
        {Paper::a4Portrait(), 210, 297, false},
        {Paper::a4Landscape(), 297, 210, true},
        {Paper::customMm(50, 25), 50, 25, true},
        {Paper::customInch1000(2760, 2160), 70.104, 54.864, true},  // the 70 x 55 mm label printer
        {Paper::customInch1000(8250, 4000), 209.55, 101.6, true},   // 8.25 x 4 in
    };
    for (const Case& c : cases) {
        Report r;
        r.paper = c.paper;
        r.detail = Band("d", 5);
        r.detail.add(text(0, 0, "X"));
        Layout lay(r);
        lay.row();
        Document d = lay.finish();
        ASSERT_EQ(d.pages.size(), 1u);
        EXPECT_NEAR(d.pages[0].width, c.w, 1e-9);
        EXPECT_NEAR(d.pages[0].height, c.h, 1e-9);
        EXPECT_EQ(c.paper.landscape(), c.landscape);
        // The text sits at the print area's corner.
        EXPECT_EQ(linesOf(dumpPage(d.pages[0], true)).at(0).substr(0, 2), "T ");
    }
}

TEST(Layout, ImageFromAFileIsReadOnceForEveryRowShowingIt) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\x64", 24);
    const std::string path = ::testing::TempDir() + "dh_layout_logo.png";
    {
        std::ofstream out(path, std::ios::binary);
        out << png;
    }
    Report r;
    r.paper = Paper::customMm(100, 50).area(0, 0, 100, 50);
    r.detail = Band("d", 12);
    r.detail.add(imageFromFile(5, 1, 0, 10, [&] { return path; }));  // width from the picture: square
    Layout lay(r);
    lay.row();
    lay.row();
    Document d = lay.finish();
    std::remove(path.c_str());
    EXPECT_EQ(dumpPage(d.pages.at(0)), "I 5.0 1.0 10.0 10.0\nI 5.0 13.0 10.0 10.0\n");
    const auto& items = d.pages[0].items;
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[0].image);
    EXPECT_EQ(*items[0].image, png);
    EXPECT_EQ(items[0].image, items[1].image);  // one copy of the bytes
}

}  // namespace
}  // namespace dh::report

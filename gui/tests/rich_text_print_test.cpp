// A rich-text note printed to PDF: its text, Serbian letters and the
// letters outside windows-1250 included, comes out of the file in order.
// With DH_SCREENSHOT_DIR set, the PDF is also kept there as
// rich_text_note.pdf, to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "gui/report_render.h"
#include "gui/tests/gui_test_support.h"
#include "platform/report/layout.h"
#include "platform/rt/rich_text.h"
#include "platform/testing/rich_text_samples.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::run;


TEST(RichTextPdf, TheNotePrintsWithItsText) {
    ensureApp();
    using namespace report;
    const std::string note = dh::testing::richTextFixture("wordpad_note.rtf");
    ASSERT_FALSE(note.empty());
    dh::rt::RichText longer;
    dh::rt::RichParagraph p;
    p.align = dh::rt::RichAlign::Justify;
    p.runs.push_back({"Obostrano poravnat pasus koji se prelama u više redova, da bi se videlo kako se reči "
                      "raspoređuju do desne ivice okvira, a poslednji red ostaje poravnat levo.",
                      dh::rt::RichFormat{}});
    longer.paragraphs.push_back(p);
    const std::string second = dh::rt::writeRtf(longer);

    Report r;
    r.name = "IspisNapomene";
    r.paper = Paper::a4Portrait();
    r.font = Font("Arial", 10);
    r.pageHeader = Band("ph", 12);
    r.pageHeader.add(text(0, 0, "FAKTURA 12-001-2026")).withFont(Font("Arial", 14, true));
    r.pageHeader.add(line(0, 9, 190, 9));
    r.detail = Band("d", 8);
    r.detail.add(text(0, 0, "Napomena:")).withFont(Font("Arial", 9, true));
    std::string shown = note;
    r.detail.add(richText(25, 0, 120, [&] { return Value(shown); }));
    r.detail.add(box(24, -1, 122, 2)).hide();
    Layout lay(r);
    lay.row();
    shown = second;
    lay.row();
    const Document doc = lay.finish();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath("napomena.pdf");
    if (const char* keep = std::getenv("DH_SCREENSHOT_DIR")) path = QString(keep) + "/rich_text_note.pdf";
    QString error;
    ASSERT_TRUE(writeReportPdf(doc, path, &error)) << error.toStdString();
    const std::string page = run("pdftotext -layout '" + path.toStdString() + "' -");
    for (const char* expected : {"Napomena uz račun", "isporučuje", "Đurđa", "prva stavka", "1.", "2.",
                                 "Euro € i Жж", "Poravnato obostrano.", "raspoređuju do desne ivice"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
}  // namespace dh::gui

#include "gui/tests/gui_test_support.h"
#include "gui/report_render.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QScreen>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/report/layout.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::run;

// The value of one "Name: value" line of pdfinfo's output, "" when absent.
std::string infoField(const std::string& info, const std::string& name) {
    size_t at = info.find("\n" + name + ":");
    if (info.rfind(name + ":", 0) == 0) at = 0;
    else if (at == std::string::npos) return {};
    else ++at;
    size_t start = info.find_first_not_of(' ', at + name.size() + 1);
    size_t end = info.find('\n', at);
    return info.substr(start, end - start);
}

std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// A two-page landscape report with Serbian text, a box, a line and a bar code.
report::Document sampleDocument() {
    using namespace report;
    Report r;
    r.name = "IspisNaloga";
    r.info = {"NALOG ZA KNJIŽENJE", "IspisNaloga", "IspisNaloga", "ledgerline", "Knjigovodstvo"};
    r.copies = 2;
    r.paper = Paper::a4Landscape();
    r.font = Font("Arial", 10);
    r.pageHeader = Band("ph", 15);
    r.pageHeader.add(text(0, 0, "POTRAŽUJE ČĆŠŽĐ")).withFont(Font("Times New Roman", 12, true));
    r.pageHeader.add(line(0, 12, 277, 12));
    r.pageFooter = Band("pf", 10);
    r.pageFooter.add(pageNumber(240, 2, 30, "@pStrana <<#p")).aligned(Align::Right);
    long long n = 0;
    r.detail = Band("d", 20);
    r.detail.add(field(0, 2, 40, [&] { return Value("Stavka " + std::to_string(n)); }));
    r.detail.add(box(50, 1, 60, 18));
    r.detail.add(barcode(120, 1, 60, 18, Symbology::Code39, [&] { return Value(std::to_string(1000 + n)); }));
    Layout lay(r);
    for (n = 1; n <= 10; ++n) lay.row();
    return lay.finish();
}

TEST(ReportPdf, WritesPagesTextAndDocumentInformation) {
    ensureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("izvestaj.pdf");
    report::Document doc = sampleDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    QString error;
    ASSERT_TRUE(writeReportPdf(doc, path, &error)) << error.toStdString();

    const std::string p = path.toStdString();
    std::string info = run("pdfinfo '" + p + "'");
    EXPECT_EQ(infoField(info, "Pages"), "2");
    EXPECT_EQ(infoField(info, "Title"), "NALOG ZA KNJIŽENJE");
    EXPECT_EQ(infoField(info, "Creator"), "Knjigovodstvo");
    EXPECT_EQ(infoField(info, "Page size"), "842 x 595 pts (A4)");  // landscape
    std::string meta = run("pdfinfo -meta '" + p + "'");
    EXPECT_NE(meta.find("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>IspisNaloga"), std::string::npos) << meta;
    EXPECT_NE(meta.find("<rdf:li>ledgerline</rdf:li>"), std::string::npos) << meta;

    std::string page1 = run("pdftotext -f 1 -l 1 -layout '" + p + "' -");
    std::string page2 = run("pdftotext -f 2 -l 2 -layout '" + p + "' -");
    EXPECT_NE(page1.find("POTRAŽUJE ČĆŠŽĐ"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Stavka 1"), std::string::npos) << page1;
    EXPECT_NE(page1.find("*1001*"), std::string::npos) << page1;
    EXPECT_NE(withoutBlanks(page1).find("Strana1\n"), std::string::npos) << page1;
    EXPECT_EQ(page1.find("Stavka 10"), std::string::npos);
    EXPECT_NE(page2.find("Stavka 10"), std::string::npos) << page2;
    EXPECT_NE(withoutBlanks(page2).find("Strana2\n"), std::string::npos) << page2;
}

TEST(ReportPdf, UnwritablePathFailsWithAnError) {
    ensureApp();
    QString error;
    EXPECT_FALSE(writeReportPdf(sampleDocument(), "/nonexistent-folder/x.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(writeReportPdf(report::Document{}, "/tmp/empty.pdf", &error));
}

TEST(ReportPdf, DeliveredToTheChosenFile) {
    ensureApp();
    QTemporaryDir dir;
    report::OutputChoice choice;
    choice.target = report::Target::Pdf;
    choice.pdfPath = dir.filePath("izbor.pdf").toStdString();
    ASSERT_TRUE(deliverReport(sampleDocument(), choice));
    EXPECT_EQ(infoField(run("pdfinfo '" + choice.pdfPath + "'"), "Pages"), "2");
}

TEST(ReportPrint, PrinterGetsCopiesAndEveryPage) {
    ensureApp();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printer.pdf"));
    report::Document doc = sampleDocument();
    ASSERT_TRUE(printReport(doc, printer));
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    std::string info = run("pdfinfo '" + dir.filePath("printer.pdf").toStdString() + "'");
    EXPECT_EQ(infoField(info, "Pages"), "2");
}

TEST(ReportPreview, ShowsEveryPage) {
    ensureApp();
    report::Document doc = sampleDocument();
    QPrinter printer(QPrinter::HighResolution);
    std::unique_ptr<QPrintPreviewDialog> dialog(makeReportPreview(doc, printer));
    auto* widget = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    widget->updatePreview();
    EXPECT_EQ(widget->pageCount(), 2);
    EXPECT_EQ(printer.copyCount(), 2);
}

// The preview opens at a usable size and zoom: maximised over the screen
// with the page's width filling the window the first time, then as the user
// left it; what the user changes comes back to be kept.
TEST(ReportPreview, OpensAtAUsableSizeAndZoomAndGivesBackWhatTheUserLeft) {
    ensureApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        report::PreviewSettings open;
        QRect expected;       // about the dialog's place when it shows
        bool fitsWidth;       // zoomed to the page's width
        int zoom;             // else this percentage
    } cases[] = {
        {report::PreviewSettings{}, screen, true, 0},
        {report::PreviewSettings{{40, 30, 600, 450, false}, 150}, QRect(40, 30, 600, 450), false, 150},
    };
    for (const Case& c : cases) {
        report::Document doc = sampleDocument();
        QRect seen;
        bool fitsWidth = false;
        double factor = 0;
        QTimer::singleShot(100, [&] {
            auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto* view = d->findChild<QPrintPreviewWidget*>();
            seen = d->geometry();
            fitsWidth = view->zoomMode() == QPrintPreviewWidget::FitToWidth;
            factor = view->zoomFactor();
            // The user zooms to 75% and closes the preview.
            view->setZoomFactor(0.75);
            d->reject();
        });
        const report::PreviewSettings left = previewReport(doc, nullptr, c.open);
        // (within the few pixels a window frame takes)
        EXPECT_NEAR(seen.x(), c.expected.x(), 8);
        EXPECT_NEAR(seen.y(), c.expected.y(), 8);
        EXPECT_NEAR(seen.width(), c.expected.width(), 8);
        EXPECT_NEAR(seen.height(), c.expected.height(), 8);
        EXPECT_GE(seen.width(), 600);
        EXPECT_GE(seen.height(), 450);
        EXPECT_EQ(fitsWidth, c.fitsWidth);
        if (c.fitsWidth) EXPECT_GT(factor, 0.3) << "the page's width fills the window";
        else EXPECT_DOUBLE_EQ(factor, c.zoom / 100.0);
        EXPECT_EQ(left.zoom, 75);
        EXPECT_EQ(left.geometry.maximised, c.open.geometry.maximised);
    }
}

}  // namespace
}  // namespace dh::gui

// A 70 x 55 shelf label written to a PDF file carries the EAN-13 symbol of
// its article's code: the bars read back from the rendered page are zint's
// bars of that code, zint's check digit is the code's (and the font
// string's), and the page's text names the article.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "datalib/tables/goods/goods_tables.h"
#include "gui/report_render.h"
#include "gui/tests/gui_test_support.h"
#include "modules/goods/shelf_labels.h"
#include "platform/report/barcode.h"
#include "platform/report/page.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;
namespace rep = dh::report;

namespace {

struct KeepPages : rep::ReportUi {
    std::optional<rep::Document> doc;
    rep::OutputChoice chooseOutput(const rep::Report&) override { return {}; }
    void progressOpen(const std::string&) override {}
    bool progressUpdate(int) override { return true; }
    void progressClose() override {}
    void deliver(rep::Document d, const rep::OutputChoice&) override { doc = std::move(d); }
};

class LabelPdfTest : public dh::testing::TablesTest {};

}  // namespace

TEST_F(LabelPdfTest, TheDeclarationLabelsBarsAreTheArticlesEan13) {
    dh::gui::testing::ensureApp();
    const std::string code = "8606012345676";
    ASSERT_EQ(ACCESS_MAGACINI->Open(), LevelOk);
    ASSERT_EQ(ACCESS_ARTIKLI->Open(), LevelOk);
    MAG.clear();
    MAG.SIFRA = "001";
    ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
    ART.clear();
    ART.SIFRAMAG = "001";
    ART.ARTIKAL = "M1";
    ART.BARCODE = code;
    ART.NAZIV = "Mleko 2,8% mm";
    ART.STATUS = 1;
    ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
    NAZIVFIRME = "Primer d.o.o.";
    KeepPages ui;
    dh::goodsrow::PrintShelfLabels("IspisEtiketaROB70x55", ui);
    ASSERT_TRUE(ui.doc);
    ASSERT_EQ(ui.doc->pages.size(), 1u);

    // zint's check digit is the code's own, and so the font string's last digit.
    EXPECT_EQ(rep::ean13CheckDigit(code), code[12] - '0');
    EXPECT_EQ(EAN13(code).substr(0, 16), "+!6A6AB2-defghg!");

    QTemporaryDir dir;
    const QString pdf = dir.filePath("etiketa.pdf");
    QString error;
    ASSERT_TRUE(dh::gui::writeReportPdf(*ui.doc, pdf, &error)) << error.toStdString();
    const std::string text = dh::gui::testing::run("pdftotext -layout '" + pdf.toStdString() + "' -");
    EXPECT_NE(text.find("Mleko 2,8% mm"), std::string::npos) << text;
    EXPECT_NE(text.find("Primer d.o.o."), std::string::npos) << text;

    // Render at 1200 dpi and read one row through the middle of the bars.
    const rep::Item* bars = nullptr;
    for (const rep::Item& it : ui.doc->pages[0].items)
        if (it.kind == rep::ItemKind::Bars) bars = &it;
    ASSERT_NE(bars, nullptr);
    const std::string png = dir.filePath("etiketa").toStdString();
    dh::gui::testing::run("pdftoppm -r 1200 -png -singlefile '" + pdf.toStdString() + "' '" + png + "'");
    QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    const double px = 1200 / 25.4;
    const std::string modules = rep::ean13(code).modules;
    const double mw = bars->w / modules.size();
    const int y = static_cast<int>((bars->y + bars->h / 2) * px);
    std::string read;
    for (size_t i = 0; i < modules.size(); ++i) {
        const int x = static_cast<int>((bars->x + (i + 0.5) * mw) * px);
        read += qGray(image.pixel(x, y)) < 128 ? '1' : '0';
    }
    EXPECT_EQ(read, modules);
    ACCESS_ARTIKLI->Close();
    ACCESS_MAGACINI->Close();
}

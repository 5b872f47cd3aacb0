// The wholesale invoice form through the Qt front end on the offscreen
// platform, in frames narrower than 1024 pixels: at the size it opens with,
// every label of the General tab shows whole, none on top of another, and
// the lines of controls stay side by side.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "gui/frame.h"
#include "gui/qt_frontend.h"
#include "gui/tests/gui_test_support.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"

namespace {

using dh::gui::QtFrontEnd;
using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

class InvoiceFormGui : public InvoiceFormTest {
protected:
    static void SetUpTestSuite() { ensureApp(); }
    void TearDown() override {
        fe.setFrame(nullptr);
        InvoiceFormTest::TearDown();
    }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);
    dh::gui::MainFrame frame{dh::gui::FrameDescription{}};
};

}  // namespace

TEST_F(InvoiceFormGui, EveryLabelOfTheGeneralTabShowsWholeInANarrowWindow) {
    fe.setFrame(&frame);
    for (const int width : {1000, 900, 800}) {
        SCOPED_TRACE(width);
        frame.resize(width, 700);
        frame.show();
        WindowThread t(fe, [] {
            dh::db::OpenTables open(RELATE_FAKTURE);
            FAK.clear();
            FAK.MAGACIN = "001";
            FAK.VRSTAKNJIZ = "F";
            dh::billbook::UpdateFAKTURE();
        }, dh::ui::InsertRecord);
        QWidget* window = nullptr;
        ASSERT_TRUE(waitFor([&] {
            const auto open = fe.openWindows();
            window = open.empty() ? nullptr : fe.windowWidget(open.back());
            return window && window->isVisible() && window->findChild<QTabWidget*>();
        }));
        waitFor([] { return false; }, 300);
        if (const char* dir = std::getenv("DH_SHOT_DIR"))
            frame.grab().save(QString("%1/UpdateFAKTURE-%2.png").arg(dir).arg(width));
        QWidget* page = window->findChild<QTabWidget*>()->currentWidget();
        std::vector<QLabel*> shown;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisibleTo(page) && !l->text().isEmpty()) shown.push_back(l);
        ASSERT_FALSE(shown.empty());
        // Where each label's text stands (a label spanning its row is wider
        // than its text).
        auto textRect = [&](QLabel* l) {
            const int text = l->fontMetrics().horizontalAdvance(l->text());
            return QRect(l->mapTo(window, QPoint(0, 0)), QSize(std::min(l->width(), text + 2), l->height()));
        };
        QStringList texts;
        for (size_t i = 0; i < shown.size(); ++i) {
            QLabel* l = shown[i];
            texts << l->text();
            const QRect at = textRect(l);
            SCOPED_TRACE(l->text().toStdString());
            // Wide enough for its text, and across inside the window.
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()) - 1);
            EXPECT_GE(at.left(), 0);
            EXPECT_LE(at.right(), window->width()) << at.x() << " + " << at.width();
            for (size_t k = i + 1; k < shown.size(); ++k)
                EXPECT_FALSE(at.intersects(textRect(shown[k]))) << "on " << shown[k]->text().toStdString();
        }
        for (const char* label : {"Naziv:", "Adresa:", "PIB:", "Sedište:"}) EXPECT_TRUE(texts.contains(label)) << label;
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

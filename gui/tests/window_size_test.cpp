#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// How large a window opens and what it does when its space is too small: a
// window whose caption is wider than its contents opens wide enough for the
// whole caption (within the space); a form taller than its space keeps every
// control at its natural size and scrolls, whether its fields stand on the
// window or on a tab page, so that no option group loses buttons.
#include "gui/tests/gui_test_support.h"
#include "gui/qt_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

#include "gui/frame.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

struct WindowSizeTest : ::testing::Test {
    static void SetUpTestSuite() { ensureApp(); }
    void TearDown() override { fe.setFrame(nullptr); }
    // The frame at the given size, showing the windows.
    void showFrame(int width, int height) {
        fe.setFrame(&frame);
        frame.resize(width, height);
        frame.show();
        waitFor([&] { return frame.isVisible(); });
    }
    // The window opened last, once it is shown.
    QWidget* opened() {
        QWidget* root = nullptr;
        waitFor([&] {
            auto ids = fe.openWindows();
            root = ids.empty() ? nullptr : fe.windowWidget(ids.back());
            return root && root->isVisible();
        });
        QTest::qWait(50);
        return root;
    }
    QtFrontEnd fe;
    dh::ui::ScopedFrontEnd scoped{fe};
    MainFrame frame{FrameDescription{}};
};

// ---- the caption ----

// A window of one short field and a button under a caption of its own.
struct Captioned : dh::ui::WindowManager {
    explicit Captioned(std::string caption) : WindowManager("TestCaptioned", std::move(caption)) {}
    std::string value;
    int Init() override {
        AddEntry("Magacin:", dh::ui::Binding::of(value, "magacin"), "@s4");
        AddButton("&OK");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
};

// The width the title bar leaves for the caption of a sub window at its
// present width, as the sub window lays its title bar out.
int captionRoom(const QMdiSubWindow& sub) {
    QStyleOptionTitleBar opt;
    opt.initFrom(&sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub.windowFlags();
    opt.titleBarState = int(sub.windowState() | Qt::WindowActive);
    opt.text = sub.windowTitle();
    constexpr int border = 4;
    opt.rect = QRect(border, border, sub.width() - 2 * border,
                     sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &sub) - border);
    return sub.style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, &sub).width();
}

TEST_F(WindowSizeTest, WindowOpensWideEnoughForItsCaption) {
    showFrame(1024, 720);
    const struct {
        const char* caption;
        bool fits;  // false: wider than the area, which bounds the window
    } cases[] = {
        {"Prenos početnog stanja robe iz prethodne godine u magacin", true},
        {"Unos preko bar-koda: Veleprodajni magacin robe na Novom Beogradu", true},
        {"Zaključavanje robnih dokumenata", true},
        {"Vrlo dugačak naslov prozora koji ne može stati ni u ceo prostor za prozore, ma koliko bio širok, "
         "jer je duži od njega i od bilo kog ekrana na kojem se program pokreće",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Captioned w(c.caption);
        WindowThread t(fe, [&] { w.Run(); });
        ASSERT_NE(opened(), nullptr);
        QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        const QString caption = QString::fromUtf8(c.caption);
        ASSERT_EQ(sub->windowTitle(), caption);
        const int area = frame.mdiArea()->viewport()->width();
        EXPECT_LE(sub->width(), area);
        if (c.fits) {
            // The whole caption, in the bold title font the styles paint
            // it in, fits the title bar with the margin the styles keep.
            QFont font = QApplication::font("QMdiSubWindowTitleBar");
            font.setBold(true);
            EXPECT_GE(captionRoom(*sub) - 14, QFontMetrics(font).horizontalAdvance(caption))
                << "the caption is cut at window width " << sub->width();
        } else {
            EXPECT_EQ(sub->width(), area) << "a caption wider than the area takes the area's width";
        }
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

// ---- tall forms ----

// Option groups of four buttons with entries between them, as a record
// type's form has; on the first page of a sheet when paged, else on the
// window. OK and Cancel below.
struct TallForm : dh::ui::WindowManager {
    explicit TallForm(bool paged) : WindowManager("TestTallForm", "Vrsta evidencije"), paged(paged) {}
    bool paged;
    std::vector<std::string> values = std::vector<std::string>(8);
    std::vector<std::string> texts = std::vector<std::string>(8);
    std::vector<int> options;
    int last = 0, sheet = 0;
    int Init() override {
        if (paged) {
            sheet = AddSheet({"&1) General", "&2) Ostalo"});
            OnTab(sheet, 0);
        }
        for (size_t i = 0; i < values.size(); ++i) {
            last = AddEntry("Naziv " + std::to_string(i) + ":", dh::ui::Binding::of(texts[i], "t" + std::to_string(i)),
                            "@s30");
            options.push_back(AddOption("Grupa " + std::to_string(i), dh::ui::Binding::of(values[i]),
                                        {{"Prodaja", "P"}, {"Nabavka", "N"}, {"Uvoz", "U"}, {"Izvoz", "I"}}));
        }
        if (paged) {
            OnTab(sheet, 1);
            AddEntry("Napomena:", dh::ui::Binding::of(texts[0], "napomena"), "@s30");
            EndTab();
        }
        AddButton("&OK");
        AddButton("&Cancel");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
};

TEST_F(WindowSizeTest, TallFormKeepsItsControlsWholeAndScrolls) {
    showFrame(1024, 480);
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged ? "on a tab page" : "on the window");
        TallForm w(paged);
        WindowThread t(fe, [&] { w.Run(); });
        QWidget* root = opened();
        ASSERT_NE(root, nullptr);
        QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_LE(sub->height(), frame.mdiArea()->viewport()->height()) << "the window fits its area";

        std::vector<QRadioButton*> radios;
        for (int id : w.options) {
            auto* box = root->findChild<QGroupBox*>(QString("c%1").arg(id));
            ASSERT_NE(box, nullptr);
            const QList<QRadioButton*> own = box->findChildren<QRadioButton*>();
            ASSERT_EQ(own.size(), 4);
            for (QRadioButton* r : own) {
                // Its natural size, inside its group's box.
                EXPECT_GE(r->height(), r->sizeHint().height()) << r->text().toStdString() << " is squeezed";
                EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString() << " is squeezed";
                EXPECT_TRUE(box->rect().contains(r->geometry())) << r->text().toStdString() << " is out of its box";
                radios.push_back(r);
            }
        }
        // No button covers another; each comes wholly into sight when the
        // fields are scrolled to it.
        for (size_t i = 0; i < radios.size(); ++i) {
            const QRect at(radios[i]->mapTo(root, QPoint(0, 0)), radios[i]->size());
            for (size_t k = i + 1; k < radios.size(); ++k)
                EXPECT_FALSE(at.intersects(QRect(radios[k]->mapTo(root, QPoint(0, 0)), radios[k]->size()))) << i << ' ' << k;
        }
        auto* fields = root->findChild<QScrollArea*>("fields");
        ASSERT_NE(fields, nullptr) << "the fields stand in a scroll area";
        EXPECT_TRUE(fields->verticalScrollBar()->isVisible()) << "the fields are taller than the window";
        EXPECT_FALSE(fields->horizontalScrollBar()->isVisible()) << "the window is wide enough for its fields";
        for (QRadioButton* r : radios) {
            fields->ensureWidgetVisible(r, 0, 0);
            QTest::qWait(1);
            const QRect inView(r->mapTo(fields->viewport(), QPoint(0, 0)), r->size());
            EXPECT_TRUE(fields->viewport()->rect().contains(inView)) << r->text().toStdString() << " cannot be seen";
        }
        // A field taking the focus (selected by the window, clicked) is
        // scrolled into sight.
        fields->verticalScrollBar()->setValue(0);
        QWidget* lastEntry = root->findChild<QWidget*>(QString("c%1").arg(w.last));
        ASSERT_NE(lastEntry, nullptr);
        lastEntry->setFocus();
        ASSERT_TRUE(waitFor([&] { return lastEntry->hasFocus(); }));
        const QRect entryInView(lastEntry->mapTo(fields->viewport(), QPoint(0, 0)), lastEntry->size());
        EXPECT_TRUE(fields->viewport()->rect().contains(entryInView)) << "the focused field is out of sight";
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

}  // namespace
}  // namespace dh::gui

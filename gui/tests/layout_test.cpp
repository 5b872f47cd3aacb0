#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// How the Qt front end lays a window out: a run of shown values with their
// prompts stands side by side under a list that keeps its height; group
// headings span their columns above the columns' own headings; a button
// named by an icon file shows an icon with the window's tool tip; a row of
// buttons too wide for its window wraps onto further rows, no caption cut; a
// window opens wide enough for its caption; a form taller than its space
// keeps every control at its natural size and scrolls, whether its fields
// stand on the window or on a tab page; the controls of a line stand side
// by side.
#include "gui/tests/gui_test_support.h"
#include "gui/qt_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "gui/frame.h"
#include "gui/grouped_header.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

struct LayoutTest : ::testing::Test {
    static void SetUpTestSuite() { ensureApp(); }
    void SetUp() override {
        fe.setFrame(&frame);
        frame.resize(1024, 720);
        frame.show();
    }
    void TearDown() override { fe.setFrame(nullptr); }
    QtFrontEnd fe;
    dh::ui::ScopedFrontEnd scoped{fe};
    MainFrame frame{FrameDescription{}};

    // The widget of the window opened last, once it is shown.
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
    template <class W>
    W* child(QWidget* root, int id) {
        return root->findChild<W*>(QString("c%1").arg(id));
    }
};

// A list with 22 totals below it, as the entrepreneurs' book has.
struct Totals : dh::ui::WindowManager {
    Totals() : WindowManager("TestTotalsLayout", "Knjiga") {}
    std::vector<double> sums = std::vector<double>(22, 1234567.5);
    std::vector<int> prompts, values;
    int list = 0;
    int Init() override {
        list = AddList();
        for (int i = 0; i < 12; ++i)
            C(list).columns.push_back({.header = "Kolona " + std::to_string(i), .picture = "@n-15.2", .width = 12});
        for (int r = 0; r < 40; ++r) C(list).rows.push_back({std::vector<std::string>(12, "1.00")});
        const char* names[] = {"Opsta stopa",    "Posebna stopa", "Bez PDV",         "Usluge sa PDV", "Usluge bez PDV",
                               "Ostali prihodi", "Svega PRIHOD",  "Obracunati PDV",  "Prethodni PDV", "Uplacen PDV",
                               "Nabav. vred.",   "Vred. proizvoda", "RUC",           "Obracunat PDV", "Prod. vrednost",
                               "Troskovi",       "Doprinosi",     "Ostalo",          "Svega RASHOD",  "Uplaceno",
                               "Isplaceno",      "Saldo"};
        for (int i = 0; i < 22; ++i) {
            prompts.push_back(AddPrompt(names[i]));
            values.push_back(AddString(dh::ui::Binding::of(sums[size_t(i)], names[i]), "@n-17.2"));
        }
        AddButton("&Close");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
};

TEST_F(LayoutTest, ManyTotalsStandSideBySideAndTheListKeepsItsHeight) {
    Totals w;
    WindowThread t(fe, [&] { w.Run(); });
    QWidget* root = opened();
    ASSERT_NE(root, nullptr);
    auto* list = child<QTableWidget>(root, w.list);
    ASSERT_TRUE(waitFor([&] { return list && list->rowCount() == 40; }));
    QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    const QSize area = frame.mdiArea()->viewport()->size();

    // Every total stays in its prompt's row, right of it; several share a row.
    auto geometryOf = [&](int id) { return child<QWidget>(root, id)->geometry(); };
    for (size_t i = 0; i < w.prompts.size(); ++i) {
        EXPECT_EQ(geometryOf(w.prompts[i]).center().y(), geometryOf(w.values[i]).center().y()) << i;
        EXPECT_LT(geometryOf(w.prompts[i]).right(), geometryOf(w.values[i]).left()) << i;
        EXPECT_TRUE(root->rect().contains(geometryOf(w.values[i]))) << i << " is outside the window";
    }
    EXPECT_EQ(geometryOf(w.prompts[0]).top(), geometryOf(w.prompts[1]).top()) << "the first two totals share a row";
    int perRow = 1;
    while (perRow < 22 && geometryOf(w.prompts[size_t(perRow)]).top() == geometryOf(w.prompts[0]).top()) ++perRow;
    EXPECT_GE(perRow, 3);
    // The pairs stand in columns: a row's values under the row's above.
    if (perRow < 22) EXPECT_EQ(geometryOf(w.values[0]).left(), geometryOf(w.values[size_t(perRow)]).left());
    // No total covers another.
    for (size_t i = 0; i < w.values.size(); ++i)
        for (size_t k = i + 1; k < w.values.size(); ++k)
            EXPECT_FALSE(geometryOf(w.values[i]).intersects(geometryOf(w.prompts[k]))) << i << " and " << k;

    // The window fits the area and its list shows many rows.
    EXPECT_LE(sub->height(), area.height());
    const int rowHeight = list->rowHeight(0);
    EXPECT_GE(list->viewport()->height() / rowHeight, 12) << "the list shows too few rows";

    // Made narrower, the totals take more rows and still cover nothing.
    sub->resize(520, sub->height());
    QTest::qWait(50);
    EXPECT_NE(geometryOf(w.prompts[0]).top(), geometryOf(w.prompts[size_t(perRow)]).top());
    for (size_t i = 0; i + 1 < w.values.size(); ++i)
        EXPECT_FALSE(geometryOf(w.values[i]).intersects(geometryOf(w.prompts[i + 1]))) << i;
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

// A list whose columns stand in groups, some with a heading wider than
// their columns.
struct Grouped : dh::ui::WindowManager {
    Grouped() : WindowManager("TestGroupedHeadings", "Izmena") {}
    int list = 0;
    int Init() override {
        list = AddList();
        C(list).columns = {{.header = "RB", .width = 3},
                           {.header = "SINTETIKA", .group = "STARI KONTO", .width = 3},
                           {.header = "ANALITIKA", .group = "STARI KONTO", .width = 5},
                           {.header = "SINTETIKA", .group = "NOVI KONTO", .width = 3},
                           {.header = "ANALITIKA", .group = "NOVI KONTO", .width = 5},
                           {.header = "Opsta", .group = "PRIHOD OD DELATNOSTI (ROBA)", .width = 3},
                           {.header = "Bez", .group = "PRIHOD OD DELATNOSTI (ROBA)", .width = 3}};
        C(list).rows = {{{"001", "100", "00001", "200", "00002", "1", "2"}}};
        AddButton("&Close");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
};

TEST_F(LayoutTest, GroupHeadingSpansItsColumnsAboveTheirOwnHeadings) {
    Grouped w;
    WindowThread t(fe, [&] { w.Run(); });
    QWidget* root = opened();
    ASSERT_NE(root, nullptr);
    auto* list = child<QTableWidget>(root, w.list);
    ASSERT_TRUE(waitFor([&] { return list && list->rowCount() == 1; }));
    auto* header = dynamic_cast<GroupedHeader*>(list->horizontalHeader());
    ASSERT_NE(header, nullptr);

    // Each column's own heading is its text alone.
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "SINTETIKA");
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "RB");
    // Two rows of headings.
    EXPECT_GE(header->height(), 2 * header->fontMetrics().height());

    const struct {
        int first, last;
        const char* group;
    } spans[] = {{1, 2, "STARI KONTO"}, {3, 4, "NOVI KONTO"}, {5, 6, "PRIHOD OD DELATNOSTI (ROBA)"}};
    for (const auto& s : spans) {
        for (int c = s.first; c <= s.last; ++c) {
            EXPECT_EQ(header->span(c), std::make_pair(s.first, s.last)) << s.group;
            const QRect band = header->groupRect(c);
            // One band from the group's first column to its last, above
            // the column's own heading.
            EXPECT_EQ(band.left(), header->sectionViewportPosition(s.first)) << s.group;
            EXPECT_EQ(band.right() + 1, header->sectionViewportPosition(s.last) + header->sectionSize(s.last))
                << s.group;
            EXPECT_LE(band.bottom(), header->headingRect(c).top()) << s.group;
            // The group heading fits its band uncut.
            EXPECT_GT(band.width(), header->fontMetrics().horizontalAdvance(s.group)) << s.group;
        }
    }
    // A column of no group has its heading over both rows.
    EXPECT_TRUE(header->groupRect(0).isEmpty());
    EXPECT_EQ(header->headingRect(0).height(), header->height());

    // The band is painted: the header's picture over a group differs from
    // its picture over the same place of an ungrouped list.
    const QImage shot = header->grab().toImage();
    const QRect band = header->groupRect(1);
    bool inked = false;
    const QRgb ground = shot.pixel(band.left() + 2, band.top() + 2);
    for (int x = band.left() + 2; x < band.right() - 2 && !inked; ++x)
        for (int y = band.top() + 2; y < band.bottom() - 1 && !inked; ++y) inked = shot.pixel(x, y) != ground;
    EXPECT_TRUE(inked) << "no group heading drawn";
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

// Buttons a window names by icon files.
struct Icons : dh::ui::WindowManager {
    Icons() : WindowManager("TestIconButtons", "Nalozi") {}
    int lock = 0, reel = 0, unknown = 0, close = 0;
    std::atomic<int> pressed{0};
    int Init() override {
        lock = AddButton("4.ico");
        C(lock).tip = "ZAKLJUČAJ NALOG";
        reel = AddButton("Video Reel.ico");
        C(reel).tip = "PROMENE NALOGA";
        unknown = AddButton("~web_find.ico");
        close = AddButton("&Close");
        return WindowManager::Init();
    }
    void TakeAccepted(int control) override {
        if (control == close) Close(dh::ui::RequestCompleted);
        else pressed = control;
    }
};

TEST_F(LayoutTest, ButtonNamedByAnIconShowsTheIconWithItsTip) {
    Icons w;
    WindowThread t(fe, [&] { w.Run(); });
    QWidget* root = opened();
    ASSERT_NE(root, nullptr);
    QPushButton *lock = nullptr, *reel = nullptr, *unknown = nullptr;
    ASSERT_TRUE(waitFor([&] {
        lock = child<QPushButton>(root, w.lock);
        reel = child<QPushButton>(root, w.reel);
        unknown = child<QPushButton>(root, w.unknown);
        return lock && reel && unknown;
    }));
    const struct {
        QPushButton* button;
        const char* tip;
    } iconed[] = {{lock, "ZAKLJUČAJ NALOG"}, {reel, "PROMENE NALOGA"}};
    for (const auto& b : iconed) {
        EXPECT_FALSE(b.button->icon().isNull()) << b.tip;
        EXPECT_TRUE(b.button->text().isEmpty()) << b.tip;
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
    }
    // The two drawn icons differ.
    EXPECT_NE(lock->icon().pixmap(16).toImage(), reel->icon().pixmap(16).toImage());
    // A name without an icon keeps a readable caption.
    EXPECT_TRUE(unknown->icon().isNull());
    EXPECT_EQ(unknown->text(), "web_find");
    // The icon button still reaches its window.
    QTest::mouseClick(reel, Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return w.pressed == w.reel; }));
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

// A list with a row of buttons below it: many (as the goods article list
// has) or few.
struct ButtonBar : dh::ui::WindowManager {
    explicit ButtonBar(std::vector<std::string> captions)
        : WindowManager("TestButtonBar", "Artikli"), captions(std::move(captions)) {}
    std::vector<std::string> captions;
    std::vector<int> buttons;
    int list = 0;
    int Init() override {
        list = AddList();
        for (int i = 0; i < 6; ++i)
            C(list).columns.push_back({.header = "Kolona " + std::to_string(i), .picture = "@s12", .width = 12});
        for (int r = 0; r < 30; ++r) C(list).rows.push_back({std::vector<std::string>(6, "x")});
        for (const std::string& caption : captions) buttons.push_back(AddButton(caption));
        return WindowManager::Init();
    }
    void TakeAccepted(int) override {}
};

// The buttons' geometry in the window: each shows its whole caption, lies
// inside the window below the list, and covers no other. Returns how many
// rows they take.
int checkButtons(QWidget* root, QWidget* list, const std::vector<QPushButton*>& buttons, const char* when) {
    std::vector<int> tops;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = buttons[i];
        const QString caption = b->text().remove('&');
        EXPECT_TRUE(b->isVisible()) << when << ' ' << caption.toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << when << ": the caption of " << caption.toStdString() << " is cut";
        EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(caption)) << when << ' ' << caption.toStdString();
        EXPECT_TRUE(root->rect().contains(b->geometry())) << when << ' ' << caption.toStdString() << " is outside";
        EXPECT_GT(b->geometry().top(), list->geometry().bottom()) << when << ' ' << caption.toStdString();
        for (size_t k = i + 1; k < buttons.size(); ++k)
            EXPECT_FALSE(b->geometry().intersects(buttons[k]->geometry()))
                << when << ' ' << caption.toStdString() << " covers " << buttons[k]->text().toStdString();
        if (std::find(tops.begin(), tops.end(), b->y()) == tops.end()) tops.push_back(b->y());
    }
    // The window's order reads along each row, row after row.
    for (size_t i = 1; i < buttons.size(); ++i) {
        const QRect a = buttons[i - 1]->geometry(), b = buttons[i]->geometry();
        EXPECT_TRUE(a.top() < b.top() || (a.top() == b.top() && a.right() < b.left())) << when << ' ' << i;
    }
    return int(tops.size());
}

// Opens a ButtonBar and finds its list, its buttons and its window.
struct ButtonRowTest : LayoutTest {
    QWidget* root = nullptr;
    QTableWidget* list = nullptr;
    std::vector<QPushButton*> buttons;
    QMdiSubWindow* sub = nullptr;
    bool open(const ButtonBar& w) {
        root = opened();
        if (!root) return false;
        list = child<QTableWidget>(root, w.list);
        if (!waitFor([&] { return list && list->rowCount() == 30; })) return false;
        for (int id : w.buttons) buttons.push_back(child<QPushButton>(root, id));
        sub = frame.mdiArea()->activeSubWindow();
        return sub && std::count(buttons.begin(), buttons.end(), nullptr) == 0;
    }
};

TEST_F(ButtonRowTest, TooWideForItsWindowItWrapsWithEveryCaptionWhole) {
    ButtonBar w({"&ISPIS", "&CENOVNIK", "CENOVNIK (&EUR)", "OBRAČUN CENA (EUR)", "OBRADA CENOVNIKA", "KREIRAJ KOPIJU",
                 "CENE PO KOMITENTIMA", "&ATRIBUTI", "UVOZ CENA", "EKSPORT >>> .txt", "&UPIT", "&Insert", "&Close",
                 "&Help"});
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(open(w));

    // The window opens within the area, as wide as it holds; the buttons
    // need more than its width and take further rows.
    const QSize area = frame.mdiArea()->viewport()->size();
    EXPECT_LE(sub->width(), area.width());
    EXPECT_LE(sub->height(), area.height());
    EXPECT_GE(sub->width(), area.width() * 9 / 10);
    const int rows = checkButtons(root, list, buttons, "opened");
    EXPECT_GE(rows, 2);
    // The list still shows rows.
    EXPECT_GE(list->viewport()->height() / list->rowHeight(0), 5);

    // Made narrower, the buttons take more rows and still fit whole.
    sub->resize(520, sub->height());
    QTest::qWait(50);
    EXPECT_GT(checkButtons(root, list, buttons, "narrowed"), rows);
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

TEST_F(ButtonRowTest, FewButtonsStandInOneRowAtTheRight) {
    ButtonBar w({"&Insert", "&Close", "&Help"});
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(open(w));
    EXPECT_EQ(checkButtons(root, list, buttons, "opened"), 1);
    // The last button ends where the list does, at the window's right.
    EXPECT_EQ(buttons.back()->geometry().right(), list->geometry().right());
    // Narrowed while they still fit, they keep their one row.
    sub->resize(520, sub->height());
    QTest::qWait(50);
    EXPECT_EQ(checkButtons(root, list, buttons, "narrowed"), 1);
    EXPECT_EQ(buttons.back()->geometry().right(), list->geometry().right());
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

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

TEST_F(LayoutTest, WindowOpensWideEnoughForItsCaption) {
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

TEST_F(LayoutTest, TallFormKeepsItsControlsWholeAndScrolls) {
    frame.resize(1024, 480);
    QTest::qWait(50);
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

// ---- lines of controls ----

// A form whose controls stand several to a line, as the invoice form's
// first tab: a code with its lookup button, its name and a check; a date
// with an option group; a plain entry below. On the window or on a page.
struct LinedForm : dh::ui::WindowManager {
    explicit LinedForm(bool paged) : WindowManager("TestLinedForm", "Faktura"), paged(paged) {}
    bool paged;
    std::string kupac = "00001", naziv = "Kupac d.o.o.", datum, porez = "Ima", opis;
    int check = 0;
    std::vector<int> line1, line2;
    int plain = 0, plainPrompt = 0, line1Prompt = 0, radiosOf = 0;
    int Init() override {
        if (paged) {
            const int sheet = AddSheet({"&1) General", "&2) Ostalo"});
            OnTab(sheet, 0);
        }
        BeginRow();
        line1Prompt = AddPrompt("KUPAC:");
        line1 = {AddEntry("", dh::ui::Binding::of(kupac, "KUPAC"), "@n05"), AddButton("..."),
                 AddString(dh::ui::Binding::of(naziv, "NAZIV"), "@s30"), AddCheck("CRF", dh::ui::Binding::of(check))};
        BeginRow();
        line2 = {AddEntry("DATUM:", dh::ui::Binding::of(datum, "DATUM"), "@d6"),
                 AddOption("OBRAČUN PDVa", dh::ui::Binding::of(porez), {{"Ima", "Ima"}, {"Nema", "Nema"}})};
        radiosOf = line2.back();
        EndRow();
        plain = AddEntry("OPIS:", dh::ui::Binding::of(opis, "OPIS"), "@s30");
        plainPrompt = plain - 1;
        if (paged) EndTab();
        AddButton("&OK");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
};

TEST_F(LayoutTest, ControlsOfALineStandSideBySide) {
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged ? "on a tab page" : "on the window");
        LinedForm w(paged);
        WindowThread t(fe, [&] { w.Run(); });
        QWidget* root = opened();
        ASSERT_NE(root, nullptr);
        auto at = [&](int id) {
            QWidget* c = child<QWidget>(root, id);
            EXPECT_NE(c, nullptr) << id;
            return c ? QRect(c->mapTo(root, QPoint(0, 0)), c->size()) : QRect();
        };
        for (const auto& line : {w.line1, w.line2}) {
            // One line: every control beside the one before it, their
            // middles at the same height.
            for (size_t i = 1; i < line.size(); ++i) {
                const QRect before = at(line[i - 1]), here = at(line[i]);
                EXPECT_GE(here.left(), before.right()) << "control " << line[i] << " is not right of " << line[i - 1];
                EXPECT_NEAR(here.center().y(), before.center().y(), 3) << "control " << line[i] << " is off the line";
            }
        }
        EXPECT_GT(at(w.line2.front()).top(), at(w.line1.front()).bottom()) << "the second line is below the first";
        EXPECT_GT(at(w.plain).top(), at(w.line2.front()).bottom()) << "a plain entry stands below the lines";
        // The line's prompt stands in the prompts' column, its first entry
        // where the plain entry starts; the entry is as wide as its picture.
        EXPECT_EQ(at(w.line1Prompt).left(), at(w.plainPrompt).left());
        EXPECT_EQ(at(w.line1.front()).left(), at(w.plain).left());
        EXPECT_LT(at(w.line1.front()).width(), at(w.plain).width());
        EXPECT_EQ(child<QLabel>(root, w.line1Prompt)->buddy(), child<QWidget>(root, w.line1.front()));
        // The lookup button is as narrow as its text.
        EXPECT_LT(at(w.line1[1]).width(), 60);
        // The option group's radios stand side by side within the line.
        auto* box = child<QGroupBox>(root, w.radiosOf);
        ASSERT_NE(box, nullptr);
        const QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        EXPECT_EQ(radios[0]->mapTo(root, QPoint(0, 0)).y(), radios[1]->mapTo(root, QPoint(0, 0)).y());
        EXPECT_GT(radios[1]->mapTo(root, QPoint(0, 0)).x(), radios[0]->mapTo(root, QPoint(0, 0)).x());
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

}  // namespace
}  // namespace dh::gui

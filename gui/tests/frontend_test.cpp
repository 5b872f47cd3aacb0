#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The Qt front end on the offscreen platform: a window of every control kind
// becomes the right widgets with the model's values, states, rows and
// colours; typed values, button presses and the close box reach the window
// thread; a called window disables its caller; a failing window closes.
#include "gui/tests/gui_test_support.h"
#include "gui/qt_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTest>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "datalib/runtime/runtime.h"
#include "gui/frame.h"
#include "gui/grouped_header.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

// A window of every control kind. Pressing "&OK" closes it as completed.
class AllKinds : public dh::ui::WindowManager {
public:
    AllKinds() : WindowManager("TestAllKinds", "Sve kontrole") {}
    std::string code = "A01", note = "prva linija", kind = "2", choice = "dva", combo = "slobodno";
    std::string flag = "1", image;
    int count = 7;
    int ok = 0, list = 0, sheet = 0, progress = 0, entry = 0;
    std::atomic<int> accepted{0};

    int Init() override {
        AddSheet({"&1) Šifra", "&2) Naziv"});
        sheet = 1;
        entry = AddEntry("Šifra:", dh::ui::Binding::of(code, "code"), "@s5");
        AddText("Napomena:", dh::ui::Binding::of(note, "note"));
        AddString(dh::ui::Binding::of(code, "shown"));
        AddCheck("&Aktivan", dh::ui::Binding::of(flag, "flag"));
        AddOption("Vrsta", dh::ui::Binding::of(kind, "kind"), {{"Prva", "1"}, {"Druga", "2"}});
        AddDropList("Izbor:", dh::ui::Binding::of(choice, "choice"), {{"jedan", "jedan"}, {"dva", "dva"}});
        AddDropList("Kombinacija:", dh::ui::Binding::of(combo, "combo"), {{"a", "a"}}, true);
        AddSpin("Broj:", dh::ui::Binding::of(count, "count"), 0, 99);
        list = AddList();
        auto& l = C(list);
        l.columns = {{.header = "Šifra", .group = "Artikal", .width = 6},
                     {.header = "Naziv", .group = "Artikal", .width = 20, .colored = true},
                     {.header = "", .width = 2, .icon = true},
                     {.header = "Cena", .picture = "@n10.2", .align = 'R', .editable = true}};
        l.rows = {{{"001", "Čokolada", "", "120.00"}, {"", "", "~ok.ico", ""}, {dh::ui::kRed, dh::ui::kDefaultColor, 255, 0}},
                  {{"002", "Šećer", "", "95.50"}, {"", "", "", ""}, {}}};
        l.selected = 1;
        l.popup = {{"&Insert"}, {"&Change", false}};
        AddImage(dh::ui::Binding::of(image, "image"));
        progress = AddProgress(0, 10);
        C(progress).value = "4";
        AddButton("&Help");
        C(AddButton("&Help")).hidden = true;
        ok = AddButton("&OK");
        C(ok).isDefault = true;
        int off = AddButton("&Cancel");
        Disable(off);
        return WindowManager::Init();
    }
    void TakeAccepted(int control) override {
        ++accepted;
        if (control == ok) Close(dh::ui::RequestCompleted);
    }
};

// A host frame of 1024 x 720 shown for the front end's windows while it lives.
struct ShownFrame {
    explicit ShownFrame(QtFrontEnd& fe) : fe(fe) {
        fe.setFrame(&frame);
        frame.resize(1024, 720);
        frame.show();
    }
    ~ShownFrame() { fe.setFrame(nullptr); }
    QtFrontEnd& fe;
    MainFrame frame{FrameDescription{}};
};

struct FrontEndTest : ::testing::Test {
    static void SetUpTestSuite() {
        ensureApp();
    }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);

    int lastOpened() const {
        auto ids = fe.openWindows();
        return ids.empty() ? 0 : ids.back();
    }
    template <class W>
    W* child(QWidget* root, int id) {
        return root->findChild<W*>(QString("c%1").arg(id));
    }
    // The entry of control id in the window opened last, once it has the
    // focus; nullptr when it never got it. The id is read as the window
    // sets it in its thread.
    QLineEdit* focusEntry(const int& id) {
        if (!waitFor([&] { return lastOpened() != 0; })) return nullptr;
        QWidget* root = fe.windowWidget(lastOpened());
        QLineEdit* entry = nullptr;
        if (!waitFor([&] { return (entry = child<QLineEdit>(root, id)) != nullptr; })) return nullptr;
        root->activateWindow();
        entry->setFocus();
        return waitFor([&] { return entry->hasFocus(); }) ? entry : nullptr;
    }
};

TEST_F(FrontEndTest, EveryControlKindBecomesItsWidget) {
    AllKinds w;
    std::atomic<int> response{0};
    WindowThread t(fe, [&] { response = w.Run(); });
    ASSERT_TRUE(waitFor([&] { return lastOpened() != 0; }));
    QWidget* root = fe.windowWidget(lastOpened());
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(waitFor([&] { return root->windowTitle() == "Sve kontrole"; }));

    // One widget per control, of the kind's class, named after its id.
    const std::vector<std::pair<std::string, const char*>> kinds{
        {"sheet", "QTabBar"},         {"prompt", "QLabel"},   {"entry", "QLineEdit"},    {"text", "QPlainTextEdit"},
        {"string", "QLabel"},         {"check", "QCheckBox"}, {"option", "QGroupBox"},   {"drop list", "QComboBox"},
        {"combo", "QComboBox"},       {"spin", "QSpinBox"},   {"list", "QTableWidget"},  {"image", "QLabel"},
        {"progress", "QProgressBar"}, {"button", "QPushButton"}};
    for (const auto& [kind, cls] : kinds) {
        bool found = false;
        for (QWidget* c : root->findChildren<QWidget*>())
            if (c->property("dhKind").toString().toStdString() == kind) {
                found = true;
                EXPECT_TRUE(c->inherits(cls)) << kind << " is " << c->metaObject()->className();
            }
        EXPECT_TRUE(found) << "no widget for " << kind;
    }

    // Values as the model shows them.
    auto* entry = child<QLineEdit>(root, w.entry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().trimmed(), "A01");
    EXPECT_EQ(root->findChild<QPlainTextEdit*>()->toPlainText(), "prva linija");
    EXPECT_TRUE(root->findChild<QCheckBox*>()->isChecked());
    auto radios = root->findChild<QGroupBox*>()->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_TRUE(radios[1]->isChecked());
    auto combos = root->findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2);
    EXPECT_EQ(combos[0]->currentText(), "dva");
    EXPECT_FALSE(combos[0]->isEditable());
    EXPECT_TRUE(combos[1]->isEditable());
    EXPECT_EQ(root->findChild<QSpinBox*>()->value(), 7);
    EXPECT_EQ(root->findChild<QProgressBar*>()->value(), 4);
    EXPECT_EQ(root->findChild<QProgressBar*>()->maximum(), 10);
    auto* tabs = root->findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "&1) Šifra");

    // The list: grouped headers, cells, per-row colours, icons, the selected
    // row, in-place editing only in its editable column.
    auto* list = child<QTableWidget>(root, w.list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->columnCount(), 4);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Šifra");
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "Naziv");
    auto* grouped = dynamic_cast<GroupedHeader*>(list->horizontalHeader());
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(grouped->span(1), std::make_pair(0, 1)) << "\"Artikal\" spans Šifra and Naziv";
    EXPECT_EQ(list->item(0, 1)->text(), "Čokolada");
    EXPECT_EQ(list->item(1, 3)->text(), "95.50");
    EXPECT_EQ(list->item(0, 1)->foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(list->item(0, 0)->data(Qt::ForegroundRole).isValid()) << "only the coloured column is painted";
    EXPECT_EQ(list->item(0, 2)->data(Qt::UserRole + 3).toString(), "~ok.ico");
    EXPECT_FALSE(list->item(0, 2)->icon().isNull());
    EXPECT_TRUE(list->item(1, 2)->icon().isNull());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(list->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ((list->item(1, 3)->textAlignment() & Qt::AlignHorizontal_Mask), Qt::AlignRight);

    // Buttons: default, disabled, hidden.
    int visibleHelp = 0;
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->text() == "&OK") EXPECT_TRUE(b->isDefault());
        if (b->text() == "&Cancel") EXPECT_FALSE(b->isEnabled());
        if (b->text() == "&Help" && !b->isHidden()) ++visibleHelp;
    }
    EXPECT_EQ(visibleHelp, 1);

    // A typed value reaches the bound variable; OK closes the window.
    entry->setText("B02");
    emit entry->editingFinished();
    child<QPushButton>(root, w.ok)->click();
    EXPECT_TRUE(t.join());
    EXPECT_EQ(response, dh::ui::RequestCompleted);
    EXPECT_EQ(w.code, "B02");
    EXPECT_TRUE(waitFor([&] { return fe.openWindows().empty(); }));
}

// Two text entries whose pictures pad them with blanks, on a window whose
// timer shows it again every hundredth of a second.
class Padded : public dh::ui::WindowManager {
public:
    Padded() : WindowManager("TestPadded", "Unos") {}
    std::string code, name = "Pera";
    int first = 0, second = 0, ok = 0;
    std::atomic<int> ticks{0}, acceptedSecond{0};
    int Init() override {
        first = AddEntry("Šifra:", dh::ui::Binding::of(code, "code"), "@s6");
        second = AddEntry("Naziv:", dh::ui::Binding::of(name, "name"), "@s20");
        ok = AddButton("&OK");
        SetTimer(1);
        return WindowManager::Init();
    }
    void TakeTimer() override { ++ticks; }
    void TakeAccepted(int control) override {
        if (control == second) ++acceptedSecond;
        if (control == ok) Close(dh::ui::RequestCompleted);
    }
};

TEST_F(FrontEndTest, TypedTextIsKeptWholeInAPaddedEntry) {
    Padded w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return lastOpened() != 0; }));
    QWidget* root = fe.windowWidget(lastOpened());
    ASSERT_TRUE(waitFor([&] { return child<QLineEdit>(root, w.second) != nullptr; }));
    auto* first = child<QLineEdit>(root, w.first);
    auto* second = child<QLineEdit>(root, w.second);
    // The padding is not shown: the cursor stands after what the value holds.
    ASSERT_TRUE(waitFor([&] { return second->text() == "Pera"; }));
    EXPECT_EQ(first->text(), "");

    root->activateWindow();
    first->setFocus();
    ASSERT_TRUE(waitFor([&] { return first->hasFocus(); }));
    first->insert("12");
    // The timer shows the window again while the user types.
    const int seen = w.ticks;
    ASSERT_TRUE(waitFor([&] { return w.ticks > seen + 3; }));
    EXPECT_EQ(first->text(), "12");

    // Leaving the field hands the whole text over; passing through a field
    // without changing it hands nothing over.
    second->setFocus();
    ASSERT_TRUE(waitFor([&] { return second->hasFocus(); }));
    first->setFocus();
    ASSERT_TRUE(waitFor([&] { return first->hasFocus(); }));
    ASSERT_TRUE(waitFor([&] { return first->text() == "12"; }));
    child<QPushButton>(root, w.ok)->click();
    EXPECT_TRUE(t.join());
    EXPECT_EQ(w.code, "12");
    EXPECT_EQ(w.name, "Pera");
    EXPECT_EQ(w.acceptedSecond, 0);
}

// A list whose column widths and popup choices the window records.
class Formats : public dh::ui::WindowManager {
public:
    Formats() : WindowManager("TestFormats", "Formati") {}
    int list = 0;
    std::mutex m;
    std::vector<std::string> widths;
    std::vector<std::pair<std::string, std::string>> popups;
    int Init() override {
        list = AddList();
        auto& l = C(list);
        l.columns = {{.header = "Šifra", .width = 6}, {.header = "Naziv", .width = 20}};
        l.rows = {{{"001", "Čokolada"}, {}, {}}};
        l.popup = {{"Save List Format"}, {"List Format: Uska"}};
        return WindowManager::Init();
    }
    void TakeEvent(const dh::ui::Event& e) override {
        std::lock_guard lock(m);
        if (e.kind == dh::ui::EventKind::Columns) widths.push_back(e.text);
        if (e.kind == dh::ui::EventKind::Popup) {
            popups.emplace_back(e.text, e.text2);
            if (e.text.rfind("List Format: ", 0) == 0) Close(dh::ui::RequestCompleted);
        }
        WindowManager::TakeEvent(e);
    }
};

// Chooses the popup item with that caption once the list's popup shows.
void choosePopupItem(const QString& caption) {
    QTimer::singleShot(50, [caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == caption) menu->setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
}

TEST_F(FrontEndTest, ColumnWidthsAndSavedFormatsReachTheList) {
    Formats w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return lastOpened() != 0; }));
    QWidget* root = fe.windowWidget(lastOpened());
    QTableWidget* table = nullptr;
    ASSERT_TRUE(waitFor([&] { return (table = child<QTableWidget>(root, w.list)) && table->rowCount() == 1; }));

    // The user widens the second column to about 30 characters.
    const int digit = table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    EXPECT_GT(table->columnWidth(1), 20 * digit);
    table->horizontalHeader()->resizeSection(1, 30 * digit + 10);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard lock(w.m);
        return !w.widths.empty();
    }));
    {
        std::lock_guard lock(w.m);
        EXPECT_EQ(w.widths, std::vector<std::string>{"6,30"});
    }

    // Saving the format asks its name; a cancelled name saves nothing.
    choosePopupItem("Save List Format");
    QTimer::singleShot(150, [] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setTextValue("  Široka ");
        d->accept();
    });
    emit table->customContextMenuRequested(QPoint(5, 5));
    choosePopupItem("Save List Format");
    QTimer::singleShot(150, [] {
        if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    emit table->customContextMenuRequested(QPoint(5, 5));
    choosePopupItem("List Format: Uska");
    emit table->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(t.join());
    const std::vector<std::pair<std::string, std::string>> expected{{"Save List Format", "Široka"},
                                                                    {"List Format: Uska", ""}};
    EXPECT_EQ(w.popups, expected);
}

// A list window that calls a form in its own thread on its button.
class Caller : public dh::ui::WindowManager {
public:
    Caller() : WindowManager("TestCaller", "Lista") {}
    int call = 0;
    int calledResponse = 0;
    int Init() override {
        call = AddButton("&Change");
        return WindowManager::Init();
    }
    void TakeAccepted(int control) override {
        if (control != call) return;
        dh::ui::WindowManager form("TestForm", "Forma");
        calledResponse = form.Run();
        Close(dh::ui::RequestCompleted);
    }
};

TEST_F(FrontEndTest, CalledWindowDisablesItsCallerUntilItCloses) {
    ShownFrame shown(fe);
    MainFrame& frame = shown.frame;
    Caller w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    const int list = fe.openWindows()[0];
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    ASSERT_TRUE(waitFor([&] { return fe.windowWidget(list)->findChild<QPushButton*>() != nullptr; }));
    fe.windowWidget(list)->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 2; }));
    EXPECT_FALSE(fe.windowWidget(list)->isEnabled());
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    // The close box of the form cancels it; the caller takes input again.
    const int form = fe.openWindows()[1];
    dh::ui::Input close;
    close.kind = dh::ui::Input::Close;
    fe.post(form, close);
    EXPECT_TRUE(t.join());
    EXPECT_EQ(w.calledResponse, dh::ui::RequestCancelled);
    EXPECT_TRUE(waitFor([&] { return fe.openWindows().empty(); }));
}

// A window whose handler throws.
class Failing : public dh::ui::WindowManager {
public:
    Failing() : WindowManager("TestFailing", "Pada") {}
    int Init() override {
        AddButton("&Go");
        return WindowManager::Init();
    }
    void TakeAccepted(int) override { throw std::runtime_error("kvar"); }
};

TEST_F(FrontEndTest, WindowThatThrowsClosesOnlyItself) {
    Failing bad;
    AllKinds good;
    std::atomic<bool> threw{false};
    WindowThread tg(fe, [&] { good.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    WindowThread tb(fe, [&] {
        try {
            bad.Run();
        } catch (const std::exception&) {
            threw = true;
        }
    });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 2; }));
    const int badId = fe.openWindows()[1];
    ASSERT_TRUE(waitFor([&] { return fe.windowWidget(badId)->findChild<QPushButton*>() != nullptr; }));
    fe.windowWidget(badId)->findChild<QPushButton*>()->click();
    EXPECT_TRUE(tb.join());
    EXPECT_TRUE(threw);
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    const int goodId = fe.openWindows()[0];
    EXPECT_EQ(fe.windowWidget(goodId)->windowTitle(), "Sve kontrole");
    fe.windowWidget(goodId)->findChild<QPushButton*>(QString("c%1").arg(good.ok))->click();
    EXPECT_TRUE(tg.join());
}

TEST_F(FrontEndTest, ToolbarActsOnTheActiveWindow) {
    struct Tb : dh::ui::WindowManager {
        Tb() : WindowManager("TestToolbar", "Alati") { model_.toolbar = dh::ui::TbInsert | dh::ui::TbNext; }
        std::vector<unsigned> got;
        void TakeToolbar(unsigned a) override {
            got.push_back(a);
            if (a == dh::ui::TbNext) Close(dh::ui::RequestCompleted);
        }
    } w;
    ShownFrame shown(fe);
    MainFrame& frame = shown.frame;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return frame.mdiArea()->activeSubWindow() != nullptr; }));
    auto actions = frame.navigationBar()->actions();
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions[0]->toolTip(), "Go to the First Page");
    actions[0]->trigger();  // First: this window does not take it
    actions[8]->trigger();  // Insert
    actions[4]->trigger();  // Next
    EXPECT_TRUE(t.join());
    EXPECT_EQ(w.got, (std::vector<unsigned>{dh::ui::TbInsert, dh::ui::TbNext}));
}

// A window opened while another is maximised opens maximised as well,
// filling the area with its title in the frame (not small in the corner);
// the first goes back to its own size.
TEST_F(FrontEndTest, WindowOpenedBesideAMaximisedOneFillsTheArea) {
    ShownFrame shown(fe);
    MainFrame& frame = shown.frame;
    struct Simple : dh::ui::WindowManager {
        explicit Simple(const char* procedure) : WindowManager(procedure, procedure) {}
        std::string naziv;
        int Init() override {
            AddEntry("Naziv:", dh::ui::Binding::of(naziv, "naziv"), "@s30");
            AddButton("&OK");
            return WindowManager::Init();
        }
        void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
    } first("TestFirst"), second("TestSecond");
    WindowThread t1(fe, [&] { first.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    QMdiSubWindow* a = frame.mdiArea()->subWindowList().at(0);
    a->showMaximized();
    const QSize area = frame.mdiArea()->viewport()->size();
    ASSERT_TRUE(waitFor([&] { return a->size() == area; }));
    WindowThread t2(fe, [&] { second.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 2; }));
    QMdiSubWindow* b = frame.mdiArea()->activeSubWindow();
    ASSERT_NE(b, a);
    QTest::qWait(100);
    EXPECT_TRUE(b->isMaximized());
    EXPECT_EQ(b->size(), area) << "a maximised window fills the area";
    EXPECT_GE(a->width(), a->sizeHint().width());
    EXPECT_GE(a->height(), a->sizeHint().height());
    fe.closeAll();
    EXPECT_TRUE(t2.join());
    EXPECT_TRUE(t1.join());
}

// Where a window opens: its kept place, never smaller than its contents,
// never outside the space.
TEST(WindowPlace, KeptGeometryIsMadeUsable) {
    const QSize wanted(300, 200), space(1000, 700);
    struct Case {
        dh::rt::WindowGeometry kept;
        QRect expected;
    } cases[] = {
        {{0, 0, 0, 0, false}, QRect(0, 0, 300, 200)},          // nothing kept: its contents' size
        {{50, 40, 500, 400, false}, QRect(50, 40, 500, 400)},  // kept as it was
        {{50, 40, 186, 68, false}, QRect(50, 40, 300, 200)},   // too small for its contents
        {{900, 650, 400, 300, false}, QRect(600, 400, 400, 300)},  // moved back inside
        {{-30, -20, 2000, 1500, false}, QRect(0, 0, 1000, 700)},   // no larger than the space
    };
    for (const Case& c : cases) EXPECT_EQ(usableGeometry(c.kept, wanted, space), c.expected);
}

// A window whose OK is the Enter key: Enter in a field hands the typed text
// over before it accepts the window.
TEST_F(FrontEndTest, EnterHandsTheTypedTextOverBeforeItAccepts) {
    struct EnterOk : dh::ui::WindowManager {
        EnterOk() : WindowManager("TestEnterOk", "Unos") {}
        std::string naziv;
        int entry = 0, ok = 0;
        int Init() override {
            entry = AddEntry("Naziv:", dh::ui::Binding::of(naziv, "naziv"), "@s30");
            ok = AddButton("&OK", dh::ui::key::Enter);
            return WindowManager::Init();
        }
        void TakeAccepted(int control) override {
            if (control == ok) Close(dh::ui::RequestCompleted);
        }
    } w;
    WindowThread t(fe, [&] { w.Run(); });
    QLineEdit* entry = focusEntry(w.entry);
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry, "Magacin Kraljevo");
    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_TRUE(t.join());
    EXPECT_EQ(w.naziv, "Magacin Kraljevo");
}

// Tab follows the window's order of its controls: from an entry past its
// lookup button (left out of the chain) to the next entry, through an entry
// made after the buttons, and to the buttons of the row below the window last.
TEST_F(FrontEndTest, TabFollowsTheWindowsOrderWithTheButtonRowLast) {
    struct Ordered : dh::ui::WindowManager {
        Ordered() : WindowManager("TestTabOrder", "Redosled") {}
        std::string sint, anal, naziv;
        int ok = 0, cancel = 0, first = 0, lookup = 0, second = 0, third = 0;
        int Init() override {
            ok = AddButton("&OK");  // made first, as a form makes its own buttons
            cancel = AddButton("&Cancel");
            first = AddEntry("SINTETIKA:", dh::ui::Binding::of(sint, "sint"), "@s3");
            lookup = AddButton("...");
            C(lookup).skip = true;
            second = AddEntry("ANALITIKA:", dh::ui::Binding::of(anal, "anal"), "@s5");
            third = AddEntry("NAZIV:", dh::ui::Binding::of(naziv, "naziv"), "@s30");
            return WindowManager::Init();
        }
        void TakeAccepted(int control) override {
            if (control == ok || control == cancel) Close(dh::ui::RequestCompleted);
        }
    } w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_NE(focusEntry(w.first), nullptr);
    QWidget* root = fe.windowWidget(lastOpened());
    for (int expected : {w.second, w.third, w.ok, w.cancel, w.first}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == child<QWidget>(root, expected); }, 2000))
            << "Tab should reach control " << expected << ", is at "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
    EXPECT_FALSE(child<QWidget>(root, w.lookup)->focusPolicy() & Qt::TabFocus);
    QTest::mouseClick(child<QPushButton>(root, w.ok), Qt::LeftButton);
    ASSERT_TRUE(t.join());
}

// A list window opens wide enough to show all its columns, and no wider than
// the area it opens in.
TEST_F(FrontEndTest, ListWindowOpensWideEnoughForItsColumns) {
    ShownFrame shown(fe);
    MainFrame& frame = shown.frame;
    struct Listed : dh::ui::WindowManager {
        explicit Listed(int width) : WindowManager("TestListWidth", "Stavke"), width_(width) {}
        int list = 0, width_;
        int Init() override {
            list = AddList();
            for (const char* h : {"SINTETIKA", "ANALITIKA", "NAZIV KONTA", "DATUM", "NALOG", "OPIS"})
                C(list).columns.push_back({.header = h, .width = width_});
            AddButton("&Close");
            return WindowManager::Init();
        }
        void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
    };
    const QSize area = frame.mdiArea()->viewport()->size();
    for (int width : {8, 60}) {  // columns that fit the area, and columns wider than it
        Listed w(width);
        WindowThread t(fe, [&] { w.Run(); });
        ASSERT_TRUE(waitFor([&] { return lastOpened() != 0 && fe.windowWidget(lastOpened()); }));
        QWidget* root = fe.windowWidget(lastOpened());
        QTableWidget* table = nullptr;
        ASSERT_TRUE(waitFor([&] { return (table = child<QTableWidget>(root, w.list)) != nullptr; }));
        QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QTest::qWait(50);
        int columns = 0;
        for (int i = 0; i < table->columnCount(); ++i) columns += table->columnWidth(i);
        EXPECT_LE(sub->width(), area.width()) << "columns of " << width;
        if (columns + 100 < area.width()) {
            EXPECT_GE(table->viewport()->width(), columns) << "columns of " << width << " are cut";
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "columns of " << width;
        } else {
            EXPECT_EQ(sub->width(), area.width()) << "columns of " << width;
        }
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

// A prompt in front of a shown value stands in the same row as the value.
TEST_F(FrontEndTest, PromptOfAShownValueIsInItsRow) {
    struct Totals : dh::ui::WindowManager {
        Totals() : WindowManager("TestPromptRow", "Nalog") {}
        std::string count = "12";
        int prompt = 0, value = 0;
        int Init() override {
            prompt = AddPrompt("Br. stavki:");
            value = AddString(dh::ui::Binding::of(count, "UKSTAVKI"), "@n6");
            AddButton("&Close");
            return WindowManager::Init();
        }
        void TakeAccepted(int) override { Close(dh::ui::RequestCompleted); }
    } w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return lastOpened() != 0; }));
    QWidget* root = fe.windowWidget(lastOpened());
    QLabel *prompt = nullptr, *value = nullptr;
    ASSERT_TRUE(waitFor([&] {
        prompt = child<QLabel>(root, w.prompt);
        value = child<QLabel>(root, w.value);
        return prompt && value && prompt->isVisible();
    }));
    EXPECT_EQ(prompt->geometry().center().y(), value->geometry().center().y()) << "prompt and value on one row";
    EXPECT_LT(prompt->geometry().right(), value->geometry().left());
    fe.closeAll();
    ASSERT_TRUE(t.join());
}

// A progress window opens wide enough for its caption and its status, and
// its elapsed time goes on while the work is busy in one long step.
TEST_F(FrontEndTest, ProgressWindowIsUsableAndItsTimeRunsDuringALongStep) {
    ShownFrame shown(fe);
    MainFrame& frame = shown.frame;
    std::atomic<bool> release{false};
    WindowThread t(fe, [&] {
        dh::ui::ProgressWindow progress("TestProgress", "Executing query...");
        progress.Open();
        progress.Step(50, "Presabir u toku...");
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // one long statement
        progress.Shut();
    });
    struct Release {  // a failing test still lets the work end
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } releaseOnExit{release};
    ASSERT_TRUE(waitFor([&] { return lastOpened() != 0 && fe.windowWidget(lastOpened()); }));
    QWidget* root = fe.windowWidget(lastOpened());
    auto* status = root->findChild<QLabel*>("status");
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(waitFor([&] { return status->text().contains("Presabir u toku..."); }));
    QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_GE(sub->width(), 360);
    EXPECT_GE(sub->width(), sub->fontMetrics().horizontalAdvance("Executing query...") + 100);
    EXPECT_GE(status->width(), status->sizeHint().width()) << "status cut: " << status->text().toStdString();
    // The window thread shows nothing while it waits; the time still runs.
    EXPECT_TRUE(waitFor([&] { return status->text().trimmed().startsWith("0:00:01"); }, 5000)) << status->text().toStdString();
    release = true;
    ASSERT_TRUE(t.join());
}

}  // namespace
}  // namespace dh::gui

// A record form through the Qt front end on the offscreen platform, typed at
// with the keyboard and clicked with the mouse: what the user typed reaches
// the saved record whichever way the form is accepted (a click on OK, Alt+O,
// the frame toolbar), also when the window is still busy with the field
// before; a click is never lost because the window showed itself again
// while the mouse button was down; a number the picture cannot read is
// refused at its field.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "datalib/runtime/globals.h"
#include "gui/frame.h"
#include "gui/qt_frontend.h"
#include "gui/tests/gui_test_support.h"
#include "platform/db/registry.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/form.h"

// Cost centres: a code of up to six characters, a name, an amount.
struct GUIMT : dh::db::Table {
    dh::db::FixedText TM{this, "TM", 6};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Key PO_TM{this, "PO_TM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TM}};
    GUIMT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(GUIMT, GMT)

namespace {

std::string g_owner;  // the running test's database; set before any thread starts

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_gui"));

}  // namespace

const dh::db::TableInfo& GUIMT::def() {
    static const dh::db::TableInfo d{.label = "GUIMT", .prefix = "GMT", .name = "GUIMT", .owner = [] { return g_owner; }};
    return d;
}
DH_DEFINE_TABLE(GUIMT, GMT, 90)

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

// The cost-centre form. Its check of a field takes a while when asked to
// (a lookup on a busy server), so that the user types on meanwhile.
class MestaForm : public dh::ui::Form {
public:
    explicit MestaForm(int slowEntry) : Form("UpdateMesta", "Form GUIMT", GMT, *RELATE_GUIMT), slow_(slowEntry) {
        code = AddField("ŠIFRA:", GMT.TM, "@s6");
        name = AddField("NAZIV:", GMT.NAZIV, "@s30");
        amount = AddField("IZNOS:", GMT.IZNOS, "@n-15.2");
        AskOnCancel = dh::ui::CancelQuestion::None;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (!finalPass && slow_ && entry == (slow_ == 1 ? code : name)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ++slowChecks;
        }
        return true;
    }
    int code = 0, name = 0, amount = 0;
    std::atomic<int> slowChecks{0};

private:
    int slow_;
};

// The stored row of a code, in a thread of its own; nullopt when missing.
struct Row {
    std::string name;
    double amount = 0;
};
std::optional<Row> stored(const std::string& code) {
    std::optional<Row> out;
    dh::rt::startThread([&] {
        RELATE_GUIMT->Open();
        GMT.clear();
        GMT.TM = code;
        if (ACCESS_GUIMT->TryFetch(GMT.PO_TM) == 0) out = Row{GMT.NAZIV.clipped(), GMT.IZNOS};
        RELATE_GUIMT->Close();
    }).join();
    return out;
}

// The record saved by a form that closes, nullopt when it did not close or
// saved nothing.
std::optional<Row> savedOnClose(WindowThread& t, const std::string& code, const char* why = "the form did not close") {
    if (!t.join(5000)) {
        ADD_FAILURE() << why;
        return std::nullopt;
    }
    return stored(code);
}

// The form closes and the saved record of `code` has that name.
void expectSaved(WindowThread& t, const std::string& code, const std::string& name,
                 const char* why = "the form did not close") {
    const auto row = savedOnClose(t, code, why);
    ASSERT_TRUE(row) << "no record " << code;
    EXPECT_EQ(row->name, name);
}

void insertRow(const std::string& code, const std::string& name) {
    dh::rt::startThread([&] {
        RELATE_GUIMT->Open();
        GMT.clear();
        GMT.TM = code;
        GMT.NAZIV = name;
        EXPECT_EQ(ACCESS_GUIMT->Insert(), 0);
        RELATE_GUIMT->Close();
    }).join();
}

class FormInput : public dh::testing::DbTest {
protected:
    static void SetUpTestSuite() { ensureApp(); }
    void SetUp() override {
        DbTest::SetUp();
        g_owner = owner;
        GLO_NAME = "tester";
        fe.setFrame(&frame);
        frame.show();
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        connect = QObject::connect(&fe, &QtFrontEnd::windowUpdated, [this] { ++updates; });
        // A message box no test step answers fails the test instead of
        // waiting for ever.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                boxSince = 0;
                return;
            }
            if (++boxSince < 20) return;
            ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
            box->reject();
        });
        watchdog.start(200);
    }
    void TearDown() override {
        watchdog.stop();
        QObject::disconnect(connect);
        fe.setFrame(nullptr);
        DbTest::TearDown();
    }

    // Runs the form for a new record (or, with a code, for that record's
    // change) in a window thread; form is set once it is built.
    std::unique_ptr<WindowThread> start(int slowEntry, const std::string& change = {}) {
        auto t = std::make_unique<WindowThread>(
            fe,
            [this, slowEntry, change] {
                RELATE_GUIMT->Open();
                if (!change.empty()) {
                    GMT.clear();
                    GMT.TM = change;
                    ACCESS_GUIMT->Fetch(GMT.PO_TM);
                }
                MestaForm f(slowEntry);
                form = &f;
                f.Run();
                form = nullptr;
                RELATE_GUIMT->Close();
            },
            change.empty() ? dh::ui::InsertRecord : dh::ui::ChangeRecord);
        EXPECT_TRUE(waitFor([&] { return !fe.openWindows().empty() && form; }));
        root = fe.openWindows().empty() ? nullptr : fe.windowWidget(fe.openWindows().back());
        EXPECT_TRUE(root);
        if (root) {
            // The user starts in the form's first field (the test puts the
            // focus there itself when the platform is slow to).
            QWidget* first = widget(form.load()->code);
            auto ready = [&] {
                if (QApplication::focusWidget() == first) return true;
                root->activateWindow();
                first->setFocus(Qt::MouseFocusReason);
                return false;
            };
            EXPECT_TRUE(waitFor(ready)) << "the form's first field has no focus";
        }
        return t;
    }
    QWidget* widget(int id) const { return root ? root->findChild<QWidget*>(QString("c%1").arg(id)) : nullptr; }
    QPushButton* button(const char* text) const {
        for (QPushButton* b : root->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    // Keys as the keyboard sends them: to the widget with the focus.
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    // The code, Tab, the name, as the user types them in a new record.
    static void typeCodeAndName(const QString& code, const QString& name) {
        type(code);
        key(Qt::Key_Tab);
        type(name);
    }

    MainFrame frame{FrameDescription{}};
    QtFrontEnd fe;
    dh::ui::ScopedFrontEnd scoped{fe};
    QMetaObject::Connection connect;
    std::atomic<int> updates{0};
    QTimer watchdog;
    int boxSince = 0;
    std::atomic<MestaForm*> form{nullptr};
    QWidget* root = nullptr;
};

// How the user accepts the form once the name is typed, the focus still in
// the name's field.
enum class Accept { ClickOk, AltO, ToolbarNext };

class AcceptWays : public FormInput, public ::testing::WithParamInterface<Accept> {};

TEST_P(AcceptWays, TypedTextReachesTheSavedRecord) {
    insertRow("4", "Stari naziv");
    auto t = start(0, "4");
    ASSERT_NE(form.load(), nullptr);
    widget(form.load()->name)->setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widget(form.load()->name); }));
    static_cast<QLineEdit*>(widget(form.load()->name))->selectAll();
    type("Magacin Kraljevo");
    switch (GetParam()) {
    case Accept::ClickOk: QTest::mouseClick(button("&OK"), Qt::LeftButton); break;
    case Accept::AltO: key(Qt::Key_O, Qt::AltModifier); break;
    case Accept::ToolbarNext: frame.navigationBar()->actions()[4]->trigger(); break;
    }
    expectSaved(*t, "4", "Magacin Kraljevo");
}

INSTANTIATE_TEST_SUITE_P(Ways, AcceptWays, ::testing::Values(Accept::ClickOk, Accept::AltO, Accept::ToolbarNext),
                         [](const ::testing::TestParamInfo<Accept>& i) {
                             switch (i.param) {
                             case Accept::ClickOk: return std::string("ClickOnOk");
                             case Accept::AltO: return std::string("AltO");
                             case Accept::ToolbarNext: return std::string("ToolbarNext");
                             }
                             return std::string();
                         });

TEST_F(FormInput, TextTypedWhileTheFormChecksTheFieldBeforeIsKept) {
    auto t = start(1);
    ASSERT_NE(form.load(), nullptr);
    type("4");
    const int seen = updates;
    key(Qt::Key_Tab);
    type("Magacin");
    // The form shows itself again once its check of the code is done,
    // while the user is typing the name.
    ASSERT_TRUE(waitFor([&] { return form.load() && form.load()->slowChecks == 1 && updates > seen; }));
    QTest::qWait(50);
    type(" Kraljevo");
    key(Qt::Key_O, Qt::AltModifier);
    expectSaved(*t, "4", "Magacin Kraljevo");
}

TEST_F(FormInput, FirstClickOnOkIsTakenWhileTheFormShowsItselfAgain) {
    auto t = start(2);
    ASSERT_NE(form.load(), nullptr);
    typeCodeAndName("5", "Srem");
    // The mouse goes down on OK: the name's field hands its text over and
    // the form, busy checking it, shows itself again before the button is
    // let go.
    QPushButton* ok = button("&OK");
    QTest::mousePress(ok, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return form.load() && form.load()->slowChecks == 1; }));
    QTest::qWait(100);
    QTest::mouseRelease(ok, Qt::LeftButton);
    expectSaved(*t, "5", "Srem", "the first click on OK was lost");
}

TEST_F(FormInput, NumberThePictureCannotReadIsRefusedAtItsField) {
    auto t = start(0);
    ASSERT_NE(form.load(), nullptr);
    typeCodeAndName("6", "Banat");
    key(Qt::Key_Tab);
    type("15abc000");
    // The refusal is answered as soon as it shows.
    std::string refusal;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text().toStdString();
            box->accept();
        }
    });
    answerer.start(20);
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return !refusal.empty(); }));
    EXPECT_NE(refusal.find("15abc000"), std::string::npos) << refusal;
    // The form stays open, the amount's field has the focus again.
    auto* amount = static_cast<QLineEdit*>(widget(form.load()->amount));
    // The frame is active again once the message box has gone (the window
    // manager's doing).
    auto refocused = [&] {
        if (!frame.isActiveWindow()) frame.activateWindow();
        return QApplication::focusWidget() == amount;
    };
    ASSERT_TRUE(waitFor(refocused));
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_FALSE(t->done()) << "the OK given with the refused number was acted on";
    EXPECT_FALSE(stored("6"));
    amount->selectAll();
    type("15.000,50");  // the other form of the numbers is refused as well
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return refusal.find("15.000,50") != std::string::npos; }));
    ASSERT_TRUE(waitFor(refocused));
    amount->selectAll();
    type("15,000.50");
    key(Qt::Key_O, Qt::AltModifier);
    const auto row = savedOnClose(*t, "6");
    answerer.stop();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "Banat");
    EXPECT_EQ(row->amount, 15000.5);
}

}  // namespace
}  // namespace dh::gui

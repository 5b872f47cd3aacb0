// Tab pages on the offscreen platform: a form whose controls sit on two tab
// pages shows only the chosen page's controls; choosing a tab reaches the
// window as its tab event, and a field the window selects on another page
// brings that page to the front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#include <functional>
#include <memory>

#include "gui/tests/gui_test_support.h"
#include "gui/qt_frontend.h"
#include "platform/rt/text.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

// "Naziv:" on the first page, "Poreklo:" and "UKLONI" on the second, "&OK"
// below the pages. OK with a blank "Poreklo:" selects that field instead
// of closing, as a form does with a refused field.
class PagedForm : public dh::ui::WindowManager {
public:
    PagedForm() : WindowManager("TestPagedForm", "Form PAGED") {}
    std::string naziv = "Sir", poreklo;
    int sheet = 0, nazivId = 0, porekloId = 0, ukloni = 0, ok = 0, slow = 0;
    std::atomic<int> tabEvents{0}, lastTab{-1};

    int Init() override {
        sheet = AddSheet({"&1) General", "&2) Ostalo"});
        OnTab(sheet, 0);
        nazivId = AddEntry("Naziv:", dh::ui::Binding::of(naziv, "naziv"), "@s20");
        OnTab(sheet, 1);
        porekloId = AddEntry("Poreklo:", dh::ui::Binding::of(poreklo, "poreklo"), "@s20");
        ukloni = AddButton("UKLONI");
        EndTab();
        ok = AddButton("&OK");
        slow = AddButton("&Sporo");
        return WindowManager::Init();
    }
    void TakeNewSelection(int control) override {
        if (control != sheet) return;
        lastTab = std::atoi(C(sheet).value.c_str());
        ++tabEvents;
    }
    void TakeAccepted(int control) override {
        // "Sporo" keeps the window busy for a while (a slow lookup).
        if (control == slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (control != ok) return;
        if (dh::rt::trim(poreklo).empty()) Select(porekloId);
        else Close(dh::ui::RequestCompleted);
    }
};

struct TabPagesGui : ::testing::Test {
    static void SetUpTestSuite() { ensureApp(); }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);
};

TEST_F(TabPagesGui, OnlyTheChosenPageShowsItsControls) {
    PagedForm w;
    std::atomic<int> response{0};
    WindowThread t(fe, [&] { response = w.Run(); });
    ASSERT_TRUE(waitFor([&] { return !fe.openWindows().empty(); }));
    QWidget* root = fe.windowWidget(fe.openWindows().back());
    ASSERT_NE(root, nullptr);
    auto widget = [&](int id) { return root->findChild<QWidget*>(QString("c%1").arg(id)); };
    ASSERT_TRUE(waitFor([&] { return widget(w.ok) != nullptr; }));
    auto* pages = qobject_cast<QTabWidget*>(widget(w.sheet));
    ASSERT_NE(pages, nullptr) << "a sheet with controls on its pages is a tab widget";
    auto* naziv = qobject_cast<QLineEdit*>(widget(w.nazivId));
    auto* poreklo = qobject_cast<QLineEdit*>(widget(w.porekloId));
    QWidget* ukloni = widget(w.ukloni);
    QWidget* ok = widget(w.ok);
    ASSERT_TRUE(naziv && poreklo && ukloni);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "&2) Ostalo");
    EXPECT_TRUE(pages->widget(1)->isAncestorOf(poreklo));
    EXPECT_TRUE(pages->widget(1)->isAncestorOf(ukloni)) << "a page's button stays on its page";
    EXPECT_FALSE(pages->isAncestorOf(ok));

    // The first page shows; the second page's controls do not.
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(naziv->isVisibleTo(root));
    EXPECT_EQ(naziv->text(), "Sir");
    EXPECT_FALSE(poreklo->isVisibleTo(root));
    EXPECT_FALSE(ukloni->isVisibleTo(root));
    EXPECT_TRUE(ok->isVisibleTo(root));

    // The user chooses the second tab: the window takes its tab event and
    // keeps that page in front when it shows itself again.
    pages->setCurrentIndex(1);
    ASSERT_TRUE(waitFor([&] { return w.tabEvents == 1; }));
    EXPECT_EQ(w.lastTab, 1);
    EXPECT_TRUE(poreklo->isVisibleTo(root));
    EXPECT_TRUE(ukloni->isVisibleTo(root));
    EXPECT_FALSE(naziv->isVisibleTo(root));
    EXPECT_TRUE(ok->isVisibleTo(root));
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(pages->currentIndex(), 1);

    // Back on the first page, a refused OK selects the blank field on the
    // second page: that page comes to the front.
    pages->setCurrentIndex(0);
    ASSERT_TRUE(waitFor([&] { return w.tabEvents == 2; }));
    EXPECT_TRUE(naziv->isVisibleTo(root));
    static_cast<QPushButton*>(ok)->click();
    ASSERT_TRUE(waitFor([&] { return pages->currentIndex() == 1; }));
    EXPECT_TRUE(poreklo->isVisibleTo(root));
    EXPECT_EQ(w.tabEvents, 2) << "the window's own page change is no user tab event";

    poreklo->setText("Srbija");
    emit poreklo->editingFinished();
    static_cast<QPushButton*>(ok)->click();
    ASSERT_TRUE(t.join());
    EXPECT_EQ(response, dh::ui::RequestCompleted);
    EXPECT_EQ(w.poreklo, "Srbija");
    EXPECT_TRUE(waitFor([&] { return fe.openWindows().empty(); }));
}

// The user chooses a tab while the window is busy: the window, showing
// itself once it is done, does not put the first tab back before it takes
// the user's choice.
TEST_F(TabPagesGui, ChosenPageStaysWhileTheWindowIsBusy) {
    PagedForm w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return !fe.openWindows().empty(); }));
    QWidget* root = fe.windowWidget(fe.openWindows().back());
    auto widget = [&](int id) { return root->findChild<QWidget*>(QString("c%1").arg(id)); };
    ASSERT_TRUE(waitFor([&] { return widget(w.slow) != nullptr; }));
    auto* pages = qobject_cast<QTabWidget*>(widget(w.sheet));
    ASSERT_NE(pages, nullptr);
    std::vector<int> shown;  // the page in front each time the window shows itself
    QObject::connect(&fe, &QtFrontEnd::windowUpdated, pages, [&] { shown.push_back(pages->currentIndex()); });

    static_cast<QPushButton*>(widget(w.slow))->click();
    pages->setCurrentIndex(1);
    ASSERT_TRUE(waitFor([&] { return w.tabEvents == 1 && !shown.empty(); }));
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(w.lastTab, 1);
    EXPECT_EQ(pages->currentIndex(), 1);
    for (int page : shown) EXPECT_EQ(page, 1) << "the window put the first page back";

    dh::ui::Input close;
    close.kind = dh::ui::Input::Close;
    fe.post(fe.openWindows().back(), close);
    ASSERT_TRUE(t.join());
}

}  // namespace
}  // namespace dh::gui

// A tree list on the offscreen platform: the rows become nested items with
// expand boxes where the window says a node has children; a box the user
// opens or closes, a row clicked or double-clicked and the tree's keys reach
// the window, which loads and drops children and moves the chosen row
// itself; what it shows comes back as the tree's items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "gui/frame.h"
#include "gui/qt_frontend.h"
#include "gui/tests/gui_test_support.h"
#include "platform/ui/tree.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;
using dh::ui::ListRow;
using dh::ui::Node;

// "A" holds "A1" and "A2", "B" holds nothing; children are made when "A"
// is expanded. Counts what reaches it.
class LazyTree : public dh::ui::WindowManager {
public:
    LazyTree() : WindowManager("TestLazyTree", "STABLO") {
        dh::ui::Column c;
        c.header = "NAZIV";
        c.width = 20;
        tree = AddTree({c});
        C(tree).rows = {row("A", true), row("B", false)};
        C(tree).rows[0].colors.text = dh::ui::rgb(128, 0, 0);
        C(tree).selected = 0;
        close = AddButton("&Close");
    }
    void TakeExpand(int control, int r) override {
        ++expands;
        treeExpand(C(control), r, {row("A1", false), row("A2", false)});
    }
    void TakeCollapse(int control, int r) override {
        ++collapses;
        treeCollapse(C(control), r);
    }
    void TakeNewSelection(int control) override {
        if (control == tree) chosen = C(tree).selected;
    }
    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::DoubleClick) activated = e.index;
        WindowManager::TakeEvent(e);
    }
    void TakeAccepted(int control) override {
        if (control == close) Close(dh::ui::RequestCompleted);
    }
    void TakeActivated() override { ++activations; }
    int tree = 0, close = 0;
    std::atomic<int> expands{0}, collapses{0}, chosen{-1}, activated{-1}, activations{0};

private:
    static ListRow row(const std::string& text, bool children) {
        ListRow r;
        r.cells = {text};
        r.level = 1;
        r.node = children ? Node::Collapsed : Node::Leaf;
        return r;
    }
};

struct TreeGui : ::testing::Test {
    static void SetUpTestSuite() { ensureApp(); }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);
};

TEST_F(TreeGui, BoxesClicksAndKeysReachTheWindowAndItsRowsComeBack) {
    LazyTree w;
    WindowThread t(fe, [&] { w.Run(); });
    ASSERT_TRUE(waitFor([&] { return !fe.openWindows().empty(); }));
    QWidget* root = fe.windowWidget(fe.openWindows().back());
    ASSERT_NE(root, nullptr);
    QTreeWidget* tree = nullptr;
    ASSERT_TRUE(waitFor([&] {
        tree = root->findChild<QTreeWidget*>(QString("c%1").arg(w.tree));
        return tree && tree->topLevelItemCount() == 2;
    }));
    QTreeWidgetItem* a = tree->topLevelItem(0);
    QTreeWidgetItem* b = tree->topLevelItem(1);
    EXPECT_EQ(a->text(0), "A");
    EXPECT_EQ(a->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "A has children not loaded yet";
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_NE(b->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(a->foreground(0).color(), QColor(128, 0, 0));
    EXPECT_EQ(tree->headerItem()->text(0), "NAZIV");

    // The expand box: the window loads the children, which show under A.
    tree->expandItem(a);
    ASSERT_TRUE(waitFor([&] { return tree->topLevelItem(0)->childCount() == 2; }));
    a = tree->topLevelItem(0);
    EXPECT_TRUE(a->isExpanded());
    EXPECT_EQ(a->child(1)->text(0), "A2");
    EXPECT_EQ(w.expands, 1);

    // A click on a child chooses its row (rows count in display order).
    tree->setCurrentItem(a->child(1));
    ASSERT_TRUE(waitFor([&] { return w.chosen == 2; }));

    // The keys are the window's: Down moves to B, Up back, Home to A,
    // Left collapses A.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_TRUE(waitFor([&] { return w.chosen == 3; }));
    ASSERT_TRUE(waitFor([&] { return tree->currentItem() && tree->currentItem()->text(0) == "B"; }));
    QTest::keyClick(tree, Qt::Key_Home);
    ASSERT_TRUE(waitFor([&] { return w.chosen == 0; }));
    QTest::keyClick(tree, Qt::Key_Left);
    ASSERT_TRUE(waitFor([&] { return tree->topLevelItem(0)->childCount() == 0; }));
    EXPECT_EQ(w.collapses, 1);
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(tree->topLevelItem(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // "+" expands again; Enter and a double click activate the row.
    QTest::keyClick(tree, Qt::Key_Plus);
    ASSERT_TRUE(waitFor([&] { return tree->topLevelItem(0)->childCount() == 2; }));
    QTest::keyClick(tree, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return w.activated == 0; }));
    emit tree->itemDoubleClicked(tree->topLevelItem(0)->child(0), 0);
    ASSERT_TRUE(waitFor([&] { return w.activated == 1; }));
    EXPECT_EQ(w.expands, 2);

    root->findChild<QPushButton*>(QString("c%1").arg(w.close))->click();
    ASSERT_TRUE(t.join());
}

// In the frame, a window the user comes back to from another one is told so.
TEST_F(TreeGui, AWindowTheUserComesBackToIsToldSo) {
    MainFrame frame{FrameDescription{}};
    fe.setFrame(&frame);
    LazyTree first, second;
    WindowThread a(fe, [&] { first.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 1; }));
    WindowThread b(fe, [&] { second.Run(); });
    ASSERT_TRUE(waitFor([&] { return fe.openWindows().size() == 2; }));
    QMdiArea* area = frame.mdiArea();
    auto subOf = [&](int i) { return qobject_cast<QMdiSubWindow*>(fe.windowWidget(fe.openWindows()[size_t(i)])->parentWidget()); };
    ASSERT_NE(subOf(0), nullptr);
    ASSERT_TRUE(waitFor([&] { return area->activeSubWindow() == subOf(1); }));
    const int before = first.activations;
    area->setActiveSubWindow(subOf(0));
    ASSERT_TRUE(waitFor([&] { return first.activations > before; }));
    for (int win : fe.openWindows())  // both windows have the same controls
        fe.windowWidget(win)->findChild<QPushButton*>(QString("c%1").arg(first.close))->click();
    ASSERT_TRUE(a.join());
    ASSERT_TRUE(b.join());
    fe.setFrame(nullptr);
}

}  // namespace
}  // namespace dh::gui

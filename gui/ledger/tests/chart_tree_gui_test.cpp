// The chart of accounts tree through the Qt front end on the offscreen
// platform: the accounts show as a tree with expand boxes and their colours,
// opening a box loads the analytic accounts, a double click on one opens its
// form, and after the form the tree comes back with the account still
// expanded and the same line chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "gui/qt_frontend.h"
#include "gui/tests/gui_test_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/master_fixture.h"

namespace {

using dh::gui::QtFrontEnd;
using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

class ChartTreeGui : public MasterTest {
protected:
    static void SetUpTestSuite() { ensureApp(); }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);

    // The top window when it is the procedure's, else nullptr.
    QWidget* top(const char* procedure) {
        const auto open = fe.openWindows();
        if (open.empty()) return nullptr;
        QWidget* w = fe.windowWidget(open.back());
        return w && w->property("dhProcedure").toString() == procedure ? w : nullptr;
    }
};

QPushButton* button(QWidget* window, const QString& text) {
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace

TEST_F(ChartTreeGui, ExpandDoubleClickAFormAndBackToTheSameLine) {
    mastertest::addSynthetic("100", "Blagajna");
    mastertest::addAnalytic("100", "00001", "Glavna blagajna");
    mastertest::addAnalytic("100", "00002", "Devizna blagajna");
    mastertest::addSynthetic("200", "Zalihe");
    WindowThread t(fe, [] { TreePlan(); });
    QWidget* window = nullptr;
    QTreeWidget* tree = nullptr;
    ASSERT_TRUE(waitFor([&] {
        window = top("TreePlan");
        tree = window ? window->findChild<QTreeWidget*>() : nullptr;
        return tree && tree->topLevelItemCount() == 2;
    }));
    EXPECT_EQ(window->windowTitle(), "KONTNI PLAN");
    QTreeWidgetItem* blagajna = tree->topLevelItem(0);
    EXPECT_EQ(blagajna->text(0), "100 Blagajna");
    EXPECT_EQ(blagajna->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_NE(tree->topLevelItem(1)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(blagajna->foreground(0).color(), QColor(128, 0, 0));
    EXPECT_NE(button(window, "&Expand All"), nullptr);
    EXPECT_NE(button(window, "Co&ntract All"), nullptr);

    tree->expandItem(blagajna);
    ASSERT_TRUE(waitFor([&] { return tree->topLevelItem(0)->childCount() == 2; }));
    QTreeWidgetItem* devizna = tree->topLevelItem(0)->child(1);
    EXPECT_EQ(devizna->text(0), "100 00002 Devizna blagajna");
    EXPECT_EQ(devizna->foreground(0).color(), QColor(0, 0, 255));

    tree->setCurrentItem(devizna);
    emit tree->itemDoubleClicked(devizna, 0);
    QWidget* form = nullptr;
    ASSERT_TRUE(waitFor([&] { return (form = top("UpdateSamoAnalitike")) != nullptr && button(form, "&Cancel"); }));
    button(form, "&Cancel")->click();

    ASSERT_TRUE(waitFor([&] {
        window = top("TreePlan");
        tree = window ? window->findChild<QTreeWidget*>() : nullptr;
        return tree && tree->currentItem() && tree->currentItem()->text(0) == "100 00002 Devizna blagajna";
    }));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    button(window, "&Close")->click();
    ASSERT_TRUE(t.join());
}

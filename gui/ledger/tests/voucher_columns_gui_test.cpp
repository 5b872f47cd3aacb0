// The voucher line windows through the Qt front end on the offscreen
// platform, in a frame of 1024 x 720: the read-only view of a posted voucher
// (the invoices' and the goods vouchers' view) opens with every column inside
// its list, as the ledger's own voucher lines window does, the debit and
// credit columns whole.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMdiArea>
#include <QScrollBar>
#include <QTableWidget>

#include <cstdlib>
#include <memory>
#include <string>

#include "gui/frame.h"
#include "gui/qt_frontend.h"
#include "gui/tests/gui_test_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "modules/ledger/voucher_support.h"

namespace {

using dh::gui::QtFrontEnd;
using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;

class VoucherColumnsGui : public VouchersTest {
protected:
    static void SetUpTestSuite() { ensureApp(); }
    void SetUp() override {
        VouchersTest::SetUp();
        fe.setFrame(&frame);
        frame.resize(1024, 720);
        frame.show();
    }
    void TearDown() override {
        fe.setFrame(nullptr);
        VouchersTest::TearDown();
    }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);
    dh::gui::MainFrame frame{dh::gui::FrameDescription{}};

    // The top window when it is the procedure's, else nullptr.
    QWidget* top(const char* procedure) {
        const auto open = fe.openWindows();
        if (open.empty()) return nullptr;
        QWidget* w = fe.windowWidget(open.back());
        return w && w->property("dhProcedure").toString() == procedure ? w : nullptr;
    }
};

// The ledger's view of a posted voucher, as the invoices open it.
void VidiNalogTest() { dh::ledger::RunPostedVoucherView("VidiNalogTest", dh::ledgerline::Library(), "ledgerline"); }

}  // namespace

TEST_F(VoucherColumnsGui, EveryColumnOfTheVoucherWindowsFitsItsList) {
    using namespace vouchertest;
    mastertest::addSynthetic("435", "Dobavljači u zemlji");
    mastertest::addAnalytic("435", "00012", "Dobavljač sa vrlo dugim nazivom koji popunjava celu kolonu");
    addVoucher("000017", day(5, 3), 1234567.89, 1234567.89);
    addLine("000017", "435", "00012", day(5, 3), 1234567.89, 0);
    addLine("000017", "435", "00012", day(5, 3), 0, 1234567.89);
    const struct {
        const char* procedure;
        void (*run)();
    } cases[] = {{"StavkeNaloga", StavkeNaloga}, {"VidiNalogTest", VidiNalogTest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        WindowThread t(fe, withVoucher("000017", c.run));
        QWidget* window = nullptr;
        QTableWidget* list = nullptr;
        ASSERT_TRUE(waitFor([&] {
            window = top(c.procedure);
            list = window ? window->findChild<QTableWidget*>() : nullptr;
            return list && list->rowCount() == 2 && list->isVisible();
        }));
        waitFor([] { return false; }, 300);
        if (const char* dir = std::getenv("DH_SHOT_DIR"))
            frame.grab().save(QString("%1/%2.png").arg(dir, c.procedure));
        // Every column, the last one included, ends inside the list's viewport.
        const int last = list->columnCount() - 1;
        const int right = list->horizontalHeader()->sectionViewportPosition(last) + list->columnWidth(last);
        EXPECT_LE(right, list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_LE(window->frameGeometry().right(), frame.mdiArea()->viewport()->width());
        fe.closeAll();
        ASSERT_TRUE(t.join());
    }
}

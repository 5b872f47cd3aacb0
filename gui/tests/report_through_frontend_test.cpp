// A report run from a window thread, end to end through the Qt front end on
// the offscreen platform: the output chooser and the file dialog are
// answered through their widgets, the progress window comes and goes, and
// the pages land in a PDF file (or nowhere, when the user cancels).
#include "gui/tests/gui_test_support.h"
#include "gui/qt_frontend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/report/runner.h"
#include "platform/rt/ini.h"
#include "platform/rt/paths.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;
using dh::gui::testing::run;
using dh::gui::testing::WindowThread;

bool waitFor(const std::function<bool()>& cond) { return testing::waitFor(cond, 20000); }

// The value of pdfinfo's "Pages:" line, -1 when absent.
int pdfPages(const std::string& path) {
    const std::string info = run("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    return std::stoi(info.substr(at + 6));
}

// A small list report: a title in the page header, a detail band of 10 mm
// over the rows, the page number in the footer. A4 portrait leaves 277 mm of
// print area, 250 mm of it for details: 25 rows a page.
struct CityReport {
    long long n = 0;
    static constexpr long long kRows = 40;
    dh::report::Report r;

    CityReport() {
        using namespace dh::report;
        r.name = "IspisMesta";
        r.progressTitle = "Report MESTA";
        r.info.title = "SPISAK MESTA";
        r.pageHeader = Band("ph", 17);
        r.pageHeader.add(text(0, 0, "SPISAK MESTA ŠĐČĆŽ", 150, 8)).withFont(Font("Arial", 14, true));
        r.pageHeader.add(line(0, 15, 190, 15));
        r.detail = Band("d", 10);
        r.detail.add(field(0, 1, 80, [this] { return Value("Mesto broj " + std::to_string(n)); }));
        r.pageFooter = Band("pf", 10);
        r.pageFooter.add(pageNumber(140, 2, 50, "@pStrana <<#p")).aligned(Align::Right);
    }
    // Rows from a callback: 1..kRows.
    dh::report::RowFeed feed() {
        dh::report::RowFeed f;
        f.next = [this] { return ++n <= kRows; };
        f.fraction = [this] { return static_cast<double>(n) / kRows; };
        return f;
    }
};

// How the user answers the report's windows.
enum class Answer { PdfFile, CancelChooser, CancelFileDialog };

struct ReportThroughFrontEnd : ::testing::TestWithParam<Answer> {
    static void SetUpTestSuite() { ensureApp(); }
    QtFrontEnd fe;
    dh::ui::ScopedFrontEnd scoped{fe};
    QTemporaryDir dir;
    dh::rt::IniManager ini;
    // The system's folders (the settings file, the file dialog's start
    // folder) lie in the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dh::rt::setBaseDir(dir.path().toStdString());
        ini.Init(".\\izvestaji.INI");
    }
    void TearDown() override { dh::rt::setBaseDir({}); }
};

TEST_P(ReportThroughFrontEnd, ChooserAnswerDecidesWhatIsWritten) {
    const Answer answer = GetParam();
    const QString pdf = dir.filePath("mesta.pdf");

    QStringList shown;  // captions of the windows as they open
    QObject::connect(&fe, &QtFrontEnd::windowOpened,
                     [&](int id) { shown << (fe.windowWidget(id) ? fe.windowWidget(id)->windowTitle() : QString()); });

    CityReport report;
    std::atomic<int> rc{0};
    dh::ui::WindowReportUi ui;
    ui.Ini = &ini;
    WindowThread t(fe, [&] { rc = dh::report::runReport(report.r, report.feed(), ui); });

    // The chooser opens with the preview chosen.
    QWidget* chooser = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (int id : fe.openWindows())
            if (QWidget* w = fe.windowWidget(id); w && w->windowTitle() == "Select Report Target") chooser = w;
        return chooser && chooser->findChildren<QRadioButton*>().size() == 2 &&
               chooser->findChildren<QPushButton*>().size() == 2;
    }));
    QRadioButton *preview = nullptr, *pdfFile = nullptr;
    for (QRadioButton* b : chooser->findChildren<QRadioButton*>()) {
        if (b->text() == "Print Preview") preview = b;
        if (b->text() == "PDF File") pdfFile = b;
    }
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(pdfFile, nullptr);
    EXPECT_TRUE(preview->isChecked());
    QPushButton *ok = nullptr, *cancel = nullptr;
    for (QPushButton* b : chooser->findChildren<QPushButton*>()) {
        if (b->text() == "&OK") ok = b;
        if (b->text() == "&Cancel") cancel = b;
    }
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);

    // The save dialog runs modally inside the front end's own event loop, so
    // a timer answers it from within that loop.
    std::atomic<bool> dialogSeen{false};
    QString dialogTitle;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || dialogSeen) return;
        dialogSeen = true;
        dialogTitle = d->windowTitle();
        if (answer == Answer::CancelFileDialog) {
            d->reject();
            return;
        }
        // The user types the path into the name field and presses Save.
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        static_cast<QDialog*>(d)->accept();
    });
    answerer.start(20);

    if (answer == Answer::CancelChooser) {
        cancel->click();
    } else {
        pdfFile->click();
        ok->click();
    }
    ASSERT_TRUE(t.join());
    answerer.stop();
    EXPECT_TRUE(waitFor([&] { return fe.openWindows().empty(); }));

    if (answer == Answer::CancelChooser) {
        EXPECT_FALSE(dialogSeen);
    } else {
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(dialogTitle, "Save As PDF");
    }
    if (answer != Answer::PdfFile) {
        EXPECT_EQ(rc, dh::report::kCancelled);
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        EXPECT_EQ(report.n, 0) << "no row is read when the run is cancelled before it starts";
        EXPECT_EQ(shown, QStringList({"Select Report Target"}));
        return;
    }

    EXPECT_EQ(rc, dh::report::kCompleted);
    EXPECT_EQ(report.n, CityReport::kRows + 1) << "every row read once";
    EXPECT_EQ(shown, QStringList({"Select Report Target", "Report MESTA"}));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << QDir(dir.path()).entryList().join(' ').toStdString();
    const std::string p = pdf.toStdString();
    EXPECT_EQ(pdfPages(p), 2);
    const std::string page1 = run("pdftotext -f 1 -l 1 -layout '" + p + "' -");
    const std::string page2 = run("pdftotext -f 2 -l 2 -layout '" + p + "' -");
    EXPECT_NE(page1.find("SPISAK MESTA ŠĐČĆŽ"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Mesto broj 1\n"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Mesto broj 25\n"), std::string::npos) << page1;
    EXPECT_EQ(page1.find("Mesto broj 26"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Strana 1"), std::string::npos) << page1;
    EXPECT_NE(page2.find("SPISAK MESTA ŠĐČĆŽ"), std::string::npos) << page2;
    EXPECT_NE(page2.find("Mesto broj 40\n"), std::string::npos) << page2;
    EXPECT_NE(page2.find("Strana 2"), std::string::npos) << page2;
}

INSTANTIATE_TEST_SUITE_P(Answers, ReportThroughFrontEnd,
                         ::testing::Values(Answer::PdfFile, Answer::CancelChooser, Answer::CancelFileDialog),
                         [](const ::testing::TestParamInfo<Answer>& i) {
                             switch (i.param) {
                             case Answer::PdfFile: return std::string("PdfFileIsWritten");
                             case Answer::CancelChooser: return std::string("CancelInChooserWritesNothing");
                             case Answer::CancelFileDialog: return std::string("CancelInFileDialogWritesNothing");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace dh::gui

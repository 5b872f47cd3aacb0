// Long work with a progress window: the progress window itself (bar,
// percentage, step text and elapsed time in the status bar, "Cancel" where
// the work may be interrupted), the process over a view (the class library's
// PROCESSCLASS role), and the windows of a report run (the output chooser
// and the report's progress window, for dh::report::runReport).
//
// A progress window runs no accept loop: the work runs in the window's
// thread and calls Step() as it goes; each Step shows the progress and asks
// the front end, without waiting, whether Cancel was pressed.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/ui/window.h"

namespace dh::ui {

class ProgressWindow : public WindowManager {
public:
    // cancelText empty: the work cannot be interrupted.
    ProgressWindow(std::string procedure, std::string caption, std::string cancelText = {});
    ~ProgressWindow() override;

    void Open();
    // Shows percent (0..100; -1 keeps the last) and the step text; false
    // once the user has cancelled.
    bool Step(int percent, std::string_view stepText = {});
    bool Cancelled() const { return cancelled_; }
    void Shut();
    int Percent() const { return percent_; }

    int BarId = 0, PercentId = 0, CancelId = 0;

private:
    std::chrono::steady_clock::time_point start_;
    int percent_ = 0;
    bool cancelled_ = false;
    bool open_ = false;
};

// Runs onRow for every row of a view (each loaded into the buffers) under a
// progress window; onRow returns false to stop. Returns RequestCompleted, or
// RequestCancelled when the user cancelled.
class Process : public ProgressWindow {
public:
    using ProgressWindow::ProgressWindow;
    int Run(db::View& view, const std::function<bool()>& onRow);
    long RowsDone() const { return done_; }

private:
    long done_ = 0;
};

// The order window "Select the Order": the prompt "Select the order to
// process the data." over a list of the orders with the first highlighted.
// "&OK", Enter or a double click take the highlighted order (its 0-based
// index); "&Cancel" or closing the window answer nothing.
std::optional<int> SelectOrder(const std::vector<std::string>& orders);

// The windows of a report run on the window engine: the order window, the
// output chooser, the progress window and the hand-over of the pages to the
// front end. The progress window is named after the report, so its position
// is kept in the INI file under the report's name; the print preview's
// settings are kept in the same section (keys PreviewX, PreviewY,
// PreviewWidth, PreviewHeight, PreviewMaximized, PreviewZoom).
class WindowReportUi : public report::ReportUi {
public:
    void begin(const report::Report& report) override;
    std::optional<int> chooseOrder(const report::Report& report) override;
    report::OutputChoice chooseOutput(const report::Report& report) override;
    void progressOpen(const std::string& title) override;
    bool progressUpdate(int percent) override;
    void progressClose() override;
    void deliver(report::Document document, const report::OutputChoice& choice) override;

    // The preview settings kept for a report (defaults when none are).
    report::PreviewSettings LoadPreview(const std::string& reportName) const;
    void StorePreview(const std::string& reportName, const report::PreviewSettings& s) const;
    rt::IniManager* Ini = nullptr;  // null: the library's shared one

private:
    rt::IniManager* IniManager() const;
    std::unique_ptr<ProgressWindow> progress_;
    std::string report_;
};

}  // namespace dh::ui

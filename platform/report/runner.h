// Running a report procedure: the output choice, the progress window with
// Cancel, the row loop, the no-records notice and the hand-over of the pages
// to the chosen output. The windows themselves belong to the window engine
// and gui/, which implement ReportUi; tests use a scripted one.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/report/layout.h"
#include "platform/report/model.h"
#include "platform/report/page.h"
#include "platform/rt/ini.h"

namespace dh::report {

// What a report procedure ends with (the thread's response).
constexpr int kCompleted = 1;
constexpr int kCancelled = 2;

// Where the pages go: the print preview (from which the user prints), the
// printer directly, or a PDF file.
enum class Target { Preview, Printer, Pdf };

// The print preview's own settings, kept per report in the INI file: its
// window (maximised unless the user changed it) and its zoom in percent
// (0: the whole page width).
struct PreviewSettings {
    rt::WindowGeometry geometry{0, 0, 0, 0, true};
    int zoom = 0;
    bool operator==(const PreviewSettings&) const = default;
};

struct OutputChoice {
    bool cancelled = false;
    Target target = Target::Preview;
    std::string pdfPath;  // Pdf: the file chosen by the user
    PreviewSettings preview;  // Preview: how the preview opens
};

// The windows a report run needs. Every call comes from the report's own
// thread; an implementation that shows real windows blocks that thread until
// the window is answered.
class ReportUi {
public:
    virtual ~ReportUi() = default;
    // The run of `report` starts (before any window): the report's name
    // names its progress window and its preview settings.
    virtual void begin(const Report& report) {}
    // The order window over report.orders: the chosen index, or nothing
    // when cancelled (the report then ends without output). The default
    // takes the first.
    virtual std::optional<int> chooseOrder(const Report& report) { return 0; }
    // The output chooser: print preview then printer, or a PDF file.
    // Cancelled: the report ends without output.
    virtual OutputChoice chooseOutput(const Report& report) = 0;
    // The progress window (thermometer, percentage, "Cancel" with the tip
    // "Cancel Report"), titled with the report's progress title.
    virtual void progressOpen(const std::string& title) = 0;
    // Shows the percentage of rows read; returns false once Cancel was pressed.
    virtual bool progressUpdate(int percent) = 0;
    virtual void progressClose() = 0;
    // No row was printed. The default shows the class library's message 28
    // ("There are no records available to process.", "No Records") through
    // the runtime's error handler.
    virtual void noRecords();
    // Delivers the laid-out pages to the chosen output.
    virtual void deliver(Document document, const OutputChoice& choice) = 0;
};

// The row loop of one report run.
struct RowFeed {
    // Loads the next row into the procedure's variables and buffers; false at the end.
    std::function<bool()> next;
    // Optional: the share of rows read so far, 0..1, for the percentage.
    std::function<double()> fraction;
    // Optional: called for each row before it prints (compute report
    // variables, show or hide controls, print an opening block through the
    // Layout). False skips the row; it still counts as read.
    std::function<bool(Layout&)> onRow;
    // Optional: called once when the order and the output are chosen,
    // before the first row is read (a view feed sets the chosen order).
    std::function<void()> start;
};

// Runs the report: asks the order when the report offers several, then the
// output (unless report.askTarget is false, which goes to the print
// preview), reads every row under the progress window and delivers the
// pages. Returns kCompleted, or kCancelled when the order window, the output
// choice or the progress window was cancelled (nothing is delivered) and
// when no row was printed (after the no-records notice). An exception from
// the feed closes the progress window and passes on.
int runReport(Report& report, const RowFeed& feed, ReportUi& ui);

}  // namespace dh::report

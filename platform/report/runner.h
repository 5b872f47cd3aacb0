// Running a report procedure: the output choice, the progress window with
// Cancel, the row loop, the no-records notice and the hand-over of the pages
// to the chosen output. The windows themselves belong to the window engine
// and gui/, which implement ReportUi; tests use a scripted one.
#pragma once
#include <functional>
#include <string>

#include "platform/report/layout.h"
#include "platform/report/model.h"
#include "platform/report/page.h"

namespace dh::report {

// What a report procedure ends with (the thread's response).
constexpr int kCompleted = 1;
constexpr int kCancelled = 2;

// Where the pages go: the print preview (from which the user prints), the
// printer directly, or a PDF file.
enum class Target { Preview, Printer, Pdf };

struct OutputChoice {
    bool cancelled = false;
    Target target = Target::Preview;
    std::string pdfPath;  // Pdf: the file chosen by the user
};

// The windows a report run needs. Every call comes from the report's own
// thread; an implementation that shows real windows blocks that thread until
// the window is answered.
class ReportUi {
public:
    virtual ~ReportUi() = default;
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
};

// Runs the report: asks for the output (unless report.askTarget is false,
// which goes to the print preview), reads every row under the progress
// window and delivers the pages. Returns kCompleted, or kCancelled when the
// output choice or the progress window was cancelled (nothing is delivered)
// and when no row was printed (after the no-records notice). An exception
// from the feed closes the progress window and passes on.
int runReport(Report& report, const RowFeed& feed, ReportUi& ui);

}  // namespace dh::report

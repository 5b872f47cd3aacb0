#include "platform/report/runner.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/errors.h"

namespace dh::report {

void ReportUi::noRecords() {
    rt::ErrorClass errors;
    errors.Init();
    errors.Throw(28);
}

int runReport(Report& report, const RowFeed& feed, ReportUi& ui) {
    OutputChoice choice;
    if (report.askTarget) {
        choice = ui.chooseOutput(report);
        if (choice.cancelled) return kCancelled;
    }
    struct ProgressGuard {
        ReportUi& ui;
        ~ProgressGuard() { ui.progressClose(); }
    };
    Layout layout(report);
    {
        ui.progressOpen(report.progressTitle.empty() ? "Report " + report.name : report.progressTitle);
        ProgressGuard guard{ui};
        int lastPercent = -1;
        while (feed.next && feed.next()) {
            if (!feed.onRow || feed.onRow(layout)) layout.row();
            int percent = lastPercent < 0 ? 0 : lastPercent;
            if (feed.fraction) {
                double f = feed.fraction();
                percent = static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * 100));
            }
            lastPercent = percent;
            if (!ui.progressUpdate(percent)) return kCancelled;
        }
        ui.progressUpdate(100);
    }
    if (layout.rowsPrinted() == 0) {
        ui.noRecords();
        return kCancelled;
    }
    ui.deliver(layout.finish(), choice);
    return kCompleted;
}

}  // namespace dh::report

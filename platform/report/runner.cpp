#include "platform/report/runner.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/errors.h"

namespace dh::report {

void ReportUi::noRecords() {
    rt::ErrorClass errors;
    errors.Init();
    errors.Throw(rt::msg::NoRecords);
}

int runReport(Report& report, const RowFeed& feed, ReportUi& ui) {
    ui.begin(report);
    if (report.orders.size() > 1) {
        std::optional<int> order = ui.chooseOrder(report);
        if (!order || *order < 0 || *order >= static_cast<int>(report.orders.size())) return kCancelled;
        report.order = *order;
    }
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
        if (feed.start) feed.start();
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

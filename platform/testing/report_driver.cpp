// The scripted driver that keeps the reports. See report_driver.h.
#include "platform/testing/report_driver.h"

namespace dh::testing {

void ReportDriver::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    documents_.push_back(document);
    ScriptedDriver::deliver(document, choice);
}

std::string ReportDriver::lastReportText() const {
    if (documents_.empty()) return {};
    std::string out;
    for (const auto& p : documents_.back().pages) out += dh::report::dumpPage(p, true);
    return out;
}

const dh::report::Document& ReportDriver::lastReport() const {
    static const dh::report::Document none;
    EXPECT_FALSE(documents_.empty());
    return documents_.empty() ? none : documents_.back();
}

void expectStraightRules(const dh::report::Document& document) {
    for (const dh::report::Page& p : document.pages)
        for (const dh::report::Item& it : p.items) {
            if (it.kind != dh::report::ItemKind::Line) continue;
            const std::string where = "page " + std::to_string(p.number) + ": " +
                                      dh::report::dumpPage(dh::report::Page{0, 0, 0, {it}});
            EXPECT_TRUE(it.w == 0 || it.h == 0) << "slanted rule, " << where;
            EXPECT_FALSE(it.w == 0 && it.h == 0) << "empty rule, " << where;
            for (double x : {it.x, it.x + it.w}) EXPECT_TRUE(x >= 0 && x <= p.width) << where;
            for (double y : {it.y, it.y + it.h}) EXPECT_TRUE(y >= 0 && y <= p.height) << where;
        }
}

}  // namespace dh::testing

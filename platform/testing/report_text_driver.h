// The scripted driver that also keeps the text of the last report it was
// handed (every page's texts, in order), for tests that read a print.
#pragma once
#include <string>

#include "platform/report/page.h"
#include "platform/ui/scripted_driver.h"

namespace dh::testing {

class ReportTextDriver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override {
        text_.clear();
        for (const auto& p : document.pages) text_ += dh::report::dumpPage(p, true);
        ScriptedDriver::deliver(document, choice);
    }
    const std::string& lastReportText() const { return text_; }

private:
    std::string text_;
};

}  // namespace dh::testing

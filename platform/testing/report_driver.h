// The scripted driver of module tests that also keeps the pages of every
// report it is handed, and a check of the rules drawn on printed pages.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/ui/scripted_driver.h"

namespace dh::testing {

class ReportDriver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override;
    // Text lines of every page of the last report delivered.
    std::string lastReportText() const;
    int reports() const { return static_cast<int>(documents_.size()); }
    // The last report delivered; fails the test when there is none.
    const dh::report::Document& lastReport() const;

private:
    std::vector<dh::report::Document> documents_;
};

// Every rule drawn on the pages is horizontal or vertical and lies on its
// page; a rule built from a width and height instead of two end points
// slopes or runs off to the page corner.
void expectStraightRules(const dh::report::Document& document);

}  // namespace dh::testing

// A test base for the VAT library's prints: the VAT fixture's database with a
// scripted driver that also keeps every document a report delivers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace vattest {

class CapturingDriver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override {
        documents.push_back(document);
        ScriptedDriver::deliver(document, choice);
    }
    // The text lines of page `page` (0-based) of the last document.
    std::string pageText(size_t page) const {
        if (documents.empty() || page >= documents.back().pages.size()) return {};
        return dh::report::dumpPage(documents.back().pages[page], true);
    }
    std::vector<dh::report::Document> documents;
};

}  // namespace vattest

// The VAT fixture's database and company, with a driver that keeps prints.
class VatPrintTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    vattest::CapturingDriver driver;
};

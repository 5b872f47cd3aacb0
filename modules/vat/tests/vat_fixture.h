// The fixture of the VAT library's tests: a fresh company-year database on
// the engine the environment chooses, the scripted driver as the front end,
// and small writers of the rows the tests start from, each run in a thread of
// its own as every window is.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace vattest {

// Runs f in a thread of its own (its own buffers and connection).
void inThread(const std::function<void()>& f);

void addSynthetic(const std::string& sint, const std::string& naziv, int model = 0);
// A record type: number, name, sales/purchase mark, input-VAT section.
void addType(int tip, const std::string& naziv, const std::string& np = "", const std::string& epp = "");
// A VAT record of a type.
void addRecord(int tip, int32_t datum, const std::string& dokument, int comp = 0, double iznos = 120.0);
// The POPDV template filled from the project's list of the 122 positions.
void fillPositionTemplate();

// The scripted driver that also keeps the text of the last report it is
// handed.
class Driver : public dh::ui::ScriptedDriver {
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

}  // namespace vattest

class VatTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    vattest::Driver driver;
};

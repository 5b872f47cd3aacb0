// The fixture of the VAT library's tests: a fresh company-year database on
// the engine the environment chooses, the scripted driver as the front end,
// and small writers of the rows the tests start from, each run in a thread of
// its own as every window is.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/testing/report_text_driver.h"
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

}  // namespace vattest

class VatTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    dh::testing::ReportTextDriver driver;  // also keeps the last print's text
};

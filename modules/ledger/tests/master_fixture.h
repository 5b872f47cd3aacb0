// The fixture of the chart-of-accounts and cost-centre tests: a fresh
// company-year database on the engine the environment chooses, the scripted
// driver as the front end (it also keeps the text of every report page it is
// handed), and small helpers that write and read rows in threads of their
// own, as every window does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/testing/report_driver.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace mastertest {

// The scripted driver that also keeps the pages of every delivered report,
// and the check of the rules drawn on them.
using Driver = dh::testing::ReportDriver;
using dh::testing::expectStraightRules;

// Runs f in a thread of its own (its own buffers and connection).
void inThread(const std::function<void()>& f);

void addClass(const std::string& klasa, const std::string& naziv);
void addSynthetic(const std::string& sint, const std::string& naziv, int model = 0);
void addAnalytic(const std::string& sint, const std::string& anal, const std::string& naziv, int lastUser = 0);
void addCostCentre(const std::string& tm, const std::string& naziv);
// A ledger posting on an account and cost centre (written without checks).
void addPosting(const std::string& sint, const std::string& anal, const std::string& tm);
// Counts rows of a table by label; reads one text column of the row whose
// first key equals the given value ("" when missing).
long rows(const std::string& label);

}  // namespace mastertest

class MasterTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    mastertest::Driver driver;
};

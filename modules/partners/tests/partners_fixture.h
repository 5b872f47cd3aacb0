// The fixture of the partner-register tests: a fresh company-year database
// on the engine the environment chooses, the scripted driver as the front
// end (it keeps every report it is handed), company globals set as the host
// sets them, and helpers that write and read partners in threads of their
// own, as every window does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace partnertest {

// The scripted driver that also keeps every delivered report.
class Driver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override;
    std::vector<dh::report::Document> reports;
};

// Runs f in a thread of its own (its own buffers and connection).
void inThread(const std::function<void()>& f);

// One partner as the tests write it.
struct Partner {
    std::string code, name, address, town, pib, matbroj, account, email, phones;
};
void addPartner(const Partner& p);
// The stored row of a partner (blank code when missing), read in a thread
// of its own; fill(row) is given the NAZ buffer.
void readPartner(const std::string& code, const std::function<void(const NAZIVI&)>& check);
long partners();
// The text of every page of a report.
std::string reportText(const dh::report::Document& d);

}  // namespace partnertest

class PartnerTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    partnertest::Driver driver;
};

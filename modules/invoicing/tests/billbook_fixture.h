// The fixture of the invoicing-library tests: a fresh company-year database
// on the engine the environment chooses, the scripted driver as the front
// end (it keeps every report it is handed), the test company, and rows
// written in threads of their own, as every window does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace billtest {

class Driver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override;
    std::vector<dh::report::Document> reports;
};

void inThread(const std::function<void()>& f);

// One article of a warehouse, with tariff "020" (20 %) unless told.
struct Article {
    std::string mag, code, name;
    double wholesale = 0;
    std::string tariff = "020";
};
void addArticle(const Article& a);

}  // namespace billtest

// Warehouses 001 "Veleprodaja" and 002 "Magacin 2"; tariffs 020 (20 %) and
// 000 (0 %).
class BillbookTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    billtest::Driver driver;
};

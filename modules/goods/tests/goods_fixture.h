// The fixture of the goods-library tests: a fresh company-year database on
// the engine the environment chooses, the scripted driver as the front end
// (it keeps every report it is handed), company globals set as the host sets
// them, and warehouses, tariffs, accounts and articles written in threads of
// their own, as every window does.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/tables/goods/goods_tables.h"
#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace goodstest {

class Driver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override;
    std::vector<dh::report::Document> reports;
};

void inThread(const std::function<void()>& f);

// One article as the tests write it.
struct Article {
    std::string mag, code, name, tariff = "020";
    double wholesale = 0;
    std::string barcode;
    int lastuser = 0;
};
void addArticle(const Article& a);
void addWarehouse(const std::string& code, const std::string& name, const std::string& synthetic = "132");
// The stored article (found false when missing); check gets the ART buffer.
bool readArticle(const std::string& mag, const std::string& code, const std::function<void(const ARTIKLI&)>& check);
// The stored log rows of an article, in key order.
std::vector<std::vector<std::string>> logRows(const std::string& mp, const std::string& code);
std::string reportText(const dh::report::Document& d);

}  // namespace goodstest

// Warehouses 001 "Veleprodaja" and 002 "Magacin 2" on account 132, the
// catalogue 099, shop 101; tariffs 020 (20 %) and 010 (10 %); synthetic
// accounts 132 and 101; municipality 07.
class GoodsTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    goodstest::Driver driver;
};

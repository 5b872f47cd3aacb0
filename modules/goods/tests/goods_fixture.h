// The fixture of the goods library's tests: a fresh company-year database on
// the engine the environment chooses, the scripted driver as the front end,
// warehouses and articles written in a thread of their own, article columns
// read back by SQL, and a runner for the procedures the article list of a
// warehouse starts (its warehouse in the MAGACINI buffer).
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace goodstest {

// An article of a warehouse; its barcode is the warehouse and code run
// together unless given (barcodes are unique within a warehouse).
struct Article {
    const char* mag;
    const char* art;
    const char* naziv = "";
    double eur = 0, veliko = 0, malo = 0;
    const char* producer = "";
    int lastUser = 0;
    const char* barcode = nullptr;
};

}  // namespace goodstest

class GoodsTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    // Adds the warehouses that are missing (named "Magacin <code>") and the
    // articles.
    void add(std::initializer_list<const char*> warehouses, std::initializer_list<goodstest::Article> articles);
    // A column of an article as a number or as text.
    double number(const char* column, const char* mag, const char* art);
    std::string text(const char* column, const char* mag, const char* art);
    // Runs a procedure with warehouse `mag` in the MAGACINI buffer.
    int inWarehouse(const char* mag, dh::ui::Procedure p, dh::ui::Script& s);

    dh::ui::ScriptedDriver driver;
};

// The fixture of the price-list tests, over the goods-library fixture:
// warehouses and priced articles written in a thread of their own, article
// columns read back by SQL, and a runner for the procedures the article list
// of a warehouse starts (its warehouse in the MAGACINI buffer).
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "modules/goods/tests/goods_fixture.h"

namespace goodstest {

// An article of a warehouse; its barcode is the warehouse and code run
// together unless given (barcodes are unique within a warehouse).
struct PricedArticle {
    const char* mag;
    const char* art;
    const char* naziv = "";
    double eur = 0, veliko = 0, malo = 0;
    const char* producer = "";
    int lastUser = 0;
    const char* barcode = nullptr;
};

}  // namespace goodstest

class PriceListTest : public GoodsTest {
protected:
    // Adds the warehouses that are missing (named "Magacin <code>") and the
    // articles.
    void add(std::initializer_list<const char*> warehouses, std::initializer_list<goodstest::PricedArticle> articles);
    // A column of an article as a number or as text.
    double number(const char* column, const char* mag, const char* art);
    std::string text(const char* column, const char* mag, const char* art);
    // Runs a procedure with warehouse `mag` in the MAGACINI buffer.
    int inWarehouse(const char* mag, dh::ui::Procedure p, dh::ui::Script& s);

};

// The fixture of the stock-list tests: the goods fixture with movement
// lines written straight into RMPROMET and the list rows read as codes with
// their marks.
#pragma once
#include <string>

#include "modules/goods/tests/goods_fixture.h"

class StockTest : public GoodsTest {
protected:
    void SetUp() override;
    // One movement line of warehouse `mag` and article `code` on `day`.
    void line(const char* mag, const char* code, int day, double in, double out, double debit, double credit,
              const char* side = "D");
    // The codes of the list's rows, each followed by "*" when red, "~" when
    // grey and "!" when it shows the levelling mark.
    static std::string marked(dh::ui::WindowView& w);
    // The text of the last report handed to the driver ("" when none).
    std::string lastReport() const;
    // A shown value without the blanks around it.
    static std::string v(dh::ui::WindowView& w, const char* name);

private:
    int recno_ = 0;
};

// The invoicing-library tests use the goods library's fixture: a fresh
// company-year database, the scripted driver keeping every report, the test
// company, warehouses 001 "Veleprodaja", 002, 099 and 101, tariffs 020
// (20 %) and 010 (10 %), synthetic accounts 132 and 101, municipality 07.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "modules/goods/tests/goods_fixture.h"
#include "platform/ui/scripted_driver.h"

namespace billtest = goodstest;

class BillbookTest : public GoodsTest {};

namespace goodstest {

// Each list of controls (by script name) stands on a line of controls of its
// own: every control on the line of the first, no two lists on one line.
inline void expectLines(const dh::ui::WindowView& w, const std::vector<std::vector<std::string>>& lines) {
    std::set<int> seen;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.front());
        const int row = w.control(line.front()).row;
        EXPECT_NE(row, 0);
        EXPECT_TRUE(seen.insert(row).second) << "a line of its own";
        for (const std::string& name : line) EXPECT_EQ(w.control(name).row, row) << name;
    }
}

}  // namespace goodstest

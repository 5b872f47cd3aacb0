// What the stock tests share: the rows of a list as text.
#pragma once
#include <string>
#include <vector>

#include "platform/rt/text.h"
#include "platform/ui/scripted_driver.h"

namespace goodstest {

// Each row's cells without trailing blanks, joined by "|".
inline std::vector<std::string> listLines(dh::ui::WindowView& w) {
    std::vector<std::string> out;
    for (const auto& row : w.rows()) {
        std::string l;
        for (const std::string& c : row) l += (l.empty() ? "" : "|") + dh::rt::clip(c);
        out.push_back(l);
    }
    return out;
}

}  // namespace goodstest

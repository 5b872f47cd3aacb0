// The attribute panel of an article's value row (AARTIKLI): nine rows, each
// the name of the category's attribute with that number and the value field
// of its kind (a check box for "Oznaka", a number for "Broj", a text for
// "Tekst"). Shared by the article attributes window and the value-row form.
#pragma once
#include <array>
#include <string>

#include "platform/ui/window.h"

namespace dh::goodsrow {

class AttributePanel {
public:
    // Adds the nine rows to w, row n prompted "n" followed by suffix.
    void Build(ui::WindowManager& w, const std::string& suffix);
    // Hides every row.
    void Clear(ui::WindowManager& w);
    // What filling found of the category's definitions.
    struct Filled {
        bool any = false;        // the category has at least one definition
        bool badFirst = false;   // attribute 1 has a kind none of the three
    };
    // Shows, for each definition numbered 1 to 9 of the category, its name
    // and the value field of its kind; a definition of another kind shows
    // its name only. AKAT must be open.
    Filled Fill(ui::WindowManager& w, const std::string& category);
    // Makes the number and text entries read-only (view mode).
    void SetReadOnly(ui::WindowManager& w);

private:
    struct Slot {
        std::string name;
        int label = 0, flag = 0, number = 0, text = 0;
    };
    std::array<Slot, 9> slots_;
};

}  // namespace dh::goodsrow

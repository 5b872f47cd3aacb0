// The layout of a run of shown values with their prompts (a list's totals,
// a form's display-only values): pairs side by side, as many to a row as
// the width holds, row after row in the window's order, every prompt and
// every value in its column. A list with many totals below it keeps its
// height for its rows instead of giving one row of the window to each total.
#pragma once
#include "gui/item_list_layout.h"

#include <vector>

namespace dh::gui {

class PairGrid : public ItemListLayout {
public:
    // A prompt and its value; the value's column is at least valueWidth wide.
    void addPair(QWidget* prompt, QWidget* value, int valueWidth);
    // The width the grid prefers to fill (the list above or below it);
    // it opens with as many pairs to a row as fit this width.
    void setPreferredWidth(int width);
    // How many pairs stand in one row at this width.
    int columnsFor(int width) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

private:
    struct Columns {
        int prompt = 0, value = 0, row = 0;
    };
    Columns measure() const;
    int shownPairs() const;
    int gap() const;
    int widthOf(int columns, const Columns& m) const;
    // items_: prompt, value, prompt, value ...
    std::vector<int> valueWidths_;  // by pair
    int preferred_ = 0;
};

}  // namespace dh::gui

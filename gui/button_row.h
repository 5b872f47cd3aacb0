// The layout of the buttons below a window: one row to the right, in the
// window's order, each button as wide as its caption. When the row does not
// fit the width it wraps onto further rows, each to the right, so that no
// caption is ever cut; a row that fits looks as a plain row of buttons. A
// toolbar uses the same layout with its rows at the left and its own gap.
#pragma once
#include "gui/item_list_layout.h"

#include <vector>

namespace dh::gui {

class ButtonRow : public ItemListLayout {
public:
    // align: Qt::AlignRight (buttons below a window) or Qt::AlignLeft;
    // minGap: the least room between two items.
    explicit ButtonRow(Qt::Alignment align = Qt::AlignRight, int minGap = 6) : align_(align), minGap_(minGap) {}
    // All buttons in one row.
    QSize sizeHint() const override;
    // As narrow as the widest button; as short as one row (made narrower,
    // the rows take their height from the space above them).
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

private:
    // The shown buttons split into rows at this width: the index of each
    // row's first shown item, in `shown` order.
    struct Rows {
        std::vector<QLayoutItem*> shown;
        std::vector<size_t> starts;
        int height = 0;  // of one row
    };
    Rows split(int width) const;
    int gap() const;
    Qt::Alignment align_;
    int minGap_;
};

}  // namespace dh::gui

// The buttons below a window, wrapping onto rows. See button_row.h.
#include "gui/button_row.h"

#include <QWidget>

#include <algorithm>

namespace dh::gui {

int ButtonRow::gap() const { return std::max(minGap_, spacing()); }

// Fills each row in the window's order with as many buttons as fit; a
// button wider than the width alone stands in a row of its own.
ButtonRow::Rows ButtonRow::split(int width) const {
    Rows r;
    int used = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        r.height = std::max(r.height, hint.height());
        if (!r.starts.empty() && used + gap() + hint.width() <= width) {
            used += gap() + hint.width();
        } else {
            r.starts.push_back(r.shown.size());
            used = hint.width();
        }
        r.shown.push_back(item);
    }
    return r;
}

int ButtonRow::heightForWidth(int width) const {
    const Rows r = split(width);
    const int rows = int(r.starts.size());
    return rows == 0 ? 0 : rows * r.height + (rows - 1) * gap();
}

QSize ButtonRow::sizeHint() const {
    int width = 0, height = 0, shown = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    if (shown > 1) width += (shown - 1) * gap();
    return {width, height};
}

QSize ButtonRow::minimumSize() const {
    int width = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) width = std::max(width, item->sizeHint().width());
    return {width, sizeHint().height()};
}

void ButtonRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const Rows r = split(rect.width());
    for (size_t row = 0; row < r.starts.size(); ++row) {
        const size_t from = r.starts[row];
        const size_t to = row + 1 < r.starts.size() ? r.starts[row + 1] : r.shown.size();
        int width = 0;
        for (size_t i = from; i < to; ++i) width += r.shown[i]->sizeHint().width() + (i > from ? gap() : 0);
        // Each row stands at the right, as the single row always has (or
        // at the left, for a toolbar).
        int x = align_ & Qt::AlignLeft ? rect.x() : std::max(rect.x(), rect.right() + 1 - width);
        const int y = rect.y() + int(row) * (r.height + gap());
        for (size_t i = from; i < to; ++i) {
            const int w = r.shown[i]->sizeHint().width();
            r.shown[i]->setGeometry(QRect(x, y, w, r.height));
            x += w + gap();
        }
    }
}

}  // namespace dh::gui

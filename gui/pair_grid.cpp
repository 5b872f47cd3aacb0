// Shown values with their prompts side by side. See pair_grid.h.
#include "gui/pair_grid.h"

#include <QWidget>

#include <algorithm>

namespace dh::gui {

void PairGrid::addPair(QWidget* prompt, QWidget* value, int valueWidth) {
    addChildWidget(prompt);
    addChildWidget(value);
    items_.push_back(new QWidgetItem(prompt));
    items_.push_back(new QWidgetItem(value));
    valueWidths_.push_back(valueWidth);
    invalidate();
}

void PairGrid::setPreferredWidth(int width) {
    preferred_ = width;
    invalidate();
}

// Items come in pairs only (addPair); a lone item is kept as a prompt
// without a value.
void PairGrid::addItem(QLayoutItem* item) {
    ItemListLayout::addItem(item);
    if (items_.size() % 2 == 0) valueWidths_.push_back(0);
}

QLayoutItem* PairGrid::takeAt(int index) {
    QLayoutItem* item = ItemListLayout::takeAt(index);
    valueWidths_.resize(items_.size() / 2);
    return item;
}

// The widest prompt, the widest value and the tallest item: every pair's
// cell is as wide as the widest, so the pairs stand in columns.
PairGrid::Columns PairGrid::measure() const {
    Columns m;
    for (size_t i = 0; i + 1 < items_.size(); i += 2) {
        if (items_[i + 1]->isEmpty()) continue;
        m.prompt = std::max(m.prompt, items_[i]->sizeHint().width());
        m.value = std::max({m.value, items_[i + 1]->sizeHint().width(), valueWidths_[i / 2]});
        m.row = std::max({m.row, items_[i]->sizeHint().height(), items_[i + 1]->sizeHint().height()});
    }
    return m;
}

int PairGrid::shownPairs() const {
    int n = 0;
    for (size_t i = 0; i + 1 < items_.size(); i += 2)
        if (!items_[i + 1]->isEmpty()) ++n;
    return n;
}

// Between the pairs of a row: more room than between a prompt and its value.
int PairGrid::gap() const { return 3 * std::max(6, spacing()); }

int PairGrid::widthOf(int columns, const Columns& m) const {
    const int cell = m.prompt + std::max(6, spacing()) + m.value;
    return columns * cell + (columns - 1) * gap();
}

int PairGrid::columnsFor(int width) const {
    const Columns m = measure();
    const int pairs = std::max(1, shownPairs());
    int columns = 1;
    while (columns < pairs && widthOf(columns + 1, m) <= width) ++columns;
    return columns;
}

int PairGrid::heightForWidth(int width) const {
    const int pairs = shownPairs();
    if (pairs == 0) return 0;
    const int columns = columnsFor(width);
    const int rows = (pairs + columns - 1) / columns;
    return rows * measure().row + (rows - 1) * std::max(2, spacing());
}

QSize PairGrid::sizeHint() const {
    const Columns m = measure();
    const int width = std::max(widthOf(1, m), std::min(preferred_, widthOf(std::max(1, shownPairs()), m)));
    const int columns = columnsFor(width);
    return {widthOf(columns, m), heightForWidth(width)};
}

// As narrow as one pair; as short as the grid is at its preferred width
// (made narrower, it takes more rows from the space of the list).
QSize PairGrid::minimumSize() const {
    return {widthOf(1, measure()), heightForWidth(sizeHint().width())};
}

void PairGrid::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const Columns m = measure();
    const int columns = columnsFor(rect.width());
    const int step = m.prompt + std::max(6, spacing()) + m.value + gap();
    const int rowStep = m.row + std::max(2, spacing());
    int shown = 0;
    for (size_t i = 0; i + 1 < items_.size(); i += 2) {
        if (items_[i + 1]->isEmpty()) continue;
        const int x = rect.x() + (shown % columns) * step;
        const int y = rect.y() + (shown / columns) * rowStep;
        items_[i]->setGeometry(QRect(x, y, m.prompt, m.row));
        items_[i + 1]->setGeometry(QRect(x + m.prompt + std::max(6, spacing()), y, m.value, m.row));
        ++shown;
    }
}

}  // namespace dh::gui

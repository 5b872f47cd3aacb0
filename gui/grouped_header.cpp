// The heading row of a list with column groups. See grouped_header.h.
#include "gui/grouped_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace dh::gui {

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);  // captions keep their width
    setDefaultAlignment(Qt::AlignCenter);
}

void GroupedHeader::setGroups(std::vector<QString> groups) {
    groups_ = std::move(groups);
    // The height follows: one row of headings more when there are groups.
    if (count() > 0) headerDataChanged(Qt::Horizontal, 0, count() - 1);
    viewport()->update();
}

QString GroupedHeader::groupOf(int column) const {
    return column >= 0 && column < int(groups_.size()) ? groups_[size_t(column)] : QString();
}

bool GroupedHeader::grouped() const {
    return std::any_of(groups_.begin(), groups_.end(), [](const QString& g) { return !g.isEmpty(); });
}

std::pair<int, int> GroupedHeader::span(int column) const {
    const QString g = groupOf(column);
    if (g.isEmpty()) return {column, column};
    int first = column, last = column;
    while (first > 0 && groupOf(first - 1) == g) --first;
    while (last + 1 < count() && groupOf(last + 1) == g) ++last;
    return {first, last};
}

QRect GroupedHeader::groupRect(int column) const {
    if (groupOf(column).isEmpty()) return {};
    const auto [first, last] = span(column);
    const int left = sectionViewportPosition(first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    return {left, 0, right - left, height() / 2};
}

QRect GroupedHeader::headingRect(int column) const {
    const QRect whole(sectionViewportPosition(column), 0, sectionSize(column), height());
    if (!grouped() || groupOf(column).isEmpty()) return whole;
    return whole.adjusted(0, height() / 2, 0, 0);
}

QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (grouped()) size.setHeight(2 * size.height());
    return size;
}

// A grouped column draws its own heading in the lower row and its group's
// heading across the whole group in the upper row; the sections are painted
// left to right, so every column of the group draws the same band.
void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QString group = groupOf(logicalIndex);
    if (group.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int half = rect.height() / 2;
    painter->save();
    QHeaderView::paintSection(painter, rect.adjusted(0, half, 0, 0), logicalIndex);
    painter->restore();
    const QRect band = groupRect(logicalIndex);
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(band.left(), rect.top(), band.width(), half);
    opt.text = group;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.state |= QStyle::State_Enabled | QStyle::State_Raised;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}

}  // namespace dh::gui

// The heading row of a list whose columns stand in groups: each group's
// heading is drawn once, centred across the columns of its group, above
// their own headings; a column of no group has its heading over both rows.
// A list without groups shows a plain one-row heading.
#pragma once
#include <QHeaderView>
#include <QString>

#include <utility>
#include <vector>

namespace dh::gui {

class GroupedHeader : public QHeaderView {
public:
    explicit GroupedHeader(QWidget* parent);

    // The group heading of each column ("" for none); consecutive columns
    // with the same heading form one group.
    void setGroups(std::vector<QString> groups);
    const std::vector<QString>& groups() const { return groups_; }
    bool grouped() const;
    // The first and last column of the group that `column` belongs to
    // (the column itself when it has no group).
    std::pair<int, int> span(int column) const;
    // Where the group heading over `column` is drawn, in the header's
    // coordinates; empty for a column of no group.
    QRect groupRect(int column) const;
    // Where the column's own heading is drawn.
    QRect headingRect(int column) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QString groupOf(int column) const;
    std::vector<QString> groups_;
};

}  // namespace dh::gui

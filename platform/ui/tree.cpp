// Walking and changing the rows of a tree list; see tree.h.
#include "platform/ui/tree.h"

namespace dh::ui {

int treeParent(const std::vector<ListRow>& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return -1;
    const int level = rows[static_cast<size_t>(row)].level;
    for (int i = row - 1; i >= 0; --i)
        if (rows[static_cast<size_t>(i)].level < level) return i;
    return -1;
}

int treeSubtreeEnd(const std::vector<ListRow>& rows, int row) {
    const int n = static_cast<int>(rows.size());
    if (row < 0 || row >= n) return n;
    const int level = rows[static_cast<size_t>(row)].level;
    int i = row + 1;
    while (i < n && rows[static_cast<size_t>(i)].level > level) ++i;
    return i;
}

void treeExpand(Control& tree, int row, std::vector<ListRow> children) {
    if (row < 0 || row >= static_cast<int>(tree.rows.size())) return;
    treeCollapse(tree, row);
    const int level = tree.rows[static_cast<size_t>(row)].level;
    for (ListRow& c : children) c.level = level + 1;
    const int added = static_cast<int>(children.size());
    tree.rows[static_cast<size_t>(row)].node = added ? Node::Expanded : Node::Leaf;
    tree.rows.insert(tree.rows.begin() + row + 1, std::make_move_iterator(children.begin()),
                     std::make_move_iterator(children.end()));
    if (tree.selected > row) tree.selected += added;
}

void treeCollapse(Control& tree, int row, bool hasChildren) {
    if (row < 0 || row >= static_cast<int>(tree.rows.size())) return;
    const int end = treeSubtreeEnd(tree.rows, row);
    tree.rows.erase(tree.rows.begin() + row + 1, tree.rows.begin() + end);
    tree.rows[static_cast<size_t>(row)].node = hasChildren ? Node::Collapsed : Node::Leaf;
    if (tree.selected > row && tree.selected < end) tree.selected = row;
    else if (tree.selected >= end) tree.selected -= end - row - 1;
}

}  // namespace dh::ui

// A tree list: a list control (ControlKind::Tree) whose rows are the visible
// nodes of a tree in display order. Each row carries its depth
// (ListRow::level, 1 for a top node) and its state (ListRow::node): a leaf,
// a collapsed node whose children are not among the rows (drawn with an
// expand box), or an expanded node whose children follow it directly.
//
// The window owns the rows: it fills them, and on the Expand and Collapse
// events (TakeExpand / TakeCollapse, from the expand box or the keys Right/+
// and Left/-) it inserts a node's children, loading them first if it wants
// to, or removes them, and sets the node's state. The keys Up/Down,
// PgUp/PgDn and Home/End move the chosen row (NewSelection), Enter and a
// double click activate it (DoubleClick), as in a list. The helpers below
// walk the rows for that work.
#pragma once
#include <vector>

#include "platform/ui/model.h"

namespace dh::ui {

// The row of the nearest node above `row` with a smaller level (its parent);
// -1 for a top node or a row out of range.
int treeParent(const std::vector<ListRow>& rows, int row);

// The first row after `row`'s children and their children (rows.size() when
// they run to the end); row + 1 when it shows none.
int treeSubtreeEnd(const std::vector<ListRow>& rows, int row);

// Puts `children` right after `row` as its children (their levels set to
// one more than the row's) and marks the row expanded; the chosen row stays
// on the same node. The row's earlier children are replaced.
void treeExpand(Control& tree, int row, std::vector<ListRow> children);

// Removes `row`'s children and their children and marks the row collapsed
// (`hasChildren`) or a leaf; a chosen row among them moves to `row`.
void treeCollapse(Control& tree, int row, bool hasChildren = true);

}  // namespace dh::ui

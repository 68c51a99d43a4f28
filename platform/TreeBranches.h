#pragma once

#include <QStyledItemDelegate>

class QModelIndex;
class QPainter;
class QRect;
class QTreeView;

// The tree's lines and plus/minus boxes, drawn by the toolkit itself so that
// no style or style sheet changes them.
namespace platform::toolkit {

// One level of indentation: a column with the lines in its middle, and there
// the plus/minus box, where a click on the column expands or collapses.
inline constexpr int TreeIndentation = 19;

// Draws the indentation of the index's row, the rect given: the dotted lines
// that join the item to its siblings and its parent (top-level items to each
// other), those of its ancestors that go on below it, and the box of an item
// that has children.
void drawTreeBranches(QPainter& painter, const QRect& rect, const QTreeView& tree, const QModelIndex& index);

// Gives every row an even height: the dots of one row then go on in step in the next.
class EvenRowsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace platform::toolkit

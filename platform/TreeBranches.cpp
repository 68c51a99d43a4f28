#include "platform/TreeBranches.h"

#include <QPainter>
#include <QPalette>
#include <QTreeView>

namespace platform::toolkit {

namespace {

constexpr int BoxSize = 9;
constexpr int SignLength = 5;

struct BranchColours {
    QColor line;
    QColor box;
    QColor sign;
};

// Grey halfway between the text and its background, whatever the palette.
BranchColours coloursOf(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor grey(
        (text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
    return { grey, base, text };
}

bool hasNextSibling(const QTreeView& tree, const QModelIndex& index)
{
    return index.row() + 1 < tree.model()->rowCount(index.parent());
}

void dot(QPainter& painter, int x, int y, const QColor& colour)
{
    painter.fillRect(QRect(x, y, 1, 1), colour);
}

// Dots on every other pixel counted from the row's top, so that the lines of
// rows of an even height join up.
void verticalDots(QPainter& painter, int x, int rowTop, int from, int to, const QColor& colour)
{
    for (int y = from + (from - rowTop) % 2; y <= to; y += 2)
        dot(painter, x, y, colour);
}

void horizontalDots(QPainter& painter, int from, int to, int y, const QColor& colour)
{
    for (int x = from; x <= to; x += 2)
        dot(painter, x, y, colour);
}

void plusMinusBox(QPainter& painter, QPoint centre, bool expanded, const BranchColours& colours)
{
    const int half = BoxSize / 2;
    painter.fillRect(QRect(centre.x() - half, centre.y() - half, BoxSize, BoxSize), colours.line);
    painter.fillRect(QRect(centre.x() - half + 1, centre.y() - half + 1, BoxSize - 2, BoxSize - 2), colours.box);
    const int arm = SignLength / 2;
    painter.fillRect(QRect(centre.x() - arm, centre.y(), SignLength, 1), colours.sign);
    if (!expanded)
        painter.fillRect(QRect(centre.x(), centre.y() - arm, 1, SignLength), colours.sign);
}

// The item's own column: a line up to the item before it or its parent, on
// down to the next sibling, across to its picture, and its box.
void ownColumn(QPainter& painter, const QRect& column, const QTreeView& tree, const QModelIndex& index,
    const BranchColours& colours)
{
    const QPoint centre(column.left() + column.width() / 2, column.top() + column.height() / 2);
    const bool first = index.row() == 0 && !index.parent().isValid();
    if (!first)
        verticalDots(painter, centre.x(), column.top(), column.top(), centre.y(), colours.line);
    if (hasNextSibling(tree, index))
        verticalDots(painter, centre.x(), column.top(), centre.y(), column.bottom(), colours.line);
    horizontalDots(painter, centre.x(), column.right(), centre.y(), colours.line);
    if (tree.model()->hasChildren(index))
        plusMinusBox(painter, centre, tree.isExpanded(index), colours);
}

} // namespace

void drawTreeBranches(QPainter& painter, const QRect& rect, const QTreeView& tree, const QModelIndex& index)
{
    // The selection is the picture's and the text's, never the lines'.
    painter.fillRect(rect, tree.palette().brush(QPalette::Base));
    const BranchColours colours = coloursOf(tree.palette());
    const int indent = tree.indentation();
    QRect column(rect.right() + 1 - indent, rect.top(), indent, rect.height());
    ownColumn(painter, column, tree, index, colours);
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        column.translate(-indent, 0);
        if (hasNextSibling(tree, ancestor))
            verticalDots(
                painter, column.left() + indent / 2, column.top(), column.top(), column.bottom(), colours.line);
    }
}

QSize EvenRowsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rheight() += size.height() % 2;
    return size;
}

} // namespace platform::toolkit

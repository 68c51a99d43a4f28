/*
 * Builds the tree control on a QTreeWidget and gives each item an integer handle, which the
 * program uses in place of item pointers. Items maps handles to items, shares icons between items
 * with the same pictures, and reports each real change of selection once. The report carries the
 * cause that TreeWidget records from the event in progress. Changes the code makes itself are
 * counted in ownChanges, so their report waits until they are finished and then goes out with
 * OtherCause. Each item keeps its text twice: converted for display and as raw GBK bytes for
 * textOf and for comparisons.
 */
#include "platform/Toolkit.h"

#include "platform/ToolkitInternal.h"
#include "platform/TreeBranches.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

using toolkit::callHandler;

namespace {

// Both roles are stored on column 0, the tree's only column.
constexpr int HandleRole = Qt::UserRole;
constexpr int GbkTextRole = Qt::UserRole + 1;

// Tells what the selection changes of the moment come from: the mouse or
// keyboard event it is handling, or neither.
class TreeWidget : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    SelectionCause cause() const { return m_cause; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only a press on an item's picture or text selects it; on empty space,
        // on the lines or beside the text it only gives the tree the focus.
        if (isBesideTheItems(event->position().toPoint())) {
            // The press is swallowed after the focus is set, so no selection or drag starts.
            setFocus(Qt::MouseFocusReason);
            return;
        }
        QTreeWidget::mousePressEvent(event);
    }
    // Every mouse event of the viewport passes here on its way to the handlers.
    bool viewportEvent(QEvent* event) override
    {
        // Pointer events mark the cause as mouse, while other viewport events keep whatever cause
        // is already in effect.
        bool fromMouse = event->isPointerEvent();
        // The scope puts back the earlier cause when the event is done, so a key press that is
        // still under way keeps its cause afterwards.
        CauseScope scope(m_cause, fromMouse ? ByMouse : m_cause);
        return QTreeWidget::viewportEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        CauseScope scope(m_cause, ByKeyboard);
        QTreeWidget::keyPressEvent(event);
    }
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        toolkit::drawTreeBranches(*painter, rect, *this, index);
    }

private:
    // Left of an item's cell lie the lines and, in the last column of them,
    // the plus/minus box of an item with children, which the tree handles itself.
    bool isBesideTheItems(QPoint place) const
    {
        QModelIndex index = indexAt(place);
        // A point below the last row hits no item.
        if (!index.isValid())
            return true;
        QRect cell = visualRect(index);
        // Left of the cell, only the last indentation step of an item with children passes the
        // press on. With an indentation of 19 and the cell starting at x 40, a press below 21 is
        // beside the item, and one from 21 to 39 passes on only when the item has children.
        if (place.x() < cell.left())
            return place.x() < cell.left() - indentation() || !model()->hasChildren(index);
        constexpr int PictureGap = 4;
        constexpr int TextMargins = 6;
        // The item's visible width is its picture, a gap, its text and margins. With a 16-pixel
        // picture and 50 pixels of text, that is 76, so presses from the cell's left up to 75
        // pixels in go through.
        int width
            = iconSize().width() + PictureGap + fontMetrics().horizontalAdvance(index.data().toString()) + TextMargins;
        return place.x() >= cell.left() + width;
    }

    // Sets the cause for the life of the scope and puts back the earlier one at its end. It cannot
    // be copied, since two copies would each put the cause back.
    class CauseScope {
    public:
        CauseScope(SelectionCause& cause, SelectionCause now)
            : m_cause(cause)
            , m_before(cause)
        {
            m_cause = now;
        }
        ~CauseScope() { m_cause = m_before; }
        CauseScope(const CauseScope&) = delete;
        CauseScope& operator=(const CauseScope&) = delete;

    private:
        SelectionCause& m_cause;
        SelectionCause m_before;
    };

    SelectionCause m_cause = OtherCause;
};

// Packs the modifiers into bits: Ctrl is 1, Shift is 2 and Alt is 4, so Ctrl+Shift gives 3.
int keysHeld(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ControlModifier) != 0 ? 1 : 0) | ((modifiers & Qt::ShiftModifier) != 0 ? 2 : 0)
        | ((modifiers & Qt::AltModifier) != 0 ? 4 : 0);
}

// The selection shows only while the tree has the focus, as the original's does.
void hideSelectionWithoutFocus(QWidget* tree)
{
    QPalette palette = tree->palette();
    // The inactive highlight takes the base colour and the highlighted text takes the normal text
    // colour, so a selected item looks unselected while the tree lacks the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    tree->setPalette(palette);
}

// Depth first, the item before its descendants, so deleteItem can drop every handle that the
// deletion takes with it.
void collectHandles(const QTreeWidgetItem* item, std::vector<TreeItem>& handles)
{
    handles.push_back(item->data(0, HandleRole).toInt());
    for (int child = 0; child < item->childCount(); ++child)
        collectHandles(item->child(child), handles);
}

} // namespace

// Derives from QObject so that it can filter the viewport's events.
struct TreeView::Items : QObject {
    Items(TreeWidget* tree, const ImageList& pictures)
        : tree(tree)
        , pictures(pictures)
    {
    }

    // Null for an unknown or deleted handle, and the callers then do nothing.
    QTreeWidgetItem* find(TreeItem handle) const
    {
        auto found = byHandle.find(handle);
        return found == byHandle.end() ? nullptr : found->second;
    }

    static TreeItem handleOf(const QTreeWidgetItem* item)
    {
        return item == nullptr ? NoTreeItem : item->data(0, HandleRole).toInt();
    }

    TreeItem selected() const
    {
        const QList<QTreeWidgetItem*> items = tree->selectedItems();
        // Single selection mode makes the first selected item the only one.
        return items.isEmpty() ? NoTreeItem : handleOf(items.first());
    }

    // Made once for each pair of pictures and shared by every item that shows
    // them: a tree of many notes would otherwise draw the same picture for each.
    QIcon iconOf(int picture, int selectedPicture)
    {
        // An index outside the picture list caches a null icon all the same.
        auto [made, isNew] = icons.try_emplace({picture, selectedPicture});
        if (isNew)
            made->second = toolkit::pictureOf(pictures, picture, selectedPicture);
        return made->second;
    }

    void noteSelection(SelectionCause cause)
    {
        // Nothing is reported while the code's own change is under way. After that, only a
        // different selected handle is reported, so several Qt signals for one change give one
        // call.
        if (ownChanges > 0)
            return;
        TreeItem now = selected();
        if (now == lastSelected)
            return;
        lastSelected = now;
        callHandler(selectionChanged, cause);
    }

    // The tree's own changes are told once they are done, when every handle is right again.
    template <typename Change> void change(Change&& change)
    {
        ++ownChanges;
        change();
        --ownChanges;
        // Reported with OtherCause, for example when deleting the selected item moves the
        // selection elsewhere.
        noteSelection(OtherCause);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            if (mouse.button() == Qt::RightButton) {
                QPoint at = mouse.position().toPoint();
                // The coordinates are the viewport's.
                callHandler(rightButtonDown, at.x(), at.y(), keysHeld(mouse.modifiers()));
            }
        }
        // The event is never consumed, so the tree still handles the right press itself.
        return false;
    }

    TreeWidget* tree;
    const ImageList pictures;
    std::unordered_map<TreeItem, QTreeWidgetItem*> byHandle;
    std::map<std::pair<int, int>, QIcon> icons;
    // Handles start at 1 and only increase, so a deleted item's handle is not given out again.
    TreeItem lastHandle = 0;
    TreeItem lastSelected = NoTreeItem;
    int ownChanges = 0;
    std::function<void(SelectionCause)> selectionChanged;
    std::function<void(int, int, int)> rightButtonDown;
};

TreeView::TreeView(Control& parent, std::string_view name, Place place, const ImageList& pictures)
    : Control(new TreeWidget(parent.widget()), name)
    , m_items(std::make_unique<Items>(static_cast<TreeWidget*>(widget()), pictures))
{
    TreeWidget* tree = m_items->tree;
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setIndentation(toolkit::TreeIndentation);
    tree->setItemDelegate(new toolkit::EvenRowsDelegate(tree));
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setIconSize(QSize(pictures.width, pictures.height));
    hideSelectionWithoutFocus(tree);
    // The filter sees the viewport's presses before the tree does.
    tree->viewport()->installEventFilter(m_items.get());
    Items* items = m_items.get();
    // Every selection signal passes through noteSelection with the cause the tree has recorded for
    // the current event.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, receiver(),
        [items] { items->noteSelection(items->tree->cause()); });
    toolkit::placeChild(tree, place);
}

TreeView::~TreeView() = default;

void TreeView::clear()
{
    m_items->change([this] {
        // clear deletes every item, so the map's pointers must be dropped too, or find would
        // return deleted items.
        m_items->tree->clear();
        m_items->byHandle.clear();
    });
}

TreeItem TreeView::addItem(TreeItem parent, std::string_view gbkText, int picture, int selectedPicture)
{
    QTreeWidgetItem* parentItem = nullptr;
    if (parent != NoTreeItem) {
        parentItem = m_items->find(parent);
        // An unknown parent adds nothing and returns NoTreeItem without using up a handle.
        if (parentItem == nullptr)
            return NoTreeItem;
    }
    TreeItem handle = ++m_items->lastHandle;
    auto* item = new QTreeWidgetItem;
    // Selectable and enabled, but not editable.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setText(0, toolkit::textFromGbk(gbkText));
    item->setData(0, GbkTextRole, toolkit::bytesOf(gbkText));
    item->setData(0, HandleRole, handle);
    item->setIcon(0, m_items->iconOf(picture, selectedPicture));
    m_items->byHandle.emplace(handle, item);
    // Inserting inside change means that any selection change it causes is reported once, after
    // the insertion is done.
    m_items->change([&] {
        if (parentItem == nullptr)
            m_items->tree->addTopLevelItem(item);
        else
            parentItem->addChild(item);
    });
    return handle;
}

TreeItem TreeView::selectedItem() const
{
    return m_items->selected();
}

TreeItem TreeView::parentOf(TreeItem item) const
{
    const QTreeWidgetItem* found = m_items->find(item);
    // A top-level item's parent is null, which gives NoTreeItem.
    return found == nullptr ? NoTreeItem : Items::handleOf(found->parent());
}

std::string TreeView::textOf(TreeItem item) const
{
    const QTreeWidgetItem* found = m_items->find(item);
    return found == nullptr ? std::string() : toolkit::stringOf(found->data(0, GbkTextRole).toByteArray());
}

// Counts the siblings whose GBK bytes equal the item's, along with the item's place among them.
// For siblings a, b, a, a with the item third, the result is index 1 of a count of 3.
SameTextPlace TreeView::placeAmongSameText(TreeItem item) const
{
    const QTreeWidgetItem* found = m_items->find(item);
    // An unknown handle gives a value-initialised place.
    if (found == nullptr)
        return {};
    const QTreeWidgetItem* parent = found->parent();
    const int siblings = parent == nullptr ? m_items->tree->topLevelItemCount() : parent->childCount();
    const QByteArray text = found->data(0, GbkTextRole).toByteArray();
    SameTextPlace place { 0, 0 };
    for (int at = 0; at < siblings; ++at) {
        const QTreeWidgetItem* sibling = parent == nullptr ? m_items->tree->topLevelItem(at) : parent->child(at);
        if (sibling->data(0, GbkTextRole).toByteArray() != text)
            continue;
        if (sibling == found)
            place.index = place.count;
        ++place.count;
    }
    return place;
}

void TreeView::deleteItem(TreeItem item)
{
    QTreeWidgetItem* found = m_items->find(item);
    if (found == nullptr)
        return;
    std::vector<TreeItem> handles;
    // Handles are gathered before the deletion, because deleting the item also deletes its
    // children.
    collectHandles(found, handles);
    m_items->change([&] {
        delete found;
        for (TreeItem handle : handles)
            m_items->byHandle.erase(handle);
    });
}

void TreeView::onSelectionChanged(std::function<void(SelectionCause cause)> handler)
{
    // Replaces any earlier handler; an empty one is skipped by callHandler.
    m_items->selectionChanged = std::move(handler);
}

void TreeView::onRightButtonDown(std::function<void(int x, int y, int keys)> handler)
{
    // Gets viewport x and y, plus the modifier bits from keysHeld.
    m_items->rightButtonDown = std::move(handler);
}

} // namespace platform

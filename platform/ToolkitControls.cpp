/*
 * Wraps Qt widgets as the program's controls, from a picture toolbar to edit boxes and a popup
 * menu. Each constructor builds its widget under the parent's widget and puts it in place with
 * placeChild. Texts cross between the program's GBK bytes and Qt strings through textFromGbk and
 * gbkFromText. Handlers are connected with receiver() as their context after its earlier
 * connections are dropped, so setting a handler again replaces the old one, and every call goes
 * through callHandler. The toolbar numbers buttons and separators together in the order they are
 * added, and a click reports that number.
 */
#include "platform/Toolkit.h"

#include "platform/ToolkitInternal.h"
#include "platform/Win32Qt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace platform {

using toolkit::callHandler;
using toolkit::placeChild;
using toolkit::textFromGbk;

namespace {

// The etched line a toolbar draws along its top edge, between it and whatever is above.
constexpr int DividerHeight = 2;
// The original toolbar's metrics for 16-pixel pictures: its buttons stand side
// by side, a separator between them.
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 22;
// A separator is this wide and as tall as a button, and it uses up a position just as a button
// does.
constexpr int SeparatorWidth = 8;

// A toolbar that cannot be moved and keeps its picture list, so that buttons added later can draw
// from it. It paints two lines across its top edge in the margin reserved above the buttons.
class ToolbarWidget : public QToolBar {
public:
    ToolbarWidget(QWidget* parent, const ImageList& pictures)
        : QToolBar(parent)
        , pictures(pictures)
    {
        setMovable(false);
        setFloatable(false);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setIconSize(QSize(pictures.width, pictures.height));
        // The top margin of DividerHeight leaves rows 0 and 1 free for the two lines that
        // paintEvent draws.
        setContentsMargins(0, DividerHeight, 0, 0);
        // With no spacing, the buttons sit edge to edge, each ButtonWidth apart.
        layout()->setSpacing(0);
    }

    // Kept by value for addButton, which looks pictures up by index.
    const ImageList pictures;

protected:
    // Draws after the base class so that the lines sit on top of its background: a Dark line at
    // row 0 over a Light line at row 1, which gives an etched look.
    void paintEvent(QPaintEvent* event) override
    {
        QToolBar::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

// Used only by ComboBox, whose constructor always makes a QComboBox, so the cast is unchecked.
QComboBox* comboOf(const Control& control)
{
    return static_cast<QComboBox*>(control.widget());
}

// qobject_cast gives null for a single-line box, and that is how EditBox tells its two kinds
// apart.
QPlainTextEdit* multiLineOf(const Control& control)
{
    return qobject_cast<QPlainTextEdit*>(control.widget());
}

QWidget* makeEditWidget(QWidget* parent, EditKind kind)
{
    if (kind == EditKind::SingleLine) {
        auto* edit = new QLineEdit(parent);
        // Lifts the default length cap, so a long text is not cut short.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    // Any other kind gets a wrapping multi-line editor with a permanent vertical bar, where Tab
    // moves the focus on instead of inserting a tab.
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    return edit;
}

// The lines of a multi-line box, each ended as the program's texts end them
// but the last; a line broken with Shift+Enter is a line of its own.
QString textWithCrLf(const QPlainTextEdit& edit)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList lines;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    // Blocks are joined with CRLF. A Shift+Enter break inside a block is a LineSeparator, and it
    // becomes CRLF too. For the blocks "a" and "b", where "b" has such a break followed by "c",
    // the result is a CRLF b CRLF c, with no ending after the last line.
    return lines.join(lineEnd).replace(QChar::LineSeparator, lineEnd);
}

} // namespace

Toolbar::Toolbar(Window& window, std::string_view name, int height, const ImageList& pictures)
    : Control(new ToolbarWidget(window.widget(), pictures), name)
{
    // The toolbar spans the window's full width along its top edge, at the given height.
    placeChild(widget(), { 0, 0, window.widget()->width(), height });
}

void Toolbar::addButton(int picture, std::string_view gbkHint)
{
    auto* bar = static_cast<ToolbarWidget*>(widget());
    // An index outside the list gives a null icon, and the button then shows no picture.
    QAction* action = bar->addAction(toolkit::pictureOf(bar->pictures, picture), QString());
    action->setToolTip(textFromGbk(gbkHint));
    // The data is the button's position, with separators counted too: after a button, a separator
    // and a button, the two buttons report 0 and 2.
    action->setData(m_positions++);
    // widgetForAction can give null, and the button then keeps Qt's own size and focus policy.
    if (QWidget* button = bar->widgetForAction(action)) {
        // Buttons take no focus, so a click leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(ButtonWidth, ButtonHeight);
    }
}

void Toolbar::addSeparator()
{
    auto* gap = new QFrame(widget());
    gap->setFrameShape(QFrame::VLine);
    gap->setFrameShadow(QFrame::Sunken);
    gap->setFixedSize(SeparatorWidth, ButtonHeight);
    static_cast<QToolBar*>(widget())->addWidget(gap);
    // The separator has no action but still uses up a position, so button positions follow the
    // order of everything added.
    ++m_positions;
}

void Toolbar::onButtonClicked(std::function<void(int position)> handler)
{
    auto* bar = static_cast<QToolBar*>(widget());
    // Dropping earlier connections to this control's receiver makes a second call replace the
    // handler rather than add another one.
    QObject::disconnect(bar, &QToolBar::actionTriggered, receiver(), nullptr);
    QObject::connect(bar, &QToolBar::actionTriggered, receiver(),
        [handler = std::move(handler)](QAction* action) { callHandler(handler, action->data().toInt()); });
}

GroupBox::GroupBox(Control& parent, std::string_view name, Place place)
    : Control(new QGroupBox(parent.widget()), name)
{
    placeChild(widget(), place);
}

Panel::Panel(Control& parent, std::string_view name, Place place)
    : Control(new QWidget(parent.widget()), name)
{
    placeChild(widget(), place);
}

HWND Panel::handle() const
{
    return windowOf(widget());
}

Label::Label(Control& parent, std::string_view name, Place place, std::string_view gbkText)
    : Control(new QLabel(textFromGbk(gbkText), parent.widget()), name)
{
    auto* label = static_cast<QLabel*>(widget());
    // Text starts at the top left and wraps at the label's width.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    placeChild(label, place);
}

PushButton::PushButton(Control& parent, std::string_view name, Place place, std::string_view gbkText)
    : Control(new QPushButton(textFromGbk(gbkText), parent.widget()), name)
{
    auto* button = static_cast<QPushButton*>(widget());
    // Neither auto-default nor default, so Enter in a dialog does not press this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    placeChild(button, place);
}

void PushButton::onClicked(std::function<void()> handler)
{
    auto* button = static_cast<QPushButton*>(widget());
    // As with the toolbar, a new handler replaces the old one instead of adding to it.
    QObject::disconnect(button, &QPushButton::clicked, receiver(), nullptr);
    QObject::connect(
        button, &QPushButton::clicked, receiver(), [handler = std::move(handler)] { callHandler(handler); });
}

ComboBox::ComboBox(Control& parent, std::string_view name, Place place, int droppedHeight)
    : Control(new QComboBox(parent.widget()), name)
{
    QComboBox* combo = comboOf(*this);
    combo->setEditable(false);
    placeChild(combo, place);
    // The dropped list's window is capped at droppedHeight minus the box's height, but never below
    // the box's height. With droppedHeight 200 and a place height of 24, the cap is max(176, 24),
    // which is 176.
    combo->view()->window()->setMaximumHeight(std::max(droppedHeight - place.height, combo->height()));
}

void ComboBox::addEntry(std::string_view gbkText)
{
    QComboBox* combo = comboOf(*this);
    int chosen = combo->currentIndex();
    // Each entry's data holds its raw GBK bytes, so text() returns exactly those bytes rather than
    // a conversion back from the shown string.
    combo->addItem(textFromGbk(gbkText), toolkit::bytesOf(gbkText));
    // Qt chooses the first entry of an empty box; the original chooses none.
    combo->setCurrentIndex(chosen);
}

void ComboBox::setCurrentEntry(int index)
{
    comboOf(*this)->setCurrentIndex(index);
}

std::string ComboBox::text() const
{
    const QComboBox* combo = comboOf(*this);
    // When no entry is chosen, the result is an empty string.
    if (combo->currentIndex() < 0)
        return std::string();
    return toolkit::stringOf(combo->currentData().toByteArray());
}

EditBox::EditBox(Control& parent, std::string_view name, Place place, EditKind kind)
    : Control(makeEditWidget(parent.widget(), kind), name)
{
    placeChild(widget(), place);
}

void EditBox::setText(std::string_view gbkText)
{
    QString text = textFromGbk(gbkText);
    if (QPlainTextEdit* edit = multiLineOf(*this))
        edit->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        static_cast<QLineEdit*>(widget())->setText(text);
}

std::optional<std::string> EditBox::text() const
{
    // A multi-line box's text comes back with CRLF line ends, and a single-line box's text comes
    // back as it was typed.
    if (const QPlainTextEdit* edit = multiLineOf(*this))
        return toolkit::gbkFromText(textWithCrLf(*edit));
    return toolkit::gbkFromText(static_cast<const QLineEdit*>(widget())->text());
}

// menu is a QPointer because the menu is a child of the owner window and is deleted along with it;
// from then on, addEntry and popup do nothing.
struct PopupMenu::Entries {
    QPointer<QMenu> menu;
    std::vector<std::function<void()>> commands;
    // The context of queued commands: a command still queued when the menu goes is dropped.
    QObject receiver;
};

PopupMenu::PopupMenu(Window& owner, std::string_view gbkTitle)
    : m_entries(std::make_unique<Entries>())
{
    m_entries->menu = new QMenu(textFromGbk(gbkTitle), owner.widget());
}

PopupMenu::~PopupMenu()
{
    // Deleting null does nothing, so a menu that has already gone with its window is not deleted a
    // second time.
    delete m_entries->menu.data();
}

void PopupMenu::addEntry(std::string_view gbkText, std::function<void()> command)
{
    if (m_entries->menu.isNull())
        return;
    QAction* action = m_entries->menu->addAction(textFromGbk(gbkText));
    // The action's data is its command's index in commands, which grows in step with the menu's
    // actions.
    action->setData(static_cast<int>(m_entries->commands.size()));
    m_entries->commands.push_back(std::move(command));
}

void PopupMenu::popup()
{
    if (m_entries->menu.isNull())
        return;
    // exec blocks until the menu closes, with the menu opened 3 pixels right of and below the
    // pointer; null means nothing was chosen.
    QAction* chosen = m_entries->menu->exec(QCursor::pos() + QPoint(3, 3));
    if (chosen == nullptr)
        return;
    // The command is copied, so the queued call holds its own copy and does not reach back into
    // commands.
    std::function<void()> command = m_entries->commands[static_cast<size_t>(chosen->data().toInt())];
    QMetaObject::invokeMethod(
        &m_entries->receiver, [command = std::move(command)] { callHandler(command); }, Qt::QueuedConnection);
}

} // namespace platform

// The tree view: its items and their handles, the selection and what caused
// each change of it, its right button with a popup menu, and its lines,
// plus/minus boxes and pictures as they are drawn.

#include "ToolkitFixture.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::NoTreeItem;
using platform::SelectionCause;
using platform::TreeItem;

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each change is logged with the item selected when the handler runs. The handler is
        // installed before the window is shown, so any change made while showing is caught too.
        m_tree.onSelectionChanged([this](SelectionCause cause) {
            m_causes.push_back(cause);
            m_selectedThen.push_back(m_tree.selectedItem());
        });
        showActive(m_window);
    }

    TreeItem add(TreeItem parent, const std::string& text) { return m_tree.addItem(parent, text, 0, 1); }

    QTreeWidget* tree() const { return static_cast<QTreeWidget*>(m_tree.widget()); }

    // On the item's picture, where a press selects it.
    QPoint pictureOf(const char* utf8Text) const
    {
        // Expanding everything gives nested items a rectangle. Eight pixels in from the cell's
        // left lies inside the item's 16-pixel picture.
        tree()->expandAll();
        const QList<QTreeWidgetItem*> found
            = tree()->findItems(QString::fromUtf8(utf8Text), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << utf8Text;
        if (found.isEmpty())
            return QPoint();
        QRect cell = tree()->visualItemRect(found.first());
        return QPoint(cell.left() + 8, cell.center().y());
    }

    void click(
        const char* utf8Text, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(tree()->viewport(), button, modifiers, pictureOf(utf8Text));
    }

    // m_other is there to take the focus away from the tree.
    platform::Window m_window { "Window", "", 400, 400 };
    platform::TreeView m_tree { m_window, "Tree", { 0, 0, 200, 300 }, testPictures() };
    platform::EditBox m_other { m_window, "Other", { 210, 0, 100, 22 }, platform::EditKind::SingleLine };
    std::vector<SelectionCause> m_causes;
    std::vector<TreeItem> m_selectedThen;
};

TEST_F(TreeTest, ItemsAreAddedAsLastChildrenAndKeepTheTextsTheyWereAddedWith)
{
    TreeItem c = add(NoTreeItem, gbk("C语言"));
    TreeItem cpp = add(NoTreeItem, "C++");
    TreeItem hello = add(c, gbk("你好世界"));
    TreeItem pointers = add(c, gbk("指针入门"));
    TreeItem broken = add(cpp, NotGbk);

    struct Expected {
        TreeItem item;
        TreeItem parent;
        std::string text;
    };
    for (const Expected& expected : std::vector<Expected> { { c, NoTreeItem, gbk("C语言") }, { cpp, NoTreeItem, "C++" },
             { hello, c, gbk("你好世界") }, { pointers, c, gbk("指针入门") }, { broken, cpp, NotGbk },
             { NoTreeItem, NoTreeItem, "" } }) {
        // NoTreeItem has no parent and an empty text.
        EXPECT_EQ(m_tree.parentOf(expected.item), expected.parent) << expected.item;
        EXPECT_EQ(m_tree.textOf(expected.item), expected.text) << expected.item;
    }
    // Every handle given must be distinct, and none may equal NoTreeItem.
    const std::set<TreeItem> handles { c, cpp, hello, pointers, broken };
    EXPECT_EQ(handles.size(), 5u);
    EXPECT_EQ(handles.count(NoTreeItem), 0u);

    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    EXPECT_EQ(first->text(0), QString::fromUtf8("C语言"));
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(1)->text(0), QString::fromUtf8("指针入门"));
    // What is not GBK is still shown, as far as it can be.
    EXPECT_TRUE(tree()->topLevelItem(1)->child(0)->text(0).endsWith('A'));

    // Adding under a handle this tree did not give adds nothing and gives NoTreeItem.
    EXPECT_EQ(add(4711, "x"), NoTreeItem);
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
}

// Items of the same text under one parent are told apart by their place; a
// text the same in another parent, or differing in case, is another.
TEST_F(TreeTest, AnItemsPlaceAmongItsSiblingsOfTheSameText)
{
    // Under c, the three "dup" items are 0, 1 and 2 of 3. "DUP" counts apart as 0 of 1, and the
    // "dup" under other is in another parent. After the first is deleted, the third becomes 1 of
    // 2.
    TreeItem c = add(NoTreeItem, "C");
    TreeItem other = add(NoTreeItem, "dup");
    TreeItem first = add(c, "dup");
    TreeItem upper = add(c, "DUP");
    TreeItem second = add(c, "dup");
    TreeItem third = add(c, "dup");
    add(other, "dup");

    struct Expected {
        TreeItem item;
        int index;
        int count;
    };
    for (const Expected& expected : std::vector<Expected> { { first, 0, 3 }, { second, 1, 3 }, { third, 2, 3 },
             { upper, 0, 1 }, { other, 0, 1 }, { c, 0, 1 }, { NoTreeItem, 0, 1 } }) {
        platform::SameTextPlace place = m_tree.placeAmongSameText(expected.item);
        EXPECT_EQ(place.index, expected.index) << expected.item;
        EXPECT_EQ(place.count, expected.count) << expected.item;
    }
    m_tree.deleteItem(first);
    EXPECT_EQ(m_tree.placeAmongSameText(third).index, 1);
    EXPECT_EQ(m_tree.placeAmongSameText(third).count, 2);
}

TEST_F(TreeTest, DeletingTakesTheChildrenAlongAndHandlesAreNeverGivenTwice)
{
    TreeItem c = add(NoTreeItem, gbk("C语言"));
    TreeItem hello = add(c, gbk("你好世界"));
    TreeItem inner = add(hello, "inner");
    TreeItem cpp = add(NoTreeItem, "C++");
    std::set<TreeItem> given { c, hello, inner, cpp };

    // Deleting NoTreeItem leaves the tree unchanged.
    m_tree.deleteItem(NoTreeItem);
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
    m_tree.deleteItem(c);
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    // A deleted handle gives an empty text and no parent, and takes no children.
    for (TreeItem gone : { c, hello, inner }) {
        EXPECT_EQ(m_tree.textOf(gone), "");
        EXPECT_EQ(m_tree.parentOf(gone), NoTreeItem);
        EXPECT_EQ(add(gone, "child"), NoTreeItem);
    }
    // insert() returns second as true only for a handle not in the set, so even after deletions no
    // handle is given twice.
    EXPECT_TRUE(given.insert(add(cpp, "after delete")).second);

    m_tree.clear();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_EQ(m_tree.textOf(cpp), "");
    EXPECT_TRUE(given.insert(add(NoTreeItem, "after clear")).second);
}

TEST_F(TreeTest, AddingClearingAndTakingTheFocusSelectNothing)
{
    m_tree.setFocus();
    TreeItem a = add(NoTreeItem, "A");
    add(a, "A1");
    add(NoTreeItem, "B");
    EXPECT_EQ(m_tree.selectedItem(), NoTreeItem);

    // Tabbing into the tree makes an item current without selecting it.
    m_other.setFocus();
    // Tab moves the focus from the edit box into the tree. This must report nothing and select
    // nothing.
    pressKey(*m_other.widget(), Qt::Key_Tab);
    ASSERT_TRUE(m_tree.hasFocus());
    EXPECT_EQ(m_tree.selectedItem(), NoTreeItem);
    EXPECT_TRUE(m_causes.empty());

    click("A");
    EXPECT_EQ(m_tree.selectedItem(), a);
    m_tree.clear();
    EXPECT_EQ(m_tree.selectedItem(), NoTreeItem);
    // The click reports ByMouse with A. Clearing reports OtherCause with nothing selected.
    EXPECT_EQ(m_causes, (std::vector<SelectionCause> { platform::ByMouse, platform::OtherCause }));
    EXPECT_EQ(m_selectedThen, (std::vector<TreeItem> { a, NoTreeItem }));
}

TEST_F(TreeTest, EveryChangeOfTheSelectedItemIsToldWithItsCause)
{
    TreeItem a = add(NoTreeItem, "A");
    add(a, "A1");
    TreeItem b = add(NoTreeItem, "B");
    TreeItem c = add(NoTreeItem, "C");
    // With everything collapsed, Down from B goes to C rather than into A's child.
    tree()->collapseAll();

    click("B");
    click("B");
    pressKey(*m_tree.widget(), Qt::Key_Down);
    m_tree.deleteItem(c);
    // Four actions give three reports, because the second click on the already selected B reports
    // nothing. Deleting the selected C moves the selection back to B, with OtherCause.
    EXPECT_EQ(
        m_causes, (std::vector<SelectionCause> { platform::ByMouse, platform::ByKeyboard, platform::OtherCause }));
    EXPECT_EQ(m_selectedThen, (std::vector<TreeItem> { b, c, b }));
}

TEST_F(TreeTest, APressBesideTheTextOrBelowTheItemsSelectsNothing)
{
    TreeItem a = add(NoTreeItem, "A");
    add(NoTreeItem, "B");
    click("A");
    // One place is on B's row far right of its text, and the other is under all the items. Both
    // buttons are pressed at each, yet only the first click on A is reported.
    const QPoint besideB(tree()->viewport()->width() - 10, pictureOf("B").y());
    const QPoint belowAll(20, tree()->viewport()->height() - 5);
    for (QPoint place : { besideB, belowAll }) {
        for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton })
            QTest::mouseClick(tree()->viewport(), button, Qt::NoModifier, place);
    }
    EXPECT_EQ(m_tree.selectedItem(), a);
    EXPECT_EQ(m_causes, std::vector<SelectionCause> { platform::ByMouse });
}

TEST_F(TreeTest, TheSelectionShowsOnlyWhileTheTreeHasTheFocus)
{
    add(NoTreeItem, "A");
    click("A");
    // Two pixels from the right edge of A's row, where only the selection colour can show.
    const QPoint rowEnd(tree()->viewport()->width() - 2, pictureOf("A").y());
    auto colourAtRowEnd = [&] { return tree()->viewport()->grab().toImage().pixelColor(rowEnd); };
    const QColor base = tree()->palette().color(QPalette::Active, QPalette::Base);
    EXPECT_NE(colourAtRowEnd(), base);
    m_other.setFocus();
    EXPECT_EQ(colourAtRowEnd(), base);
}

// Each right press alternates between B and A, so every press changes the selection. The handler
// must still see the item selected before it. Modifier keys arrive as a mask of Control 1, Shift 2
// and Alt 4, so all three give 7. x and y are the press in the viewport.
TEST_F(TreeTest, TheRightButtonHandlerRunsBeforeTheTreeSelectsTheItemPressed)
{
    TreeItem a = add(NoTreeItem, "A");
    TreeItem b = add(NoTreeItem, "B");
    click("A");
    struct Press {
        TreeItem selected;
        QPoint at;
        int keys;
        bool operator==(const Press&) const = default;
    };
    std::vector<Press> presses;
    m_tree.onRightButtonDown([&](int x, int y, int keys) {
        presses.push_back({ m_tree.selectedItem(), QPoint(x, y), keys });
    });

    struct Case {
        Qt::KeyboardModifiers modifiers;
        int keys;
    };
    std::vector<Press> expected;
    bool onB = true;
    for (const Case& held :
        std::vector<Case> { { Qt::NoModifier, 0 }, { Qt::ControlModifier, 1 }, { Qt::ShiftModifier, 2 },
            { Qt::AltModifier, 4 }, { Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, 7 } }) {
        const char* target = onB ? "B" : "A";
        // The expected selection is the item from the previous press, and the point is the same
        // one the click uses.
        expected.push_back({ onB ? a : b, pictureOf(target), held.keys });
        click(target, Qt::RightButton, held.modifiers);
        EXPECT_EQ(m_tree.selectedItem(), onB ? b : a) << held.keys;
        onB = !onB;
    }
    EXPECT_TRUE(presses == expected);
}

// The menu opens inside the right-button handler. Each pass first clicks A, so the right press on
// B changes the selection. The chosen command must not run before popup() returns, and it must
// then see B. Escape runs no command.
TEST_F(TreeTest, APopupCommandRunsAfterThePressAndActsOnTheItemRightClicked)
{
    add(NoTreeItem, "A");
    TreeItem b = add(NoTreeItem, "B");
    platform::PopupMenu menu(m_window, gbk("笔记"));
    std::vector<TreeItem> commandSaw;
    bool ranBeforePopupReturned = false;
    menu.addEntry(gbk("新建笔记"), [] {});
    menu.addEntry(gbk("删除笔记"), [&] { commandSaw.push_back(m_tree.selectedItem()); });
    m_tree.onRightButtonDown([&](int, int, int) {
        menu.popup();
        ranBeforePopupReturned = !commandSaw.empty();
    });

    struct Case {
        Qt::MouseButton choosingButton;
        std::vector<TreeItem> expected;
    };
    for (const Case& test :
        std::vector<Case> { { Qt::LeftButton, { b } }, { Qt::RightButton, { b } }, { Qt::NoButton, {} } }) {
        click("A");
        commandSaw.clear();
        // Set up before the click, because the popup is answered while the click is still being
        // handled, as answered() shows right after.
        WhenOpen choose(popupMenu(), [&](QWidget& popup) {
            auto& shown = static_cast<QMenu&>(popup);
            EXPECT_EQ(shown.title(), QString::fromUtf8("笔记"));
            if (test.choosingButton == Qt::NoButton)
                QTest::keyClick(&shown, Qt::Key_Escape);
            else
                chooseEntry(shown, QString::fromUtf8("删除笔记"), test.choosingButton);
        });
        click("B", Qt::RightButton);
        EXPECT_TRUE(choose.answered());
        EXPECT_FALSE(ranBeforePopupReturned);
        // Lets the command, run after the handler, take place before commandSaw is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(commandSaw, test.expected) << test.choosingButton;
    }
    EXPECT_EQ(m_tree.selectedItem(), b);
}

// The skin's dress, put on the application as the skin library puts it, over
// a window that is already there: Fusion, its palette and a style sheet with a
// rule for tree views, which puts a style of the sheet's own between the tree
// and Fusion.
class SkinWorn {
public:
    // Saves the style name and application palette, then puts on Fusion, a palette and a tree-view
    // style sheet. The destructor clears the sheet before restoring the saved style and palette.
    SkinWorn()
        : m_style(QApplication::style()->name())
        , m_palette(QApplication::palette())
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The two colours are the button and window colours. Base, Text and the highlight colours
        // are set after them.
        QPalette palette(QColor(0xfbfcfd), QColor(0xf3f4f6));
        palette.setColor(QPalette::Base, QColor(0xffffff));
        palette.setColor(QPalette::Text, QColor(0x1f2328));
        palette.setColor(QPalette::Highlight, QColor(0x2d6db5));
        palette.setColor(QPalette::HighlightedText, QColor(0xffffff));
        QApplication::setPalette(palette);
        qApp->setStyleSheet(QStringLiteral("QTreeView { border: 1px solid #c3cad3; border-radius: 3px; }\n"
                                           "QTreeView:focus { border-color: #3b7fd0; }"));
    }
    ~SkinWorn()
    {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setPalette(m_palette);
    }
    // Not copyable, since each copy would restore the saved look on destruction.
    SkinWorn(const SkinWorn&) = delete;
    SkinWorn& operator=(const SkinWorn&) = delete;

private:
    QString m_style;
    QPalette m_palette;
};

// A with the notes a1 and a2, expanded; B with the note b1, collapsed; C
// without notes. Pictures as the program gives them: no selected picture.
class TreeLinesTest : public TreeTest, public ::testing::WithParamInterface<bool> {
protected:
    // The skin goes on after the fixture's widgets exist but before TreeTest::SetUp shows the
    // window. The items are added with a single picture argument.
    void SetUp() override
    {
        if (GetParam())
            m_skin = std::make_unique<SkinWorn>();
        TreeTest::SetUp();
        TreeItem a = m_tree.addItem(NoTreeItem, "A", 1);
        m_tree.addItem(a, "a1", 0);
        m_tree.addItem(a, "a2", 0);
        TreeItem b = m_tree.addItem(NoTreeItem, "B", 1);
        m_tree.addItem(b, "b1", 0);
        m_tree.addItem(NoTreeItem, "C", 1);
        item("A")->setExpanded(true);
    }
    // Runs before the fixture's widgets are destroyed, so the skin comes off while the window
    // still exists.
    void TearDown() override { m_skin.reset(); }

    QTreeWidgetItem* item(const char* text) const
    {
        const QList<QTreeWidgetItem*> found
            = tree()->findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive);
        // Gives nullptr unless exactly one item has this text.
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The column of the item's own lines and box, left of its picture.
    QRect column(const char* text) const
    {
        QRect cell = tree()->visualItemRect(item(text));
        // The strip one indentation wide left of the item's cell. With an indentation of 20 and a
        // cell starting at 40, it spans x 20 to 39.
        return QRect(cell.left() - tree()->indentation(), cell.top(), tree()->indentation(), cell.height());
    }
    QPoint centre(const char* text) const
    {
        QRect own = column(text);
        return QPoint(own.left() + own.width() / 2, own.top() + own.height() / 2);
    }

    QImage shot() const { return tree()->viewport()->grab().toImage(); }

    // ' ' the background, 'S' the text's colour, 'L' a grey between them, '?' anything else.
    char kindOf(QColor colour) const
    {
        const QColor base = tree()->palette().color(QPalette::Base);
        const QColor text = tree()->palette().color(QPalette::Text);
        if (colour == base)
            return ' ';
        if (colour == text)
            return 'S';
        const int lightness = colour.lightness();
        bool grey = std::abs(colour.red() - colour.green()) < 16 && std::abs(colour.green() - colour.blue()) < 16;
        return grey && lightness > text.lightness() && lightness < base.lightness() ? 'L' : '?';
    }

    // The pixels from one place to another on a row or a column, both included.
    std::string strip(const QImage& image, QPoint from, QPoint to) const
    {
        std::string kinds;
        // The step is (1, 0) along a row and (0, 1) down a column. For a single pixel it is (0,
        // 0), so the loop stops after one. A target before the start gives an empty string.
        const QPoint step(to.x() > from.x() ? 1 : 0, to.y() > from.y() ? 1 : 0);
        for (QPoint at = from; at.x() <= to.x() && at.y() <= to.y(); at += step) {
            kinds += kindOf(image.pixelColor(at));
            if (step.isNull())
                break;
        }
        return kinds;
    }

    // The 9 by 9 pixels around a place, a row of the picture to a line.
    std::string around(const QImage& image, QPoint place) const
    {
        std::string rows;
        for (int y = -4; y <= 4; ++y)
            rows += strip(image, place + QPoint(-4, y), place + QPoint(4, y)) + "\n";
        return rows;
    }

    std::unique_ptr<SkinWorn> m_skin;
};

// At least three pixels, only background and grey, and no two neighbours alike: " L L" passes,
// while "LL " and "L" fail.
bool isDotted(const std::string& kinds)
{
    if (kinds.size() < 3 || kinds.find_first_not_of(" L") != std::string::npos)
        return false;
    for (std::size_t at = 1; at < kinds.size(); ++at) {
        if (kinds[at] == kinds[at - 1])
            return false;
    }
    return true;
}

// A 9 by 9 grey frame with a text-coloured bar five pixels wide through its middle. Plus adds the
// upright bar.
constexpr char Minus[] = "LLLLLLLLL\n"
                         "L       L\n"
                         "L       L\n"
                         "L       L\n"
                         "L SSSSS L\n"
                         "L       L\n"
                         "L       L\n"
                         "L       L\n"
                         "LLLLLLLLL\n";

constexpr char Plus[] = "LLLLLLLLL\n"
                        "L       L\n"
                        "L   S   L\n"
                        "L   S   L\n"
                        "L SSSSS L\n"
                        "L   S   L\n"
                        "L   S   L\n"
                        "L       L\n"
                        "LLLLLLLLL\n";

TEST_P(TreeLinesTest, BoxesShowWhichCategoriesHoldNotesAndDottedLinesJoinTheItems)
{
    const QImage image = shot();
    EXPECT_EQ(around(image, centre("A")), Minus);
    EXPECT_EQ(around(image, centre("B")), Plus);
    const std::string besideC = around(image, centre("C"));
    // C has no notes, so beside it there must be only lines and background, with no frame along
    // the top.
    EXPECT_EQ(besideC.find_first_not_of(" L\n"), std::string::npos) << besideC;
    EXPECT_NE(besideC.substr(0, 9), "LLLLLLLLL") << besideC;

    // root is the x of the top-level items' column, and notes is the x of their children's column.
    const int root = centre("A").x();
    const int notes = centre("a1").x();
    struct Line {
        const char* what;
        QPoint from;
        QPoint to;
        bool dotted;
    };
    // Lines beside a box start five pixels from its centre to step past the box's edge, four
    // pixels out. Lines beside items without a box start one pixel out.
    for (const Line& line :
        std::vector<Line> {
            { "root: A down to B, past A's notes", { root, centre("A").y() + 5 }, { root, centre("B").y() - 5 }, true },
            { "root: B down to C", { root, centre("B").y() + 5 }, { root, centre("C").y() - 1 }, true },
            { "from a1 down to a2", { notes, centre("a1").y() + 1 }, { notes, centre("a2").y() - 1 }, true },
            { "A's box across to its picture", centre("A") + QPoint(5, 0), { column("A").right(), centre("A").y() },
                true },
            { "a1 across to its picture", centre("a1") + QPoint(1, 0), { column("a1").right(), centre("a1").y() },
                true },
            { "C across to its picture", centre("C") + QPoint(1, 0), { column("C").right(), centre("C").y() }, true },
            { "above the first item", { root, column("A").top() }, { root, centre("A").y() - 5 }, false },
            { "below the last item", { root, centre("C").y() + 1 }, { root, image.height() - 1 }, false },
            { "below the last note of A", { notes, centre("a2").y() + 1 }, { notes, column("a2").bottom() }, false },
            { "left of C's line", { column("C").left(), centre("C").y() }, centre("C") - QPoint(1, 0), false },
        }) {
        const std::string kinds = strip(image, line.from, line.to);
        if (line.dotted)
            EXPECT_TRUE(isDotted(kinds)) << line.what << ": [" << kinds << "]";
        else
            EXPECT_EQ(kinds.find_first_not_of(' '), std::string::npos) << line.what << ": [" << kinds << "]";
    }
}

TEST_P(TreeLinesTest, SelectedItemsKeepTheirPicturesAndTheirLines)
{
    // The pictures of the test are squares of one colour each: green the
    // note's, red the category's. Where in the row that colour is, and how much.
    auto pictureAt = [&](const QImage& image, const char* text) {
        // Notes ("a1") use the green picture 0, and categories ("A") the red picture 1. Only the
        // first 40 pixels of the row are searched.
        const QColor colour = text[0] == 'a' ? QColor(0x00a000) : QColor(0xc00000);
        const QRect row = tree()->visualItemRect(item(text));
        QRect bounds;
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = row.left(); x < row.left() + 40; ++x) {
                if (image.pixelColor(x, y) == colour) {
                    bounds |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        if (count == 0)
            return std::string("none");
        return std::to_string(count) + " pixels in " + std::to_string(bounds.width()) + "x"
            + std::to_string(bounds.height()) + " at " + std::to_string(bounds.left() - row.left()) + ","
            + std::to_string(bounds.top() - row.top());
    };
    for (const char* text : { "a1", "A" }) {
        const std::string unselected = pictureAt(shot(), text);
        // A whole 16 by 15 square is 240 pixels. Only the count and size are fixed here; the
        // offset is compared after selecting.
        EXPECT_EQ(unselected.substr(0, unselected.find(" at ")), "240 pixels in 16x15") << text;
        m_tree.setFocus();
        tree()->setCurrentItem(item(text));
        ASSERT_TRUE(item(text)->isSelected());
        const QImage selected = shot();
        EXPECT_EQ(pictureAt(selected, text), unselected) << text;
        const std::string line
            = strip(selected, centre(text) + QPoint(5, 0), { column(text).right(), centre(text).y() });
        EXPECT_TRUE(isDotted(line)) << text << ": [" << line << "]";
    }
    // Selecting A must not collapse it.
    EXPECT_TRUE(item("A")->isExpanded());
}

TEST_P(TreeLinesTest, AClickOnABoxExpandsOrCollapsesAndOneOnTheLinesSelectsNothing)
{
    struct Click {
        const char* what;
        std::function<QPoint()> at;
        bool aExpanded;
        bool bExpanded;
    };
    // The clicks build on each other. B's box expands B, and clicks on lines change nothing. The
    // corner of B's box, four pixels out, still counts and collapses B, and A's box collapses A.
    // The positions are functions because b1 has a place only once B is expanded.
    for (const Click& click : std::vector<Click> {
             { "B's box", [&] { return centre("B"); }, true, true },
             { "the root line beside b1", [&] { return QPoint(centre("B").x(), centre("b1").y()); }, true, true },
             { "b1's own lines", [&] { return centre("b1"); }, true, true },
             { "the lines of C, which has no box", [&] { return centre("C"); }, true, true },
             { "the corner of B's box", [&] { return centre("B") + QPoint(-4, 4); }, true, false },
             { "A's box", [&] { return centre("A"); }, false, false },
         }) {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, click.at());
        EXPECT_EQ(item("A")->isExpanded(), click.aExpanded) << click.what;
        EXPECT_EQ(item("B")->isExpanded(), click.bExpanded) << click.what;
        EXPECT_EQ(m_tree.selectedItem(), NoTreeItem) << click.what;
    }
    // No click here may select anything or report a change.
    EXPECT_TRUE(m_causes.empty());
}

// Each test of TreeLinesTest runs twice, once without the skin and once with it, named NoSkin and
// Skin.
INSTANTIATE_TEST_SUITE_P(
    SkinOffAndOn, TreeLinesTest, ::testing::Bool(), [](const auto& info) { return info.param ? "Skin" : "NoSkin"; });

} // namespace

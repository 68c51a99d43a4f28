// The controls that carry texts and commands: the toolbar, the combo box and
// the edit boxes.

#include "ToolkitFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Builds the Unicode text the widgets hold from a UTF-8 literal. gbk() turns the same literals
// into the bytes the platform classes take and give.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The first argument of addButton is a picture index, and two buttons share picture 0. The handler
// gets each button's place on the bar instead, with the separator taking place 1, so the clicks
// report 0, 2 and 3.
TEST(ToolkitToolbar, ButtonsAreCountedWithTheSeparatorsAndShowTheirHints)
{
    platform::Window window("Window", "", 400, 300);
    platform::Toolbar toolbar(window, "Toolbar", 28, testPictures());
    toolbar.addButton(0, gbk("新建笔记"));
    toolbar.addSeparator();
    toolbar.addButton(1, gbk("删除笔记"));
    toolbar.addButton(0, gbk("保存"));
    std::vector<int> clicked;
    toolbar.onButtonClicked([&](int position) { clicked.push_back(position); });
    window.show();

    auto* bar = qobject_cast<QToolBar*>(toolbar.widget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 394, 28));
    // The icon size comes from the picture list, which is 16 by 15.
    EXPECT_EQ(bar->iconSize(), QSize(16, 15));
    std::vector<QString> hints;
    for (QAction* action : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        // Only buttons are checked and clicked; a separator has no tool button, so it is skipped.
        if (button == nullptr)
            continue;
        EXPECT_TRUE(button->autoRaise());
        EXPECT_EQ(button->text(), "");
        hints.push_back(button->toolTip());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(clicked, (std::vector<int> { 0, 2, 3 }));
    EXPECT_EQ(hints,
        (std::vector<QString> {
            QString::fromUtf8("新建笔记"), QString::fromUtf8("删除笔记"), QString::fromUtf8("保存") }));
}

// A stripe one unit wide, two units from the left of a 16 by 15 picture.
constexpr std::string_view Stripe = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="15">
<rect x="2" width="1" height="15" fill="#0000C0"/></svg>)";

// The first row of the picture as the screen's pixels hold it: '#' opaque,
// ' ' clear, '~' anything between, which is a blurred edge.
std::string firstRow(const QPixmap& drawn)
{
    const QImage image = drawn.toImage();
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        const int alpha = image.pixelColor(x, 0).alpha();
        row += alpha == 255 ? '#' : alpha == 0 ? ' ' : '~';
    }
    return row;
}

// The stripe lies at x 2 with width 1. At scale s, the first row must be 2s clear pixels, s opaque
// and 13s clear; at scale 2 that is 4 + 2 + 26 = 32 = 16 × 2. Any '~' would mean the stripe was
// blurred by scaling.
TEST(ToolkitPictures, AreDrawnSharpForTheScaleTheyAreShownAtAndKeepTheirLogicalSize)
{
    platform::Window window("Window", "", 400, 300);
    window.setIcon(Stripe);
    platform::Toolbar toolbar(window, "Toolbar", 28, { 16, 15, { Stripe } });
    toolbar.addButton(0, "A");
    auto* bar = qobject_cast<QToolBar*>(toolbar.widget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->iconSize(), QSize(16, 15));
    const std::vector<std::pair<const char*, QIcon>> icons { { "toolbar", bar->actions().first()->icon() },
        { "window", window.widget()->windowIcon() } };
    for (const auto& [shown, icon] : icons) {
        for (int scale : { 1, 2, 3 }) {
            const QPixmap drawn = icon.pixmap(QSize(16, 15), scale);
            EXPECT_EQ(drawn.size(), QSize(16, 15) * scale) << shown;
            EXPECT_EQ(drawn.devicePixelRatio(), scale) << shown;
            const std::string stripe(scale, '#');
            EXPECT_EQ(firstRow(drawn), std::string(2 * scale, ' ') + stripe + std::string(13 * scale, ' '))
                << shown << " at " << scale;
        }
        // Drawn as selected, the stripe keeps its colour; drawn as disabled, it must differ.
        const QColor normal = icon.pixmap(QSize(16, 15), 1).toImage().pixelColor(2, 0);
        EXPECT_EQ(icon.pixmap(QSize(16, 15), 1, QIcon::Selected).toImage().pixelColor(2, 0), normal) << shown;
        EXPECT_NE(icon.pixmap(QSize(16, 15), 1, QIcon::Disabled).toImage().pixelColor(2, 0), normal) << shown;
    }
}

class TextControlTest : public ::testing::Test {
protected:
    platform::Window m_window { "Window", "", 400, 300 };
};

TEST_F(TextControlTest, AComboBoxGivesTheChosenEntryExactlyAsItWasAdded)
{
    platform::ComboBox combo(m_window, "Category", { 10, 10, 150, 24 }, 200);
    for (const std::string& entry : { gbk("数据结构"), std::string("C++"), NotGbk, gbk("C语言") })
        combo.addEntry(entry);
    m_window.show();
    auto* box = static_cast<QComboBox*>(combo.widget());
    EXPECT_EQ(box->itemText(3), utf8("C语言"));
    // Nothing has been chosen yet, so the text is empty.
    EXPECT_EQ(combo.text(), "");
    combo.setCurrentEntry(0);
    EXPECT_EQ(combo.text(), gbk("数据结构"));
    combo.setCurrentEntry(2);
    EXPECT_EQ(combo.text(), NotGbk);
    // An index of -1 chooses nothing, so both the wrapper and the widget give an empty text.
    combo.setCurrentEntry(-1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(box->currentText(), "");
}

TEST_F(TextControlTest, AMultiLineBoxEndsItsLinesWithCrLfAndGivesNothingForATextGbkCannotHold)
{
    platform::EditBox edit(m_window, "Code", { 10, 10, 300, 200 }, platform::EditKind::MultiLine);
    showActive(m_window);
    auto* widget = static_cast<QPlainTextEdit*>(edit.widget());
    edit.setText(gbk("第一行\r\n\r\n第三行"));
    // The empty middle line is a block of its own, so two CRLFs give three blocks.
    EXPECT_EQ(widget->document()->blockCount(), 3);
    EXPECT_EQ(edit.text(), gbk("第一行\r\n\r\n第三行"));

    edit.setText("");
    edit.setFocus();
    typeText(*widget, "a");
    pressKey(*widget, Qt::Key_Return);
    typeText(*widget, "b");
    // Return and Shift+Return must both come back as CRLF.
    pressKey(*widget, Qt::Key_Return, Qt::ShiftModifier);
    typeText(*widget, utf8("中"));
    EXPECT_EQ(edit.text(), gbk("a\r\nb\r\n中"));

    // A no-break space makes the whole text one GBK cannot hold, so text() gives nothing rather
    // than a part of it.
    typeText(*widget, utf8("\u00a0"));
    EXPECT_EQ(edit.text(), std::nullopt);
}

TEST_F(TextControlTest, AOneLineBoxTakesATextOfAnyLength)
{
    platform::EditBox edit(m_window, "Name", { 10, 10, 300, 22 }, platform::EditKind::SingleLine);
    // 40000 characters, well past any small default limit of a one-line box.
    const std::string longText(40000, 'x');
    edit.setText(longText);
    EXPECT_EQ(edit.text(), longText);
    // An emoji cannot be held in GBK, so text() gives nothing.
    typeText(*edit.widget(), utf8("😀"));
    EXPECT_EQ(edit.text(), std::nullopt);
}

// Thirty entries cannot all fit, so the popup is bounded by the dropped height of 200. Together
// with the box it must stay within 200 and still reach more than 150.
TEST_F(TextControlTest, ADroppedDownComboBoxIsAboutAsHighAsItsDroppedHeight)
{
    platform::ComboBox combo(m_window, "Category", { 10, 10, 150, 24 }, 200);
    for (int entry = 0; entry < 30; ++entry)
        combo.addEntry(std::to_string(entry));
    showActive(m_window);
    auto* box = static_cast<QComboBox*>(combo.widget());
    QTest::mouseClick(box, Qt::LeftButton);
    QWidget* list = box->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_LE(box->height() + list->height(), 200);
    EXPECT_GT(box->height() + list->height(), 150);
    box->hidePopup();
}

// After the wrapper is destroyed, the button stays in the window under its name "Button", but a
// click on it must no longer reach the handler.
TEST_F(TextControlTest, AControlThatIsGoneTakesItsHandlerAlongAndLeavesItsWidgetToTheWindow)
{
    int clicks = 0;
    auto button = std::make_unique<platform::PushButton>(m_window, "Button", platform::Place { 10, 10, 80, 24 }, "OK");
    button->onClicked([&] { ++clicks; });
    button.reset();
    auto* left = m_window.widget()->findChild<QPushButton*>("Button");
    ASSERT_NE(left, nullptr);
    m_window.show();
    QTest::mouseClick(left, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

} // namespace

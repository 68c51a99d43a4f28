// The toolkit's windows: size and place, opening and closing, and the keys
// the window keeps for itself.

#include "ToolkitFixture.h"

#include "platform/Scintilla.h"
#include "platform/Win32.h"
#include "platform/Win32Qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Place;

// The window is built from an outer size of 1126×660. The test expects a client area of 1120×633,
// so the frame takes 6 pixels across and 27 down. The position, however, is centred using the
// outer size.
TEST(ToolkitWindow, ItsClientAreaIsTheOuterSizeLessTheFrameAndItOpensCentredOnTheScreen)
{
    platform::Window window("MainWindow", gbk("代码笔记 Quillery"), 1126, 660);
    window.show();
    QWidget* widget = window.widget();
    EXPECT_EQ(widget->objectName(), "MainWindow");
    EXPECT_EQ(widget->windowTitle(), QString::fromUtf8("代码笔记 Quillery"));
    // The client size is the outer size less the frame: 1126 − 6 = 1120 and 660 − 27 = 633.
    EXPECT_EQ(widget->size(), QSize(1120, 633));
    // Equal minimum and maximum sizes pin the window to one size, which is consistent with the
    // missing maximize button checked below.
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring divides the leftover screen space by the outer size. On a 1920×1080 screen, (1920 −
    // 1126) / 2 = 397 and (1080 − 660) / 2 = 210, so the expected position is (397, 210).
    EXPECT_EQ(widget->pos(), QPoint((screen.width() - 1126) / 2, (screen.height() - 660) / 2));
    Qt::WindowFlags flags = widget->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.isOpen());
}

TEST(ToolkitWindow, CreatedIsRaisedOnceAtTheFirstOpeningBeforeTheWindowShows)
{
    platform::Window window("Window", "", 300, 200);
    std::vector<bool> visibleWhenRaised;
    // Each call to the handler records whether the widget was visible at that moment. A single
    // false at the end proves the handler ran exactly once, before the first show made the window
    // visible, and not again on the reopen.
    window.onCreated([&] { visibleWhenRaised.push_back(window.widget()->isVisible()); });
    window.show();
    window.close();
    // The close completes only once pending events are processed, so isOpen is checked after
    // processEvents.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isOpen());
    window.show();
    EXPECT_EQ(visibleWhenRaised, std::vector<bool> { false });
}

TEST(ToolkitWindow, CloseWaitsForTheRunningHandlerToReturn)
{
    platform::Window window("Window", "", 300, 200);
    platform::PushButton button(window, "Close", { 10, 10, 80, 24 }, gbk("关闭"));
    bool openAfterClose = false;
    // Close is asked for from inside the click handler. The window must still report open until
    // the handler returns, and it closes only when later events are processed.
    button.onClicked([&] {
        window.close();
        openAfterClose = window.isOpen();
    });
    showActive(window);
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_TRUE(openAfterClose);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isOpen());
}

TEST(ToolkitWindow, OpenModalBlocksTheOtherWindowsAndReturnsOnceTheWindowHasClosed)
{
    platform::Window main("MainWindow", "", 400, 300);
    platform::PushButton button(main, "Button", { 10, 10, 80, 24 }, "OK");
    int clicks = 0;
    button.onClicked([&] { ++clicks; });
    showActive(main);
    const QPoint onButton = button.widget()->geometry().center();

    platform::Window dialog("Dialog", "", 300, 200);
    // The lambda acts while openModal is still blocked. A click on the main window's button must
    // not get through, so clicks stays 0. Escape on the dialog must then close it so that
    // openModal can return.
    WhenOpen escape(modalOfClass("QWidget"), [&](QWidget& modal) {
        EXPECT_EQ(&modal, dialog.widget());
        QTest::mouseClick(main.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
        pressKey(modal, Qt::Key_Escape);
    });
    dialog.openModal();
    EXPECT_TRUE(escape.answered());
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(clicks, 0);
    // The same click, sent after openModal has returned, now reaches the button. This shows the
    // block on the other windows was lifted.
    QTest::mouseClick(main.widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    EXPECT_EQ(clicks, 1);
}

TEST(ToolkitWindow, AClosedWindowGoingAwayTellsNothingOfTheFocusOfTheWindowThatHasIt)
{
    platform::Window main("MainWindow", "", 400, 300);
    platform::EditBox edit(main, "Edit", { 10, 10, 200, 22 }, platform::EditKind::SingleLine);
    showActive(main);
    edit.setFocus();

    // What the application tells its input method the focus object now is.
    std::vector<std::string> told;
    // The connection's context object is declared outside the inner block, so it stays alive while
    // the dialog and its box are destroyed at the closing brace.
    QObject listening;
    {
        platform::Window dialog("Dialog", "", 300, 200);
        platform::EditBox box(dialog, "Box", { 10, 10, 200, 22 }, platform::EditKind::SingleLine);
        WhenOpen save(modalOfClass("QWidget"), [&](QWidget&) {
            box.setFocus();
            dialog.close();
        });
        dialog.openModal();
        ASSERT_TRUE(save.answered());
        // The window manager gives the focus back before the closed window's controls go.
        main.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.widget()));
        ASSERT_EQ(QGuiApplication::focusObject(), edit.widget());
        // The connection is made only after focus is back on the main edit box. The only changes
        // it can record are those caused by destroying the closed dialog and its box when the
        // block ends.
        QObject::connect(qApp, &QGuiApplication::focusObjectChanged, &listening, [&](QObject* object) {
            told.push_back(object == nullptr ? "nothing" : object->objectName().toStdString());
        });
    }
    // An empty record means tearing down the closed window never reported a focus change, not even
    // a change to nothing.
    EXPECT_EQ(told, std::vector<std::string> {});
    EXPECT_EQ(QGuiApplication::focusObject(), edit.widget());
}

// A window with every kind of control that takes the focus, and the
// engine's window in its panel, made as the editor component makes it.
class WindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading this library registers the "Scintilla" class, so the engine window can be
        // created next. The window is made as a child of the panel's handle and given the panel's
        // 300×150 size.
        ASSERT_NE(LoadLibraryA("SciLexer.dll"), nullptr);
        m_engine = CreateWindowExA(
            0, "Scintilla", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 150, m_panel.handle(), nullptr, nullptr, nullptr);
        ASSERT_NE(engine(), nullptr);
        showActive(m_window);
    }

    QWidget* engine() const { return platform::widgetOf(m_engine); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // Members are built in declaration order. The window must come before the controls that take
    // it as their parent, and the engine window is made in SetUp after all of them.
    platform::Window m_window { "Window", "", 500, 400 };
    platform::EditBox m_line { m_window, "Line", { 10, 10, 200, 22 }, platform::EditKind::SingleLine };
    platform::EditBox m_lines { m_window, "Lines", { 10, 40, 200, 80 }, platform::EditKind::MultiLine };
    platform::Panel m_panel { m_window, "Panel", { 10, 130, 300, 150 } };
    platform::PushButton m_button { m_window, "Button", { 10, 300, 80, 24 }, "OK" };
    HWND m_engine = nullptr;
};

TEST_F(WindowKeysTest, EscClosesTheWindowWhicheverControlHasTheFocus)
{
    // The window is shown again on each pass because the previous Escape closed it.
    for (QWidget* control : { m_line.widget(), m_lines.widget(), engine(), m_button.widget() }) {
        showActive(m_window);
        control->setFocus();
        ASSERT_EQ(focus(), control);
        pressKey(*control, Qt::Key_Escape);
        EXPECT_FALSE(m_window.isOpen()) << control->metaObject()->className();
    }
}

// Sees what the program's keyboard hook sees: the keys as they reach a window.
class KeysAtWindows : public QObject {
public:
    std::vector<int> keys;
    // Only key presses arriving at window objects are recorded. Shift is dropped so a Shift+Tab
    // shows up as a single Backtab. Returning false lets every event go on to its target
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType())
            return false;
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift)
            keys.push_back(key);
        return false;
    }
};

TEST_F(WindowKeysTest, TabAndShiftTabMoveTheFocusOutOfTheMultiLineBoxAndTheEditorAfterTheHookSawThem)
{
    KeysAtWindows seen;
    qApp->installEventFilter(&seen);
    m_lines.setFocus();
    // The engine's window, made last, is last in the order.
    std::vector<QWidget*> reached;
    // The focus order is line, lines, button, engine. From the multi-line box, Tab goes to the
    // button, then the engine, then wraps to the line. Backtab then wraps back to the engine and
    // then to the button.
    for (int press = 0; press < 3; ++press) {
        pressKey(*focus(), Qt::Key_Tab);
        reached.push_back(focus());
    }
    for (int press = 0; press < 2; ++press) {
        pressKey(*focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        reached.push_back(focus());
    }
    qApp->removeEventFilter(&seen);

    EXPECT_EQ(
        reached, (std::vector<QWidget*> { m_button.widget(), engine(), m_line.widget(), engine(), m_button.widget() }));
    // The filter saw all five presses at the window level, even though each press moved the focus
    // away from the control it was aimed at.
    EXPECT_EQ(
        seen.keys, (std::vector<int> { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab }));
    // Both texts staying empty shows that neither the multi-line box nor the engine inserted a tab
    // character.
    EXPECT_EQ(m_lines.text(), std::optional<std::string>(""));
    EXPECT_EQ(SendMessageA(m_engine, SCI_GETLENGTH, 0, 0), 0);
}

TEST_F(WindowKeysTest, ThePanelKeepsTheHandleAndProcedureChainTheEditorUses)
{
    HWND panel = m_panel.handle();
    // The panel's handle maps back to the panel widget, and the engine is parented to it on both
    // the Win32 side and the Qt side.
    EXPECT_EQ(platform::widgetOf(panel), m_panel.widget());
    EXPECT_EQ(GetParent(m_engine), panel);
    EXPECT_EQ(engine()->parentWidget(), m_panel.widget());
}

} // namespace

// Our Win32 layer over Qt: windows and their procedure chains, classes,
// paint, modules and the keyboard hook.

#include "platform/EngineModule.h"
#include "platform/LibraryName.h"
#include "platform/Win32.h"
#include "platform/Win32Qt.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// This is a shared record of each procedure call in the form "who message-number". SetUp clears it
// so each test starts empty.
std::vector<std::string> calls;

class PaintCountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    // The counter goes up only when Qt paints this widget, which lets tests see whether a paint
    // reached the end of the procedure chain.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QWidget* makePaintCounter(QWidget* parent)
{
    return new PaintCountingWidget(parent);
}

LRESULT classProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    calls.push_back("class " + std::to_string(message));
    // For WM_PAINT the default procedure is called, which leads to the widget's own paint. Every
    // other message is answered with 10, a value the chain tests add to.
    return message == WM_PAINT ? DefWindowProcA(window, message, wParam, lParam) : 10;
}

// This holds the procedure that SetWindowLongA returned, so that a replacing procedure can pass
// messages on to it.
WNDPROC replaced = nullptr;

LRESULT replacingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    calls.push_back("replacing " + std::to_string(message));
    // Adding 1 to the answer from the procedure below marks that the message went through both
    // procedures: 10 from the class procedure becomes 11.
    return CallWindowProcA(replaced, window, message, wParam, lParam) + 1;
}

LRESULT paintSwallowingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CallWindowProcA(replaced, window, message, wParam, lParam);
    PAINTSTRUCT paint;
    // Beginning and ending the paint without passing WM_PAINT on validates the window, so the
    // widget's own paint never runs.
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}

class Win32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        // The class is registered again for each test and removed in TearDown, so registration in
        // one test does not carry over to the next.
        platform::registerWindowClass("TestWindow", classProcedure, makePaintCounter);
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 300);
        m_parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_parent.get()));
    }
    void TearDown() override { platform::unregisterWindowClass("TestWindow"); }

    HWND parent() { return platform::windowOf(m_parent.get()); }
    HWND createChild(const char* className = "TestWindow")
    {
        return CreateWindowExA(0, className, "\xb4\xfa\xc2\xeb", WS_CHILD | WS_VISIBLE, 5, 6, 70, 80, parent(),
            reinterpret_cast<HMENU>(42), nullptr, nullptr);
    }

    std::unique_ptr<QWidget> m_parent;
};

TEST_F(Win32Test, AWindowOfARegisteredClassIsAChildWidgetWithItsPlaceTitleAndIdentifier)
{
    // The class is given in lowercase but still found, so class lookup ignores case.
    HWND child = createChild("testwindow");
    ASSERT_NE(child, nullptr);
    QWidget* widget = platform::widgetOf(child);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), m_parent.get());
    EXPECT_EQ(widget->geometry(), QRect(5, 6, 70, 80));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->windowTitle(), QString::fromUtf8("代码"));
    EXPECT_EQ(GetParent(child), parent());
    // The value passed in the menu slot of a child window comes back as its control identifier.
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    RECT client {};
    EXPECT_EQ(GetClientRect(child, &client), TRUE);
    EXPECT_EQ(client.right, 70);
    EXPECT_EQ(client.bottom, 80);
}

TEST_F(Win32Test, NoWindowIsMadeOfAnUnknownClassOrWithoutItsParent)
{
    EXPECT_EQ(createChild("NoSuchClass"), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "TestWindow", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    // The handle belongs to a widget that has since been deleted, so creating a child under it
    // must fail.
    HWND gone = platform::windowOf(new QWidget);
    delete platform::widgetOf(gone);
    EXPECT_EQ(CreateWindowExA(0, "TestWindow", "", WS_CHILD, 0, 0, 1, 1, gone, nullptr, nullptr, nullptr), nullptr);
    // Registering a name that differs from an existing class only in case is refused.
    EXPECT_FALSE(platform::registerWindowClass("TESTWINDOW", classProcedure, makePaintCounter));
}

TEST_F(Win32Test, MessagesRunDownTheChainAndAWindowThatIsGoneAnswersNothing)
{
    HWND child = createChild();
    replaced
        = reinterpret_cast<WNDPROC>(SetWindowLongA(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(replacingProcedure)));
    EXPECT_EQ(replaced, classProcedure);
    // 0x4000 is 16384. The replacing procedure runs first, the class procedure answers 10, and the
    // replacing procedure returns 10 + 1 = 11.
    EXPECT_EQ(SendMessageA(child, 0x4000, 0, 0), 11);
    EXPECT_EQ(calls, (std::vector<std::string> { "replacing 16384", "class 16384" }));

    delete platform::widgetOf(child);
    EXPECT_EQ(platform::widgetOf(child), nullptr);
    // Once its widget is deleted, the handle maps to nothing and messages sent to it are answered
    // with 0.
    EXPECT_EQ(SendMessageA(child, 0x4000, 0, 0), 0);
    // Setting the procedure of a window that is gone returns 0 as the previous procedure.
    EXPECT_EQ(SetWindowLongA(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure)), 0);
    // A handle is never given twice.
    EXPECT_NE(createChild(), child);
}

TEST_F(Win32Test, QtsPaintGoesThroughTheChainAndOnlyItsEndDraws)
{
    HWND child = createChild();
    auto* widget = static_cast<PaintCountingWidget*>(platform::widgetOf(child));
    widget->repaint();
    EXPECT_EQ(widget->paints, 1);
    // A Qt repaint is turned into a single WM_PAINT (15) down the chain, and the widget draws only
    // when the chain reaches the default procedure.
    EXPECT_EQ(calls, std::vector<std::string> { "class 15" });

    replaced = reinterpret_cast<WNDPROC>(
        SetWindowLongA(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(paintSwallowingProcedure)));
    widget->repaint();
    // With the swallowing procedure at the head of the chain, WM_PAINT never reaches the default
    // procedure, so the paint count stays at 1.
    EXPECT_EQ(widget->paints, 1);
}

TEST_F(Win32Test, ShowAndMoveChangeTheWidget)
{
    HWND child = createChild();
    QWidget* widget = platform::widgetOf(child);
    // ShowWindow returns whether the window was visible before the call: TRUE when hiding a shown
    // window, FALSE when showing a hidden one.
    EXPECT_EQ(ShowWindow(child, SW_HIDE), TRUE);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(ShowWindow(child, SW_SHOW), FALSE);
    EXPECT_EQ(MoveWindow(child, 1, 2, 30, 40, TRUE), TRUE);
    EXPECT_EQ(widget->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(ShowWindow(nullptr, SW_SHOW), FALSE);
    EXPECT_EQ(MoveWindow(nullptr, 1, 2, 3, 4, FALSE), FALSE);
}

TEST(Win32Modules, ADllNameLoadsTheSharedLibraryBesideTheProgramOnce)
{
    EXPECT_EQ(LoadLibraryA("NoSuchModule.dll"), nullptr);
    HMODULE first = LoadLibraryA("SciLexer.dll");
    ASSERT_NE(first, nullptr);
    // Loading the same name twice gives back the same module handle.
    EXPECT_EQ(LoadLibraryA("SciLexer.dll"), first);
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
    // Loading it registered its class; a second load did not try again.
    EXPECT_FALSE(platform::registerWindowClass("Scintilla", classProcedure, makePaintCounter));
    QWidget host;
    HWND engine = CreateWindowExA(
        0, "Scintilla", "", WS_CHILD, 0, 0, 10, 10, platform::windowOf(&host), nullptr, nullptr, nullptr);
    EXPECT_NE(engine, nullptr);
}

TEST(Win32Modules, AnEntryIsFoundByItsNameInTheModuleThatExportsIt)
{
    HMODULE engine = LoadLibraryA("SciLexer.dll");
    ASSERT_NE(engine, nullptr);
    // The name comes from a shared constant, so the lookup and the exporting module use the same
    // string.
    EXPECT_NE(GetProcAddress(engine, platform::ModuleAttachName), nullptr);
    EXPECT_EQ(GetProcAddress(engine, "NoSuchEntry"), nullptr);
    // No module is not the whole process.
    EXPECT_EQ(GetProcAddress(nullptr, platform::ModuleAttachName), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
}

TEST(Win32Modules, ADllNameIsTheSharedLibrarysFileName)
{
    // The .dll suffix, matched without regard to case, is replaced by .so and lib is prefixed to
    // the file part only, so a directory prefix keeps its place. A name without that suffix, or
    // one that is only the suffix, is returned unchanged.
    EXPECT_EQ(platform::sharedLibraryName("SkinH_EL.dll"), "libSkinH_EL.so");
    EXPECT_EQ(platform::sharedLibraryName("engine/SciLexer.DLL"), "engine/libSciLexer.so");
    EXPECT_EQ(platform::sharedLibraryName("libm.so.6"), "libm.so.6");
    EXPECT_EQ(platform::sharedLibraryName(".dll"), ".dll");
}

// Each hook call adds its wParam and lParam here. hookAnswer is the value the hook returns, and a
// nonzero value makes the key swallowed.
std::vector<std::pair<WPARAM, LPARAM>> keys;
LRESULT hookAnswer = 0;

LRESULT recordingHook(int, WPARAM wParam, LPARAM lParam)
{
    keys.emplace_back(wParam, lParam);
    return hookAnswer;
}

TEST(Win32Hooks, TheKeyboardHookSeesKeysAsTheyReachAWindowAndCanSwallowThem)
{
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    ASSERT_NE(SetWindowsHookExA(WH_KEYBOARD, recordingHook, GetModuleHandleA(nullptr), 0), nullptr);
    // Hook kind 13 is refused; only the keyboard hook installed above is accepted.
    EXPECT_EQ(SetWindowsHookExA(13, recordingHook, nullptr, 0), nullptr);

    keys.clear();
    hookAnswer = 0;
    QTest::keyClick(edit.windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(edit.windowHandle(), Qt::Key_ParenLeft);
    QTest::keyClick(edit.windowHandle(), Qt::Key_Left);
    // Bit 29 of lParam is the Alt context flag. 1 is a repeat count of one, and 0xC0000001 adds
    // the previous-state and transition bits that mark a key going up.
    const LPARAM alt = 0x20000000;
    // Alt goes down and up around X; "(" is the key it lies on.
    EXPECT_EQ(keys,
        (std::vector<std::pair<WPARAM, LPARAM>> { { VK_MENU, 1 | alt }, { 'X', 1 | alt }, { 'X', 0xC0000001 | alt },
            { VK_MENU, 0xC0000001 }, { '9', 1 }, { '9', 0xC0000001 }, { VK_LEFT, 1 }, { VK_LEFT, 0xC0000001 } }));

    // What a widget is sent by the program itself is not a keystroke.
    keys.clear();
    QKeyEvent sent(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    QCoreApplication::sendEvent(&edit, &sent);
    EXPECT_TRUE(keys.empty());

    edit.clear();
    // With the hook answering 1, the 'z' is swallowed and never reaches the edit box. Answering 0
    // lets the next 'z' through.
    hookAnswer = 1;
    QTest::keyClick(edit.windowHandle(), 'z');
    EXPECT_EQ(edit.text(), "");
    hookAnswer = 0;
    QTest::keyClick(edit.windowHandle(), 'z');
    EXPECT_EQ(edit.text(), "z");
}

TEST(Win32Hooks, AKeyWhosePressTheInputMethodTookIsNoKeystroke)
{
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    ASSERT_NE(SetWindowsHookExA(WH_KEYBOARD, recordingHook, GetModuleHandleA(nullptr), 0), nullptr);
    keys.clear();
    hookAnswer = 0;

    // An input method keeps the presses it takes; their releases come through.
    QTest::keyRelease(edit.windowHandle(), Qt::Key_Tab);
    QTest::keyRelease(edit.windowHandle(), Qt::Key_N);
    EXPECT_EQ(keys, (std::vector<std::pair<WPARAM, LPARAM>> {}));
    QTest::keyClick(edit.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(keys, (std::vector<std::pair<WPARAM, LPARAM>> { { VK_TAB, 1 }, { VK_TAB, 0xC0000001 } }));
}

} // namespace

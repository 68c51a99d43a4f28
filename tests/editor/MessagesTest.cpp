// The exact messages the editor sends, to a recording engine, in a folder
// where the real engine module is not.

#include "EditorFixture.h"
#include "RecordingEngine.h"

#include "editor/EditorState.h"
#include "editor/CodeEditor.h"
#include "platform/Scintilla.h"
#include "platform/TextConverter.h"
#include "platform/Win32.h"
#include "platform/Win32Qt.h"

#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <iostream>

namespace {

// Each test gets a RecordingEngine in place of the engine module, and it is destroyed before the
// fixture's own teardown runs.
class MessagesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        m_engine = std::make_unique<RecordingEngine>();
    }
    void TearDown() override
    {
        m_engine.reset();
        EditorTest::TearDown();
    }

    // A created editor, with nothing sent yet.
    void createRecordedEditor()
    {
        createEditor();
        // Drops everything create sent, so each test compares only the messages it caused.
        RecordingEngine::takeSent();
    }

private:
    std::unique_ptr<RecordingEngine> m_engine;
};

// The fourth field marks a message as going through the direct function rather than to the window;
// text is the string the message carried.
SentMessage direct(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, std::string text = "")
{
    return { message, wParam, lParam, true, std::move(text) };
}

SentMessage windowMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return { message, wParam, lParam, false, "" };
}

TEST_F(MessagesTest, GoThroughTheDirectFunctionWithZeroForParametersNotGiven)
{
    createRecordedEditor();
    // A negative answer set on the recording engine comes back unchanged, and a message given no
    // answer returns 0.
    RecordingEngine::answers[SCI_GETTEXTLENGTH] = -7;
    EXPECT_EQ(TheEditor->sendMessage(SCI_GETTEXTLENGTH), -7);
    EXPECT_EQ(TheEditor->sendMessage(SCI_GOTOPOS, 3), 0);
    EXPECT_EQ(
        RecordingEngine::takeSent(), (std::vector<SentMessage> { direct(SCI_GETTEXTLENGTH), direct(SCI_GOTOPOS, 3) }));
    EXPECT_EQ(TheEditor->errorText(), "");
}

TEST_F(MessagesTest, WithoutADirectFunctionEverythingButGetTextGoesToTheWindow)
{
    // With no direct function handed out, create records an error text. getTextLength still
    // reaches the engine as a window message, while getText sends nothing, answers 0 and leaves
    // its string as it was.
    RecordingEngine::handsOutDirectFunction = false;
    createRecordedEditor();
    EXPECT_EQ(platform::utf8FromGbk(TheEditor->errorText()), "m_directFunction 获取失败");

    RecordingEngine::answers[SCI_GETTEXTLENGTH] = 12;
    EXPECT_EQ(TheEditor->getTextLength(), 12);
    std::string text = "kept";
    EXPECT_EQ(TheEditor->getText(13, text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(RecordingEngine::takeSent(), std::vector<SentMessage> { windowMessage(SCI_GETTEXTLENGTH) });
}

TEST_F(MessagesTest, ADirectFunctionWithoutItsPointerIsNotCalled)
{
    // With a zero pointer the direct function goes unused, so gotoLine goes to the window instead.
    RecordingEngine::directPointer = 0;
    createRecordedEditor();
    // The later failure's text is the one kept.
    EXPECT_EQ(platform::utf8FromGbk(TheEditor->errorText()), "m_directPointer 获取失败");
    TheEditor->gotoLine(4);
    EXPECT_EQ(RecordingEngine::takeSent(), std::vector<SentMessage> { windowMessage(SCI_GOTOLINE, 4) });
}

TEST_F(MessagesTest, TheLexerNameIsLowerCasedInPlaceLeavingDoubleByteCharactersAlone)
{
    createRecordedEditor();
    std::string language = "CPP";
    TheEditor->setLexerLanguage(language);
    EXPECT_EQ(language, "cpp");
    // 0xB0 0x41 is one character, whose second byte is not the letter A.
    std::string mixed = "C\xB0\x41P\xD6\xD0Z";
    // Each byte from 0x80 up is taken together with the byte after it, and both are left alone. So
    // the 0x41 after 0xB0 stays as it is, while P and Z are lowered.
    TheEditor->setLexerLanguage(mixed);
    EXPECT_EQ(mixed, "c\xB0\x41p\xD6\xD0z");
    std::vector<SentMessage> sent = RecordingEngine::takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].message, SCI_SETLEXERLANGUAGE);
    EXPECT_EQ(sent[0].wParam, 0u);
    EXPECT_EQ(sent[0].text, "cpp");
    EXPECT_EQ(sent[1].text, "c\xB0\x41p\xD6\xD0z");
}

TEST_F(MessagesTest, ParametersAreSentAsTheOperationsDescribe)
{
    createRecordedEditor();
    // Each operation's arguments map onto the message's. A word position asks about the character
    // before it (10 gives 9), and a true or nonzero flag becomes 1. The code page is 65001, and
    // grabFocus sends SCI_SETFOCUS with 1. A separator keeps its low 8 bits (0x1FF gives 0xFF,
    // 0x23F gives 0x3F). moveCaretInsideView is message 2401, and pointXFromPosition puts the
    // position in lParam.
    TheEditor->wordStartPosition(10, true);
    TheEditor->wordEndPosition(10, false);
    TheEditor->setMarginSensitiveN(3, 5);
    TheEditor->getMarginWidthN();
    TheEditor->setCodePageUtf8();
    TheEditor->grabFocus();
    TheEditor->setFocus(false);
    TheEditor->autoCSetSeparator(0x1FF);
    TheEditor->autoCSetTypeSeparator(0x23F);
    TheEditor->moveCaretInsideView();
    TheEditor->pointXFromPosition(8);
    EXPECT_EQ(RecordingEngine::takeSent(),
        (std::vector<SentMessage> { direct(SCI_WORDSTARTPOSITION, 9, 1), direct(SCI_WORDENDPOSITION, 9, 0),
            direct(SCI_SETMARGINSENSITIVEN, 3, 1), direct(SCI_GETMARGINWIDTHN), direct(SCI_SETCODEPAGE, 65001),
            direct(SCI_SETFOCUS, 1), direct(SCI_SETFOCUS, 0), direct(SCI_AUTOCSETSEPARATOR, 0xFF),
            direct(SCI_AUTOCSETTYPESEPARATOR, 0x3F), direct(2401), direct(SCI_POINTXFROMPOSITION, 0, 8) }));
}

TEST_F(MessagesTest, SetStyleSendsSizeAndFontOnlyWhenGiven)
{
    createRecordedEditor();
    // A size of 0 and an empty font name send only the foreground and background colours.
    TheEditor->setStyle(32, 0x0000FF, 0xFFFFFF, 0, "");
    EXPECT_EQ(RecordingEngine::takeSent(),
        (std::vector<SentMessage> { direct(SCI_STYLESETFORE, 32, 0x0000FF), direct(SCI_STYLESETBACK, 32, 0xFFFFFF) }));

    // When both are given, the size and then the font follow the two colours.
    TheEditor->setStyle(32, 1, 2, 11, "Courier New");
    std::vector<SentMessage> sent = RecordingEngine::takeSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2], direct(SCI_STYLESETSIZE, 32, 11));
    EXPECT_EQ(sent[3].message, SCI_STYLESETFONT);
    EXPECT_EQ(sent[3].text, "Courier New");
}

TEST_F(MessagesTest, AnEmptyInputTextIsTheAddressOfAZeroNotZero)
{
    createRecordedEditor();
    TheEditor->appendText("");
    std::vector<SentMessage> sent = RecordingEngine::takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, SCI_APPENDTEXT);
    EXPECT_EQ(sent[0].wParam, 0u);
    // The empty text's length goes as 0, but its pointer is not null.
    EXPECT_NE(sent[0].lParam, 0);
}

TEST_F(MessagesTest, ATextRangeEndingBeforeItsStartSendsNothing)
{
    createRecordedEditor();
    // A reversed range sends nothing and leaves an error text.
    EXPECT_EQ(TheEditor->getTextRange(5, 3), "");
    EXPECT_EQ(RecordingEngine::takeSent(), std::vector<SentMessage> {});
    EXPECT_EQ(platform::utf8FromGbk(TheEditor->errorText()), "没有选中任何文本 结束位置小于开始位置");

    // The range 3, 3 is not reversed, so through the copy it reaches the engine, after a request
    // for the length.
    std::unique_ptr<CodeEditor> fresh = TheEditor->copy();
    EXPECT_EQ(fresh->getTextRange(3, 3), "");
    // The document's length first, to keep the range inside it.
    std::vector<SentMessage> sent = RecordingEngine::takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], direct(SCI_GETLENGTH));
    EXPECT_EQ(sent[1].message, SCI_GETTEXTRANGE);
}

TEST_F(MessagesTest, AnOutputTextIsSizedFromTheEnginesAnswerFirst)
{
    createRecordedEditor();
    std::string text = "x";
    TheEditor->getSelText(text);
    EXPECT_EQ(text, RecordingEngine::SelectedText);
    std::vector<SentMessage> sent = RecordingEngine::takeSent();
    ASSERT_EQ(sent.size(), 2u);
    // The first call passes 0, 0 to learn the length; the second passes a buffer, and the string
    // comes back as the engine's SelectedText.
    EXPECT_EQ(sent[0], direct(SCI_GETSELTEXT, 0, 0));
    EXPECT_NE(sent[1].lParam, 0);
}

TEST_F(MessagesTest, PositionsWithoutAMessageSendNothing)
{
    createRecordedEditor();
    // Each of these operations must send nothing at all.
    for (auto operation : { &CodeEditor::reserved19, &CodeEditor::reserved28, &CodeEditor::reserved36,
             &CodeEditor::reserved59, &CodeEditor::reserved75, &CodeEditor::reserved78, &CodeEditor::reserved89,
             &CodeEditor::reserved102, &CodeEditor::reserved157, &CodeEditor::reserved181, &CodeEditor::reserved216,
             &CodeEditor::reserved234, &CodeEditor::reserved245 })
        (TheEditor.get()->*operation)();
    EXPECT_EQ(RecordingEngine::takeSent(), std::vector<SentMessage> {});
}

std::vector<std::string> keyCalls;

void onKeyPress(std::int32_t virtualKey, std::int32_t flags)
{
    keyCalls.push_back("press " + std::to_string(virtualKey) + " " + std::to_string(flags));
}

void onKeyRepeatOrRelease(std::int32_t virtualKey, std::int32_t flags)
{
    keyCalls.push_back("repeatOrRelease " + std::to_string(virtualKey) + " " + std::to_string(flags));
}

TEST_F(MessagesTest, OnlyTabIsHandedToTheEditorAndEveryKeyIsReported)
{
    createRecordedEditor();
    keyCalls.clear();
    TheEditor->setKeyPressHandler(onKeyPress);
    TheEditor->setKeyRepeatOrReleaseHandler(onKeyRepeatOrRelease);
    QLineEdit elsewhere;
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));

    QTest::keyPress(elsewhere.windowHandle(), Qt::Key_Tab);
    QTest::keyRelease(elsewhere.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(elsewhere.windowHandle(), Qt::Key_A);

    // These are Win32 key lParams with a repeat count of 1; the release also sets bits 30 and 31.
    // Read as an int32, 0xC0000001 is -1073741823, which is the value the handler strings show.
    const LPARAM press = 0x00000001;
    const LPARAM release = 0xC0000001;
    // Keys typed in another window still reach the editor. Only Tab goes to the engine: its press
    // is sent as WM_KEYUP with the press lParam, and its release as WM_KEYDOWN with the release
    // lParam. Both handlers hear every key.
    EXPECT_EQ(RecordingEngine::takeSent(),
        (std::vector<SentMessage> {
            windowMessage(WM_KEYUP, VK_TAB, press), windowMessage(WM_KEYDOWN, VK_TAB, release) }));
    EXPECT_EQ(keyCalls,
        (std::vector<std::string> {
            "press 9 1", "repeatOrRelease 9 -1073741823", "press 65 1", "repeatOrRelease 65 -1073741823" }));
}

TEST_F(MessagesTest, AnAutoRepeatedTabGoesDownAsTheReleaseDoes)
{
    createRecordedEditor();
    QLineEdit elsewhere;
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    // The last argument marks the press as auto-repeated. Bit 30 of 0x40000001 says the key was
    // already down, and the message sent is WM_KEYDOWN.
    qt_handleKeyEvent(elsewhere.windowHandle(), QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString(), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(RecordingEngine::takeSent(), std::vector<SentMessage> { windowMessage(WM_KEYDOWN, VK_TAB, 0x40000001) });
}

} // namespace

// Where the engine module is missing, create fails and takes nothing over.
// It runs in a process of its own, where no editor has installed a hook.
namespace {

using WithoutEngineTest = EditorTest;

// Counts the key presses the handler hears; it stays 0 when no hook reports keys.
int pressesSeen = 0;

void countPress(std::int32_t, std::int32_t)
{
    ++pressesSeen;
}

LRESULT hostProcedureBefore(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

TEST_F(WithoutEngineTest, CreateFailsLeavingTheHostsProcedureAndInstallingNoHook)
{
    // EXPECT_EXIT runs this in a child process whose exit code is the number of failed checks, so
    // 0 means every check held. Each failure is named on stderr.
    auto createWithoutEngine = [this] {
        SetWindowLongA(host(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(hostProcedureBefore));
        TheEditor->setKeyPressHandler(countPress);
        int failures = 0;
        auto check = [&failures](bool holds, const char* what) {
            if (!holds) {
                std::cerr << "not so: " << what << "\n";
                ++failures;
            }
        };
        check(TheEditor->create(host()) == 0, "create answers 0");
        check(platform::utf8FromGbk(TheEditor->errorText()) == "创建窗口失败", "the error text");
        check(TheEditor->windowHandle() == nullptr, "no window");
        check(SavedHostWndProc == nullptr, "nothing saved");
        // SetWindowLongA answers the procedure it replaces, so getting hostProcedureBefore back
        // shows that create left the host's procedure as it was.
        check(SetWindowLongA(host(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(hostProcedureBefore))
                == reinterpret_cast<LONG_PTR>(hostProcedureBefore),
            "the host keeps its procedure");
        QTest::keyClick(hostWidget()->windowHandle(), Qt::Key_A);
        check(pressesSeen == 0, "no hook reports the key");
        std::exit(failures);
    };
    EXPECT_EXIT(createWithoutEngine(), ::testing::ExitedWithCode(0), "");
}

} // namespace

// The engine's notifications and the keyboard reaching the handlers, on the
// real engine, typed and clicked as a person would.

#include "EditorFixture.h"

#include "editor/CodeEditor.h"
#include "platform/Scintilla.h"
#include "platform/Win32.h"
#include "platform/Win32Qt.h"

#include <Qsci/qsciscintillabase.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

using RoutingTest = EditorTest;

// Appends to the fixture's handlerCalls, so each test compares the handlers' calls in the order
// they ran.
void log(const std::string& entry)
{
    handlerCalls().push_back(entry);
}

// Logs the code as a decimal number: 'a' shows as 97 and U+4E28 as 20008.
void onCharAdded(std::int32_t ch)
{
    log("charAdded " + std::to_string(ch));
}

// Registered after onCharAdded to show that only the latest registration is called.
void onOtherCharAdded(std::int32_t ch)
{
    log("other " + std::to_string(ch));
}

void onMarginClick(std::int32_t modifiers, std::int32_t position, std::int32_t margin)
{
    log("marginClick " + std::to_string(modifiers) + " " + std::to_string(position) + " " + std::to_string(margin));
}

void onAutoCSelection(std::int32_t position, const std::string& text)
{
    log("autoCSelection " + std::to_string(position) + " " + text);
}

// Only insertions are logged, so deletions made while setting text stay out of the log. The six
// trailing numbers are ignored.
void onModified(std::int32_t position, std::int32_t modificationType, const std::string& text, std::int32_t length,
    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    if ((modificationType & 0x01) != 0) // an insertion
        log("modified " + std::to_string(position) + " [" + text + "] " + std::to_string(length));
}

// Counts the SCN_PAINTED notifications that notificationsPassedOn has recorded so far.
std::size_t paintsSeenByHost()
{
    std::vector<UINT> codes = notificationsPassedOn();
    return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), SCN_PAINTED));
}

void onPainted()
{
    // Logs that count at the moment the handler runs. A count of 0 for the first paint shows that
    // the handler runs before the notification is passed on.
    log("painted, host had seen " + std::to_string(paintsSeenByHost()));
}

void onKeyPress(std::int32_t virtualKey, std::int32_t flags)
{
    log("keyPress " + std::to_string(virtualKey) + " " + std::to_string(flags));
}

void onKeyRepeatOrRelease(std::int32_t virtualKey, std::int32_t flags)
{
    log("keyRepeatOrRelease " + std::to_string(virtualKey) + " " + std::to_string(flags));
}

QsciScintillaBase* engineOf(QWidget* widget)
{
    // qobject_cast yields null when the widget is not a QsciScintillaBase.
    return qobject_cast<QsciScintillaBase*>(widget);
}

// A notification as the engine would send it to the host.
LRESULT sendNotification(SCNotification record)
{
    // SendMessageA is synchronous, so the by-value record's address stays valid while it is
    // handled. The message goes to the parent of hwndFrom, as the engine's own notifications do.
    return SendMessageA(GetParent(record.hwndFrom), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
}

void typeText(QWidget* editor, const QString& text)
{
    // The focus must be on the editor first. Each UTF-16 unit then goes to its top-level window as
    // a key click with no key code, carrying the character as text, so it arrives as typed input
    // rather than as a known key.
    editor->setFocus();
    for (QChar character : text)
        QTest::sendKeyEvent(
            QTest::Click, editor->window()->windowHandle(), Qt::Key_unknown, QString(character), Qt::NoModifier);
}

TEST_F(RoutingTest, ATypedCharacterReachesItsHandlerWithItsCodeAndNeverThePreviousProcedure)
{
    createEditor();
    TheEditor->setCodePageUtf8();
    TheEditor->setCharAddedHandler(onCharAdded);
    // With the code page set to UTF-8, a character beyond ASCII must reach the handler as one
    // code, 20008, not as separate bytes.
    typeText(editorWidget(), QStringLiteral("a") + QChar(0x4E28));

    EXPECT_EQ(handlerCalls(), (std::vector<std::string> { "charAdded 97", "charAdded 20008" }));
    std::vector<UINT> passedOn = notificationsPassedOn();
    // A routed notification must not also reach the previous procedure.
    EXPECT_EQ(std::count(passedOn.begin(), passedOn.end(), SCN_CHARADDED), 0);
}

TEST_F(RoutingTest, ANotificationWithAnEmptySlotIsAnsweredZeroAndNotPassedOn)
{
    createEditor();
    // With no handler registered, the engine's own SCN_CHARADDED is still kept from the host.
    typeText(editorWidget(), QStringLiteral("x"));
    std::vector<UINT> passedOn = notificationsPassedOn();
    EXPECT_EQ(std::count(passedOn.begin(), passedOn.end(), SCN_CHARADDED), 0);
    // A synthesized one is answered 0 rather than HostAnswer and logs nothing.
    EXPECT_EQ(sendNotification({ .hwndFrom = TheEditor->windowHandle(), .code = SCN_CHARADDED, .ch = 'x' }), 0);
    EXPECT_EQ(handlerCalls(), std::vector<std::string> {});
}

TEST_F(RoutingTest, PaintedRunsItsHandlerAndIsThenPassedOnAsAreCodesNotRouted)
{
    createEditor();
    TheEditor->setPaintedHandler(onPainted);
    HWND editor = TheEditor->windowHandle();
    // SCN_PAINTED is handled and then passed on, so its answer is the host's HostAnswer.
    EXPECT_EQ(sendNotification({ .hwndFrom = editor, .code = SCN_PAINTED }), HostAnswer);
    EXPECT_EQ(handlerCalls(), std::vector<std::string> { "painted, host had seen 0" });
    // SCN_DOUBLECLICK has no route and goes straight to the host.
    EXPECT_EQ(sendNotification({ .hwndFrom = editor, .code = SCN_DOUBLECLICK }), HostAnswer);
    EXPECT_EQ(notificationsPassedOn(), (std::vector<UINT> { SCN_PAINTED, SCN_DOUBLECLICK }));

    // The engine's own paint takes the same road.
    handlerCalls().clear();
    static_cast<QsciScintillaBase*>(editorWidget())->viewport()->repaint();
    ASSERT_FALSE(handlerCalls().empty());
    // The real repaint sends at least one SCN_PAINTED, which with the synthesized one gives the
    // host at least 2.
    EXPECT_GE(paintsSeenByHost(), 2u);
}

TEST_F(RoutingTest, ANotificationFromAnotherWindowGoesToThePreviousProcedureUnread)
{
    createEditor();
    TheEditor->setCharAddedHandler(onCharAdded);
    QWidget other(hostWidget());
    // Only a header: a sender that is not the editor may send no more.
    NMHDR header { platform::windowOf(&other), 0, SCN_CHARADDED };
    // The code is SCN_CHARADDED but the sender is another window, so it goes to the host as is and
    // the char-added handler stays silent. The router must check hwndFrom before reading past the
    // header.
    EXPECT_EQ(SendMessageA(host(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), HostAnswer);
    EXPECT_EQ(notificationsPassedOn(), std::vector<UINT> { SCN_CHARADDED });
    EXPECT_EQ(handlerCalls(), std::vector<std::string> {});
}

TEST_F(RoutingTest, AMarginClickGivesModifiersPositionAndMargin)
{
    createEditor();
    TheEditor->setMarginClickHandler(onMarginClick);
    TheEditor->setText("a\nbc\nd");
    // Margin 0 is hidden and margin 1 made 20 pixels wide and clickable, so x = 10 lands in margin
    // 1.
    TheEditor->setMarginWidthN(0, 0);
    TheEditor->setMarginWidthN(1, 20);
    TheEditor->setMarginSensitiveN(1, true);
    auto* engine = engineOf(editorWidget());
    int lineHeight = static_cast<int>(TheEditor->textHeight(0));
    QTest::mouseClick(engine->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, lineHeight + lineHeight / 2));
    // Shift is 1 among the engine's modifiers; line 1 begins at 2.
    EXPECT_EQ(handlerCalls(), std::vector<std::string> { "marginClick 1 2 1" });
}

TEST_F(RoutingTest, AChoiceFromTheCompletionListGivesItsPositionAndWord)
{
    createEditor();
    TheEditor->setAutoCSelectionHandler(onAutoCSelection);
    TheEditor->setText("x = be");
    TheEditor->gotoPos(6);
    // With 2 characters already entered, "be" picks beta. The word starts at 6 − 2 = 4, the
    // position the handler gets, and Return replaces it with the whole word.
    TheEditor->autoCShow(2, "alpha beta gamma");
    ASSERT_EQ(TheEditor->autoCActive(), 1);
    editorWidget()->setFocus();
    QTest::keyClick(editorWidget(), Qt::Key_Return);
    EXPECT_EQ(handlerCalls(), std::vector<std::string> { "autoCSelection 4 beta" });
    std::string text;
    // The size passed leaves room for a terminator, hence the length plus one.
    TheEditor->getText(TheEditor->getTextLength() + 1, text);
    EXPECT_EQ(text, "x = beta");
}

TEST_F(RoutingTest, AModificationsTextIsItsLengthOfBytesAndAMissingTextIsEmpty)
{
    createEditor();
    TheEditor->setModifiedHandler(onModified);
    TheEditor->setText("ab");
    handlerCalls().clear();
    TheEditor->insertText(1, "xyz");
    EXPECT_EQ(handlerCalls(), std::vector<std::string> { "modified 1 [xyz] 3" });

    handlerCalls().clear();
    HWND editor = TheEditor->windowHandle();
    // Six bytes and no terminator: a length of 3 must yield exactly "abc", so the text is taken by
    // length, not up to a zero byte.
    const char unterminated[] = { 'a', 'b', 'c', 'd', 'e', 'f' };
    sendNotification({ .hwndFrom = editor,
        .code = SCN_MODIFIED,
        .position = 4,
        .modificationType = 1,
        .text = unterminated,
        .length = 3 });
    // A null text still gives the handler an empty string, with the length passed unchanged.
    sendNotification({ .hwndFrom = editor,
        .code = SCN_MODIFIED,
        .position = 5,
        .modificationType = 1,
        .text = nullptr,
        .length = 8 });
    EXPECT_EQ(handlerCalls(), (std::vector<std::string> { "modified 4 [abc] 3", "modified 5 [] 8" }));
}

TEST_F(RoutingTest, TheHostsPaintIsAnsweredWithoutDrawingAndWithoutThePreviousProcedure)
{
    createEditor();
    // The host's WM_PAINT is answered 0 and never reaches hostMessages, the messages seen by the
    // host's own procedure. The widget repaint checks the same for a real paint.
    EXPECT_EQ(SendMessageA(host(), WM_PAINT, 0, 0), 0);
    hostWidget()->repaint();
    EXPECT_TRUE(std::none_of(hostMessages().begin(), hostMessages().end(),
        [](const HostMessage& message) { return message.message == WM_PAINT; }));
    // Everything else the host gets still reaches its own procedure.
    EXPECT_EQ(SendMessageA(host(), WM_KEYDOWN, 'A', 0), HostAnswer);
}

TEST_F(RoutingTest, TabReachesTheEditorWhicheverWindowHasTheFocus)
{
    createEditor();
    TheEditor->setKeyPressHandler(onKeyPress);
    TheEditor->setKeyRepeatOrReleaseHandler(onKeyRepeatOrRelease);
    TheEditor->setText("ab");
    TheEditor->gotoPos(1);
    // A separate top-level line edit takes activation and focus, so the Tab is sent to a window
    // that is not the editor's.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    elsewhere.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    QTest::keyPress(elsewhere.windowHandle(), Qt::Key_Tab);
    QTest::keyRelease(elsewhere.windowHandle(), Qt::Key_Tab);

    // The press went to the editor as a key going up, the release as one
    // going down, which is what puts the tab in.
    std::string text;
    TheEditor->getText(TheEditor->getTextLength() + 1, text);
    EXPECT_EQ(text, "a\tb");
    // 9 is the Win32 Tab key; each handler is given the flags of the key message it receives.
    EXPECT_EQ(handlerCalls(), (std::vector<std::string> { "keyPress 9 1", "keyRepeatOrRelease 9 -1073741823" }));
}

TEST_F(RoutingTest, ATabTheInputMethodTakesDuringACompositionStaysOutOfTheEditor)
{
    createEditor();
    TheEditor->setKeyPressHandler(onKeyPress);
    TheEditor->setKeyRepeatOrReleaseHandler(onKeyRepeatOrRelease);
    TheEditor->setText("ab");
    TheEditor->gotoPos(1);
    QWidget* editor = editorWidget();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->window()));
    editor->setFocus();
    // A preedit string with no commit puts the input method into a composition.
    QInputMethodEvent composing(QStringLiteral("ni hao"), {});
    QCoreApplication::sendEvent(editor, &composing);

    // The press is the input method's next candidate; only the release comes.
    QTest::keyRelease(editor->window()->windowHandle(), Qt::Key_Tab);
    std::string text;
    TheEditor->getText(TheEditor->getTextLength() + 1, text);
    // Nothing is inserted while composing.
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;

    // The commit goes in at the caret, position 1, between a and b, and neither key handler was
    // ever called.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("你"));
    QCoreApplication::sendEvent(editor, &commit);
    TheEditor->getText(TheEditor->getTextLength() + 1, text);
    EXPECT_EQ(text, "a你b");
    EXPECT_EQ(handlerCalls(), std::vector<std::string> {});
}

TEST_F(RoutingTest, ASecondRegistrationReplacesTheFirst)
{
    createEditor();
    TheEditor->setCharAddedHandler(onCharAdded);
    TheEditor->setCharAddedHandler(onOtherCharAdded);
    // Only onOtherCharAdded runs, logging 'q' as 113.
    sendNotification({ .hwndFrom = TheEditor->windowHandle(), .code = SCN_CHARADDED, .ch = 'q' });
    EXPECT_EQ(handlerCalls(), std::vector<std::string> { "other 113" });
}

} // namespace

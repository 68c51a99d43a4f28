// The operations the program relies on, against the real engine.

#include "EditorFixture.h"

#include "editor/CodeEditor.h"
#include "platform/Scintilla.h"
#include "platform/TextConverter.h"

#include <Qsci/qsciscintillabase.h>

#include <QTest>

#include <limits>

namespace {

class OperationsTest : public EditorTest {
protected:
    void SetUp() override
    {
        // Every test starts with a created editor set to UTF-8, so byte counts below are UTF-8
        // lengths.
        EditorTest::SetUp();
        createEditor();
        TheEditor->setCodePageUtf8();
    }

    std::string documentText()
    {
        std::string text;
        // The + 1 leaves room for the terminating zero.
        TheEditor->getText(TheEditor->getTextLength() + 1, text);
        return text;
    }
};

// Every message number we send is the engine's own.
#define QUILLERY_EXPECT_ENGINE_NUMBER(name, number)                                                                    \
    static_assert(number == QsciScintillaBase::name, #name " is not the engine's number");
// Expands the list of name and number pairs into one static_assert each, so any number that
// differs from the engine's stops the build.
QUILLERY_SCINTILLA_MESSAGES(QUILLERY_EXPECT_ENGINE_NUMBER)
static_assert(SC_CP_UTF8 == QsciScintillaBase::SC_CP_UTF8);

TEST_F(OperationsTest, TextGoesInAndComesBackWhole)
{
    const std::string utf8 = "// 你好\r\nint x;";
    TheEditor->setText(utf8);
    // The length is counted in bytes, and each Chinese character takes three.
    EXPECT_EQ(TheEditor->getTextLength(), static_cast<LRESULT>(utf8.size()));
    EXPECT_EQ(documentText(), utf8);

    std::string text = "old";
    // A length of 0 gives an empty string, not the old one.
    TheEditor->getText(0, text);
    EXPECT_EQ(text, "");

    TheEditor->appendText("");
    TheEditor->appendText("!");
    TheEditor->addText("?");
    EXPECT_EQ(documentText(), "?" + utf8 + "!"); // addText writes at the caret, still at 0
    TheEditor->setText("");
    EXPECT_EQ(TheEditor->getTextLength(), 0);
}

TEST_F(OperationsTest, LinesComeWithTheirEndsAndAnEmptyLastLineLeavesTheText)
{
    TheEditor->setText("first\r\nsecond\n");
    std::string text = "untouched";
    EXPECT_EQ(TheEditor->getLine(0, text), 0);
    EXPECT_EQ(text, "first\r\n");
    EXPECT_EQ(TheEditor->getLine(1, text), 0);
    EXPECT_EQ(text, "second\n");
    text = "untouched";
    EXPECT_EQ(TheEditor->getLine(2, text), 0);
    EXPECT_EQ(text, "untouched");
    // Position 8 lies in "second", since "first\r\n" takes positions 0 to 6.
    EXPECT_EQ(TheEditor->lineFromPosition(8), 1);
}

TEST_F(OperationsTest, ATextRangeIsReadThroughTheEnginesOwnRecord)
{
    TheEditor->setText("file.close(); 中文");
    EXPECT_EQ(TheEditor->getTextRange(0, 4), "file");
    EXPECT_EQ(TheEditor->getTextRange(5, 10), "close");
    // "file.close(); " takes 14 bytes and each Chinese character takes 3, so 14 to 20 covers the
    // two of them.
    EXPECT_EQ(TheEditor->getTextRange(14, 20), "中文");
    EXPECT_EQ(TheEditor->getTextRange(3, 3), "");
    EXPECT_EQ(TheEditor->errorText(), "");
    EXPECT_EQ(TheEditor->getTextRange(5, 3), "");
    EXPECT_EQ(platform::utf8FromGbk(TheEditor->errorText()), "没有选中任何文本 结束位置小于开始位置");
}

// The engine ends the program on a range past the document's end, writes its
// zero at the range's length even where it copies nothing, and takes an end of
// -1 for the document's end: each of these ranges once broke the editor.
TEST_F(OperationsTest, ATextRangeIsReadOnlyWhereItLiesInTheDocument)
{
    constexpr std::intptr_t Largest = std::numeric_limits<std::intptr_t>::max();
    constexpr std::intptr_t Smallest = std::numeric_limits<std::intptr_t>::min();
    TheEditor->setText("file.close(); 中文");
    const struct {
        std::intptr_t start;
        std::intptr_t end;
        std::string text;
    } cases[] = {
        { 5, 100, "close(); 中文" },
        { 20, 20, "" },
        { 21, 25, "" },
        { -5, 4, "file" },
        { -1, -1, "" },
        { -40, -1, "" },
        { Smallest, Largest, "file.close(); 中文" },
        { Largest - 1, Largest, "" },
        { Smallest, Smallest + 1, "" },
    };
    // The document is 20 bytes long. A start below 0 is raised to 0 (-5, 4 gives "file"), an end
    // past 20 is lowered to 20 (5, 100 gives everything from "close" on), and a start at or past
    // 20 gives "". An end of -1 is not read as the document's end. The extreme values show the
    // clamping does not overflow.
    for (const auto& range : cases)
        EXPECT_EQ(TheEditor->getTextRange(range.start, range.end), range.text) << range.start << ", " << range.end;
    EXPECT_EQ(TheEditor->errorText(), "");
}

TEST_F(OperationsTest, ABufferIsNeverLongerThanTheDocumentNorOfNoLength)
{
    TheEditor->setText("one\ntwo");
    std::string text;
    // The answer is capped at the document's 7 bytes.
    EXPECT_EQ(TheEditor->getText(std::numeric_limits<std::intptr_t>::max(), text), 7);
    EXPECT_EQ(text, "one\ntwo");
    // A length of 5 holds four characters plus the terminating zero.
    EXPECT_EQ(TheEditor->getText(5, text), 4);
    EXPECT_EQ(text, "one\n");

    // A length of 0 only asks how long the caret's line is, with its zero.
    TheEditor->gotoPos(5);
    std::string line = "untouched";
    // The caret at 5 is on "two", which takes 4 with its zero.
    EXPECT_EQ(TheEditor->getCurLine(0, line), 4);
    EXPECT_EQ(line, "untouched");
}

TEST_F(OperationsTest, FindTextReportsWhereItFoundTheText)
{
    TheEditor->setText("int main() { return main; }");
    std::intptr_t start = -5;
    std::intptr_t end = -5;
    // The search starts at 10, past the first "main" at 4, so it finds the one at 20 and reports
    // its end as 24.
    EXPECT_EQ(TheEditor->findText(0, 10, 27, "main", start, end), 20);
    EXPECT_EQ(start, 20);
    EXPECT_EQ(end, 24);
    // With the same first argument of 0 the match ignores case, so "MAIN" is found at 4.
    EXPECT_EQ(TheEditor->findText(0, 0, 27, "MAIN", start, end), 4);
}

TEST_F(OperationsTest, WordPositionsLookAtTheCharacterBeforeThePosition)
{
    TheEditor->setText("x = file.");
    // The word holding the character before position 8 ("e") is "file".
    EXPECT_EQ(TheEditor->wordStartPosition(8, true), 4);
    // From 5, inside "file", the word ends at 8, just before the dot.
    EXPECT_EQ(TheEditor->wordEndPosition(5, true), 8);
}

TEST_F(OperationsTest, TheLexerIsChosenByItsLowerCasedName)
{
    std::string language = "CPP";
    TheEditor->setLexerLanguage(language);
    EXPECT_EQ(language, "cpp");
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_GETLEXER), 3); // the C/C++ lexer
}

TEST_F(OperationsTest, StylesAndMarginsTakeTheirValues)
{
    // A size of 0 and an empty font leave those attributes alone, so only the colours are set.
    TheEditor->setStyle(32, 0x112233, 0x445566, 0, "");
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_STYLEGETFORE, 32), 0x112233);
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_STYLEGETBACK, 32), 0x445566);
    TheEditor->setStyle(33, 0, 0xFFFFFF, 14, "Courier New");
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_STYLEGETSIZE, 33), 14);

    TheEditor->setMarginWidthN(0, 20);
    TheEditor->setMarginWidthN(1, 5);
    // getMarginWidthN takes no argument; it answers margin 0's width, 20, not margin 1's 5.
    EXPECT_EQ(TheEditor->getMarginWidthN(), 20);
    TheEditor->setMarginSensitiveN(3, true);
    // true is stored as 1.
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_GETMARGINSENSITIVEN, 3), 1);
    TheEditor->styleSetBold(5, true);
    EXPECT_EQ(TheEditor->sendMessage(QsciScintillaBase::SCI_STYLEGETBOLD, 5), 1);
}

TEST_F(OperationsTest, OutputTextsAreMadeLongEnoughForWhatTheEngineWrites)
{
    TheEditor->setText("a selection much longer than the text given");
    TheEditor->setSel(2, 43);
    std::string text = "?";
    TheEditor->getSelText(text);
    EXPECT_EQ(text, "selection much longer than the text given");

    // An empty text only asks how long the answer would be.
    std::string empty;
    // An empty string asks only for the length and stays empty.
    EXPECT_GT(TheEditor->getSelText(empty), 0);
    EXPECT_EQ(empty, "");

    TheEditor->gotoPos(4);
    std::string line = "x";
    // The caret is at column 4 of the line, and that column is the answer whatever the buffer's
    // length.
    EXPECT_EQ(TheEditor->getCurLine(1, line), 4);
    EXPECT_EQ(line, ""); // a buffer of length 1 holds only the terminating zero
    line = "x";
    EXPECT_EQ(TheEditor->getCurLine(100, line), 4);
    // A buffer of 100 holds the whole 43-byte line.
    EXPECT_EQ(line, "a selection much longer than the text given");
}

TEST_F(OperationsTest, CallTipsAndCompletionListsComeAndGo)
{
    TheEditor->setText("CreateWindow(");
    TheEditor->gotoPos(13);
    TheEditor->callTipShow(13, "CreateWindow(hWnd,x,y,cx,cy)");
    TheEditor->callTipSetHlt(13, 18);
    EXPECT_EQ(TheEditor->callTipActive(), 1);
    TheEditor->callTipCancel();
    EXPECT_EQ(TheEditor->callTipActive(), 0);

    TheEditor->autoCSetSeparator(0x120 | ' '); // only the low 8 bits count
    EXPECT_EQ(TheEditor->autoCGetSeparator(), ' ');
    // The list's entries are split on the space just set as the separator, and the first, "close",
    // is selected.
    TheEditor->autoCShow(0, "close open");
    EXPECT_EQ(TheEditor->autoCActive(), 1);
    std::string current = "-";
    TheEditor->autoCGetCurrentText(current);
    EXPECT_EQ(current, "close");
    TheEditor->autoCCancel();
    EXPECT_EQ(TheEditor->autoCActive(), 0);
}

TEST_F(OperationsTest, FoldingTogglesABlock)
{
    std::string language = "cpp";
    TheEditor->setLexerLanguage(language);
    TheEditor->setProperty("fold", "1");
    TheEditor->setText("int f() {\n  return 1;\n}\n");
    // Lexing the whole document (0 to -1) sets the fold levels before any toggle.
    TheEditor->sendMessage(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(TheEditor->getLineVisible(1), 1);
    TheEditor->toggleFold(0);
    EXPECT_EQ(TheEditor->getLineVisible(1), 0);
    EXPECT_EQ(TheEditor->getFoldExpanded(0), 0);
    TheEditor->toggleFold(0);
    EXPECT_EQ(TheEditor->getLineVisible(1), 1);
}

TEST_F(OperationsTest, EnterEndsTheLineWithCrLfAsTheNotesDo)
{
    TheEditor->setText("int x;");
    TheEditor->gotoPos(6);
    editorWidget()->setFocus();
    QTest::keyClick(editorWidget(), Qt::Key_Return);
    QTest::keyClicks(editorWidget(), "y");
    // Return inserts "\r\n" rather than "\n".
    EXPECT_EQ(documentText(), "int x;\r\ny");
}

TEST_F(OperationsTest, StyledTextKeepsEachByteWithItsStyle)
{
    TheEditor->addStyledText("ab", 0x107);
    EXPECT_EQ(TheEditor->getTextLength(), 2);
    EXPECT_EQ(TheEditor->getCharAt(1), 'b');
    // Only the low byte of 0x107, 7, is kept as the style.
    EXPECT_EQ(TheEditor->getStyleAt(0), 7);
}

} // namespace

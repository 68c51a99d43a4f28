/*
 * Types into the editor as a user would and checks the completion list and call tip that the
 * typing aids bring up. Each test starts with an empty document in an editor that records the call
 * tip highlights it is asked for. The list and the tip are read back through engine messages. The
 * highlight's place on screen is found by scanning a grab of the tip window for its colour. key()
 * settles after each key press, so the aids have answered before a test looks.
 */
#include "EditingFixture.h"

#include "editor/CodeEditor.h"

#include <QApplication>
#include <QTest>

#include <utility>

namespace {

using Base = QsciScintillaBase;

// The real editor, which also writes down the call tip highlights it is
// asked for: the engine gives no way to read them back.
class HighlightRecordingEditor : public CodeEditor {
public:
    // Records the range, then still passes the call on, so the tip is highlighted as it would be
    // without recording.
    LRESULT callTipSetHlt(std::intptr_t start, std::intptr_t end) override
    {
        highlights.emplace_back(start, end);
        return CodeEditor::callTipSetHlt(start, end);
    }
    std::vector<std::pair<std::intptr_t, std::intptr_t>> highlights;
};

class TypingAidsTest : public EditingTest {
protected:
    void SetUp() override
    {
        // Calls UiTest::SetUp rather than EditingTest::SetUp, so the recording editor is the one
        // created and is in place before the main window opens.
        UiTest::SetUp();
        TheEditor = std::make_unique<HighlightRecordingEditor>();
        openMainWindow();
        ASSERT_NE(engine(), nullptr);
        showText("");
    }

    std::vector<std::pair<std::intptr_t, std::intptr_t>> highlights() const
    {
        // The cast holds because SetUp installs a HighlightRecordingEditor as TheEditor.
        return static_cast<HighlightRecordingEditor*>(TheEditor.get())->highlights;
    }
    bool listShown() const { return send(Base::SCI_AUTOCACTIVE) != 0; }
    bool tipShown() const { return send(Base::SCI_CALLTIPACTIVE) != 0; }
    std::string listEntry() const { return textOf(Base::SCI_AUTOCGETCURRENTTEXT); }
    void key(Qt::Key key)
    {
        QTest::keyClick(engine(), key);
        settle();
    }

    // The columns of the call tip painted in its highlight colour, dark blue.
    std::pair<int, int> highlightedColumns() const
    {
        QWidget* tip = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            tip = window->isVisible() && window->inherits("QsciSciCallTip") ? window : tip;
        if (tip == nullptr)
            return { -1, -1 };
        QImage image = tip->grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                QColor colour(image.pixel(x, y));
                // Dark blue means strong blue with little red or green. first keeps the leftmost
                // such column and last the rightmost, so the pair spans the highlight. It stays at
                // -1, -1 when no such pixel is painted.
                if (colour.blue() > 0x60 && colour.red() < 0x30 && colour.green() < 0x30) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        return { first, last };
    }
};

TEST_F(TypingAidsTest, FileDotOffersTheListAndTheChosenEntryFollowsTheDot)
{
    type("int x; file.");
    ASSERT_TRUE(listShown());
    std::vector<std::string> entries { listEntry() };
    // The first entry is read before any key is pressed; four Down presses then read the other
    // four.
    for (int entry = 1; entry < 5; ++entry) {
        key(Qt::Key_Down);
        entries.push_back(listEntry());
    }
    EXPECT_EQ(entries, (std::vector<std::string> { "close", "good", "plorvent", "f", "石桥听雪" }));
    key(Qt::Key_Down);
    EXPECT_EQ(listEntry(), "石桥听雪") << "five entries, no more";

    // Four Up presses reach "close", and the fifth stays at the top.
    for (int entry = 0; entry < 5; ++entry)
        key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(editorText(), "int x; file.close");
    // 17 is the length of "int x; file.close", so the caret sits right after the inserted word.
    EXPECT_EQ(send(Base::SCI_GETCURRENTPOS), 17);
}

TEST_F(TypingAidsTest, OnlyTheWordFileRightBeforeTheDotOffersTheList)
{
    // Only the exact word "file" right before the dot offers the list. A different case, a longer
    // word, a word ending in "file" or a space before the dot offers nothing, while other
    // characters before "file" do not matter.
    const std::pair<const char*, bool> cases[] = {
        { ".", false },
        { "File.", false },
        { "myfile.", false },
        { "file .", false },
        { "files.", false },
        { "x = file.", true },
        { "(file.", true },
    };
    for (const auto& [typed, offered] : cases) {
        SCOPED_TRACE(typed);
        showText("");
        type(typed);
        EXPECT_EQ(listShown(), offered);
        // Both are cancelled so that nothing carries over into the next case.
        send(Base::SCI_AUTOCCANCEL);
        send(Base::SCI_CALLTIPCANCEL);
    }
}

TEST_F(TypingAidsTest, ADotBeforeExistingTextLooksOnlyBackwards)
{
    showText("filex");
    // The caret goes between "file" and "x". Only the text before the dot decides whether the list
    // appears, and the chosen word is inserted before the "x".
    send(Base::SCI_GOTOPOS, 4);
    type(".");
    EXPECT_TRUE(listShown());
    key(Qt::Key_Return);
    EXPECT_EQ(editorText(), "file.closex");
}

TEST_F(TypingAidsTest, TheCallTipShowsMovesItsHighlightAndCloses)
{
    type("x = 1, y");
    EXPECT_FALSE(tipShown()) << "a comma without a tip shows none";
    type("(");
    ASSERT_TRUE(tipShown());
    // 9 is the length of "x = 1, y(", the position right after the parenthesis.
    EXPECT_EQ(send(Base::SCI_CALLTIPPOSSTART), 9);
    std::pair<int, int> parameter = highlightedColumns();

    type("a,");
    // After the first comma the tip stays open and its highlight moves.
    EXPECT_TRUE(tipShown());
    std::pair<int, int> name = highlightedColumns();
    type("b,");
    // The closing parenthesis closes the tip, and a second one opens nothing.
    type(")");
    EXPECT_FALSE(tipShown());
    type(")");
    EXPECT_FALSE(tipShown());

    using Range = std::pair<std::intptr_t, std::intptr_t>;
    // These four highlight calls are recorded, in this order, for the typing above.
    EXPECT_EQ(highlights(), (std::vector<Range> { { 0, 13 }, { 13, 18 }, { 0, 13 }, { 0, 13 } }));
    // On the screen, "hWnd," (5 characters) after "CreateWindow(" (13).
    ASSERT_GE(parameter.first, 0);
    ASSERT_GE(name.first, 0);
    // The range captured first must lie to the right of the later one, and their widths must stand
    // at about 5 to 13.
    EXPECT_GT(parameter.first, name.second);
    double ratio = double(parameter.second - parameter.first) / double(name.second - name.first);
    EXPECT_NEAR(ratio, 5.0 / 13.0, 0.1) << parameter.first << ".." << parameter.second << " " << name.first << ".."
                                        << name.second;
}

TEST_F(TypingAidsTest, WideCharactersActByTheirLowByte)
{
    // 0x4E28's low byte is 0x28, "(", so it opens the tip; 0x4E29's is 0x29, ")", which closes it.
    // Both characters still go into the text whole.
    type(QString(QChar(0x4E28)));
    EXPECT_TRUE(tipShown());
    type(QString(QChar(0x4E29)));
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(editorText(), "丨丩");
}

} // namespace

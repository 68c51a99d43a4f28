/*
 * Loads notes with unusual bytes or names into the main window, selects them, saves them, and
 * checks what the editor shows, which message boxes appear and what bytes end up on disk. The
 * fixture's answers queue presses one button for each expected message box and records each box's
 * title and text. Each case queues those presses before the action that raises the boxes. Notes
 * with odd content must keep their original bytes across a save without an edit, whether the save
 * writes them back or is refused.
 */
#include "FaultFixture.h"
#include "LargeNote.h"

#include "editor/CodeEditor.h"
#include "platform/TextConverter.h"

namespace {

using OddNoteTest = FaultTest;

std::string editorLine(std::intptr_t line)
{
    std::string text;
    TheEditor->getLine(line, text);
    return text;
}

TEST_F(OddNoteTest, AHundredMegabyteNoteIsShownAndSavedBackByteForByte)
{
    // 100 << 20 is 104857600 bytes of GBK.
    const std::string note = largeGbkNote(100 << 20);
    // Searching back from size - 3 passes over a final line break, so the +2 skips the break
    // before the last line. The check at getLineCount() - 2 relies on the note ending with a
    // break, after which the editor counts one empty line.
    const std::string lastLine = note.substr(note.rfind("\r\n", note.size() - 3) + 2);
    makeFile(noteFile(), note);
    openMainWindow();

    selectNote("A/x");
    // The editor holds UTF-8, so its length is compared with the converted text's byte count, not
    // with the GBK size.
    EXPECT_EQ(TheEditor->getTextLength(), static_cast<LRESULT>(platform::utf8FromGbk(note).value().size()));
    EXPECT_EQ(editorLine(0), platform::utf8FromGbk(note.substr(0, note.find("\r\n") + 2)).value());
    EXPECT_EQ(editorLine(TheEditor->getLineCount() - 2), platform::utf8FromGbk(lastLine).value());

    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|修改成功") });
    // Both the size and the first differing byte are checked, so a save that converted back to
    // anything but the original GBK would fail here.
    EXPECT_EQ(fs::file_size(noteFile()), note.size());
    EXPECT_EQ(firstDifference(fileBytes(noteFile()), note), NoDifference);
}

// One row of the parameterized test: the bytes written as the note, the editor text expected after
// selecting it, and the message boxes selecting it raises.
struct OddNote {
    const char* what;
    std::string bytes;
    std::string shown; // UTF-8
    QStringList messages;
    // Whether a save without an edit writes the note back; otherwise it is refused.
    bool savedBack;
};

void PrintTo(const OddNote& note, std::ostream* out)
{
    *out << note.what;
}

class OddNoteContentTest : public FaultTest, public ::testing::WithParamInterface<OddNote> { };

TEST_P(OddNoteContentTest, IsShownAsDecidedAndNeverLosesWhatWasNotShown)
{
    const OddNote& c = GetParam();
    makeFile(noteFile(), c.bytes);
    openMainWindow();
    // Each expected message needs its own queued press, or the box would wait for an answer.
    for (int i = 0; i < c.messages.size(); ++i)
        answers.then(press("确定"));
    // "before" must be replaced on selection, so an editor left untouched by a refused read is
    // caught.
    setEditorText("before");
    selectNote("A/x");
    EXPECT_EQ(editorText(), c.shown);
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    // Whether the save wrote the note back or was refused, the file must hold exactly the original
    // bytes.
    EXPECT_EQ(fileBytes(noteFile()), c.bytes);
    QStringList shown = c.messages;
    shown << (c.savedBack ? QStringLiteral("信息：|修改成功")
                          : QStringLiteral("信息：|该笔记未能完整显示，保存会丢掉它原有的内容，未保存"));
    EXPECT_EQ(answers.shown(), shown);
}

// In the piece cases, 65535 letters put the next byte at offset 65535, the last byte of the first
// 65536-byte piece. A lead byte there either finds its trail byte in the next piece or ends the
// file.
INSTANTIATE_TEST_SUITE_P(Notes, OddNoteContentTest,
    ::testing::Values(
        // The editor shows the text up to the first zero byte, so a save would cut the note there.
        OddNote { "zero byte", std::string("int a;\0int b;", 13), "int a;", {}, false },
        OddNote { "zero byte first", std::string("\0int b;", 7), "", {}, false },
        OddNote { "line ends of every kind", "a\rb\nc\r\nd", "a\rb\nc\r\nd", {}, true },
        OddNote { "lead byte cut off at the end", "int x;\x81", "", { "信息：|该笔记不是有效的GBK文本，无法显示" },
            false },
        OddNote { "byte that GBK never uses", "int \xff x;", "", { "信息：|该笔记不是有效的GBK文本，无法显示" },
            false },
        // A note is read 64 KB at a time: what lies past the first piece, or across two, counts the same.
        OddNote { "character across two pieces", std::string(65535, 'x') + "\xc4\xe3y",
            std::string(65535, 'x') + "你y", {}, true },
        OddNote { "zero byte past the first piece", std::string(70000, 'x') + std::string("\0y", 2),
            std::string(70000, 'x'), {}, false },
        OddNote { "byte that GBK never uses past the first piece", std::string(70000, 'x') + "\xff", "",
            { "信息：|该笔记不是有效的GBK文本，无法显示" }, false },
        OddNote { "lead byte cut off at the end of the first piece", std::string(65535, 'x') + "\x81", "",
            { "信息：|该笔记不是有效的GBK文本，无法显示" }, false }),
    nameOf<OddNote>);

// The refusal belongs to the note that was not shown whole, and only until it is shown whole.
TEST_F(OddNoteTest, ANoteNotShownWholeIsSavedAgainOnceItIsShownWhole)
{
    // An invalid note is selected first, so its refusal is pending when another note is saved.
    makeFile(noteFile(), "int \xff x;");
    makeNote("A", "y.txt", "int y;");
    openMainWindow();
    answers.then(press("确定"));
    selectNote("A/x");
    selectNote("A/y");
    setEditorText("int y = 1;");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "y.txt"), "int y = 1;");

    // Rewritten as valid GBK, the same note reads whole and its save is accepted again.
    makeFile(noteFile(), "int x;");
    selectNote("A/x");
    setEditorText("int x = 2;");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(fileBytes(noteFile()), "int x = 2;");
    EXPECT_EQ(answers.shown(),
        (QStringList { "信息：|该笔记不是有效的GBK文本，无法显示", "信息：|修改成功", "信息：|修改成功" }));
}

std::string repeated(std::string_view utf8, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += utf8;
    return text;
}

// The disk takes 255 bytes of UTF-8 for a file name with its ".txt"; a
// Chinese character is two bytes in GBK but three on disk.
struct LongName {
    const char* what;
    std::string utf8Name;
    // Whether the add-note window writes the file or refuses the name.
    bool fits;
};

void PrintTo(const LongName& name, std::ostream* out)
{
    *out << name.what;
}

class LongNameTest : public FaultTest, public ::testing::WithParamInterface<LongName> { };

TEST_P(LongNameTest, TheAddNoteWindowWritesANameThatFitsAndSaysSoOfOneThatDoesNot)
{
    const LongName& c = GetParam();
    const QString name = QString::fromStdString(c.utf8Name);
    fs::create_directory(storeRoot() / "A");
    openMainWindow();
    // fits decides the last argument, so a name that does not fit takes one more button press for
    // its message.
    AddNoteOutcome outcome = addNote({ 0, name, "int x; // 长名" }, nullptr, c.fits ? 0 : 1);
    const fs::path file = storeRoot() / "A" / (c.utf8Name + ".txt");
    // A refused name keeps the window open with its name and content unchanged, and nothing is
    // written.
    if (!c.fits) {
        EXPECT_EQ(answers.shown(), (QStringList { "添加笔记", "信息：|保存失败：名称太长" }));
        EXPECT_TRUE(outcome.stillOpen);
        EXPECT_EQ(outcome.name, name);
        EXPECT_EQ(outcome.content, "int x; // 长名");
        EXPECT_EQ(storeNow(), (std::map<std::string, std::string> { { "A", "<folder>" } }));
        return;
    }
    EXPECT_EQ(answers.shown(), QStringList { "添加笔记" });
    // Content is stored as GBK.
    EXPECT_EQ(fileBytes(file), gbk("int x; // 长名"));
    // Listed, shown and saved back under its long name.
    selectNote("A/" + name);
    EXPECT_EQ(editorText(), "int x; // 长名");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown().back(), QStringLiteral("信息：|修改成功"));
    EXPECT_EQ(fileBytes(file), gbk("int x; // 长名"));
}

// Worked sizes with ".txt": 251 + 4 = 255 bytes fits and 252 + 4 = 256 does not. 83 × 3 + 2 + 4 =
// 255 fits. 84 characters take 252 + 4 = 256 bytes on disk although GBK needs only 168. 127
// characters and a letter fill 255 bytes of GBK but take 382 bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, LongNameTest,
    ::testing::Values(LongName { "251 letters, 255 bytes on disk", std::string(251, 'n'), true },
        LongName { "252 letters", std::string(252, 'n'), false },
        LongName { "83 characters and 2 letters, 255 bytes on disk", repeated("字", 83) + "ab", true },
        LongName { "84 characters, 168 bytes of GBK", repeated("字", 84), false },
        LongName { "127 characters and a letter, 255 bytes of GBK", repeated("字", 127) + "a", false }),
    nameOf<LongName>);

TEST_F(OddNoteTest, ACategoryAndANoteWithTheLongestNamesAreListedAndShown)
{
    // 85 three-byte characters make a 255-byte folder name, the largest the disk takes.
    const std::string category = repeated("类", 85);
    const std::string note = repeated("字", 83) + "ab";
    makeNote(category, note + ".txt", "// 最长的名字");
    openMainWindow();
    const QString path = QString::fromStdString(category + "/" + note);
    // The tree text puts the note's name in brackets after its category.
    EXPECT_EQ(treeText(), QString::fromStdString(category + "(" + note + ")"));
    selectNote(path);
    EXPECT_EQ(selectedPath(), path);
    EXPECT_EQ(editorText(), "// 最长的名字");
}

} // namespace

/*
 * Shows how selecting a note reacts when its file cannot be read, and what a later save then does.
 * Injected file-system calls or on-disk changes made after the window opens make the read fail.
 * The editor must then be emptied, a message must give the reason, and a save must be refused
 * without touching the store. A note whose file or folder is simply gone reads as empty with no
 * message, and its save writes the file anew only where its folder still exists. A file named
 * x.txt.txt is listed as note x, which stands for x.txt.
 */
#include "FaultFixture.h"
#include "InjectedFaults.h"

#include <fstream>

namespace {

using Calls = platform::FileSystemCalls;

// Each fault has a name, an optional change to the disk, optional replacement file-system calls
// and the reason text the message must carry. The three call faults swap only read or open; the
// other two change the disk instead.
std::vector<WindowFault> readFaults()
{
    return {
        { "read error", nullptr, faults::realCallsBut([](Calls& calls) { calls.read = faults::readFails; }),
            "读写磁盘时出错" },
        { "short read then an error", nullptr,
            faults::realCallsBut([](Calls& calls) { calls.read = faults::readShortThenFails; }), "读写磁盘时出错" },
        { "open refused", nullptr,
            faults::realCallsBut([](Calls& calls) { calls.open = faults::openForReadingRefused; }),
            "没有访问权限，或文件是只读的" },
        { "note replaced by a folder",
            [] {
                // The note's path now names a folder, so opening it as a file fails.
                fs::remove(FaultTest::noteFile());
                fs::create_directory(FaultTest::noteFile());
            },
            std::nullopt, "这是一个文件夹，不是文件" },
        { "category replaced by a file",
            [] {
                // A file takes the category's place, so the note's path runs through something
                // that is not a folder.
                fs::remove_all(FaultTest::storeRoot() / "A");
                std::ofstream(FaultTest::storeRoot() / "A") << "a file";
            },
            std::nullopt, "路径中的某一项不是文件夹" },
    };
}

class ReadFaultTest : public FaultTest, public ::testing::WithParamInterface<WindowFault> { };

TEST_P(ReadFaultTest, SelectingTheNoteEmptiesTheEditorAndSaysWhyAndASaveThenWritesNothing)
{
    makeNote("A", "x.txt", "the note");
    openMainWindow();
    tree()->expandAll();
    setEditorText("before");
    // The window was opened first, so the tree still lists A/x when the fault is in place.
    arrange(GetParam());
    // The snapshot is taken after the fault's own disk changes, so only writes by the save can
    // make it differ.
    const std::map<std::string, std::string> before = storeNow();

    answers.then(press("确定"));
    click(item("A/x"));
    EXPECT_EQ(editorText(), "");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(),
        (QStringList { "信息：|无法读取该笔记：" + GetParam().reason,
            "信息：|该笔记未能完整显示，保存会丢掉它原有的内容，未保存" }));
    EXPECT_EQ(storeNow(), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(readFaults()), nameOf<WindowFault>);

// A note whose file is not there, as another program left it, with what a
// save of it then says: none when it writes the note anew.
struct MissingNote {
    const char* what;
    std::function<void()> arrange;
    QString saveRefused;
};

void PrintTo(const MissingNote& note, std::ostream* out)
{
    *out << note.what;
}

class MissingNoteTest : public FaultTest, public ::testing::WithParamInterface<MissingNote> { };

TEST_P(MissingNoteTest, IsAnEmptyNoteWithoutAMessageAndASaveWritesItWhereItCan)
{
    const MissingNote& c = GetParam();
    makeNote("A", "x.txt", "the note");
    openMainWindow();
    tree()->expandAll();
    setEditorText("before");
    // The removal happens after the tree was built, so the note is still listed and can be
    // clicked.
    c.arrange();
    const std::map<std::string, std::string> before = storeNow();

    click(item("A/x"));
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(answers.shown(), QStringList());
    setEditorText("new text");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    // An empty saveRefused marks the case where the save must recreate the file.
    if (c.saveRefused.isEmpty()) {
        EXPECT_EQ(answers.shown(), QStringList { "信息：|修改成功" });
        EXPECT_EQ(fileBytes(noteFile()), "new text");
    } else {
        EXPECT_EQ(answers.shown(), QStringList { "信息：|" + c.saveRefused });
        // A refused save leaves the store as it was and keeps the typed text in the editor.
        EXPECT_EQ(storeNow(), before);
        EXPECT_EQ(editorText(), "new text");
    }
}

INSTANTIATE_TEST_SUITE_P(Notes, MissingNoteTest,
    ::testing::Values(MissingNote { "note removed by another program", [] { fs::remove(FaultTest::noteFile()); }, "" },
        MissingNote { "category removed by another program", [] { fs::remove_all(FaultTest::storeRoot() / "A"); },
            "保存失败：找不到该文件或文件夹" },
        MissingNote { "store root missing", [] { fs::remove_all(FaultTest::storeRoot()); },
            "保存失败：找不到该文件或文件夹" }),
    nameOf<MissingNote>);

// The note listed from a.txt.txt is the file a.txt, which is not there.
using TxtTxtNoteTest = FaultTest;

TEST_F(TxtTxtNoteTest, TheNoteListedFromATxtTxtFileIsEmptyAndASaveWritesItsTxtFile)
{
    // Its name with one ".txt" taken off is x.txt, so the tree lists it as x.
    makeNote("A", "x.txt.txt", "listed as x");
    openMainWindow();
    setEditorText("before");
    selectNote("A/x");
    // x.txt does not exist, so the note reads as empty.
    EXPECT_EQ(editorText(), "");
    setEditorText("saved as x");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(), QStringList { "信息：|修改成功" });
    // The save creates x.txt and leaves x.txt.txt with its original GBK bytes.
    EXPECT_EQ(storeNow(),
        (std::map<std::string, std::string> {
            { "A", "<folder>" }, { "A/x.txt", "saved as x" }, { "A/x.txt.txt", gbk("listed as x") } }));
}

} // namespace

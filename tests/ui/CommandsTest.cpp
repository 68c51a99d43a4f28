/*
 * Tests the main window's toolbar commands: creating a category, deleting a category or a note
 * into the trash, deleting for good where no trash takes it, saving the editor's text into the
 * selected note and copying it to the clipboard. Each test queues answers for the dialogs with
 * answers.then before clicking a toolbar button. It then compares answers.shown(), the store's
 * files through snapshot() or fileBytes, and the tree's items. FailingCalls puts failing rename,
 * unlinkat or write calls in place of the real ones, so that the paths where the trash or the disk
 * refuses can be reached.
 */
#include "TrashContents.h"
#include "UiFixture.h"

#include "editor/CodeEditor.h"
#include "platform/FileSystemCalls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

namespace {

using CommandsTest = UiTest;

// One name typed into the new-category prompt, what must then be on disk and in the tree, both
// sorted, and the information messages expected after the prompt.
struct NewCategoryCase {
    const char* typed; // nullptr: Cancel
    std::vector<std::string> onDisk;
    QStringList shownAfter;
    QStringList messages;
};

class NewCategoryTest : public UiTest, public ::testing::WithParamInterface<NewCategoryCase> { };

TEST_P(NewCategoryTest, CreatesWhatIsTypedAndRebuildsTheTree)
{
    const NewCategoryCase& c = GetParam();
    makeNote("A", "x.txt", "x");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // nullptr cancels the prompt instead of typing a name.
    if (c.typed == nullptr)
        answers.then(press("取消(&C)"));
    else
        answers.then(typeAndPress(QString::fromUtf8(c.typed), "确认输入(&O)"));
    // One OK for each expected message, in the order they appear.
    for (int i = 0; i < c.messages.size(); ++i)
        answers.then(press("确定"));
    clickToolbarButton("新建分类");

    // The prompt always comes first, and each message follows it under the information title.
    QStringList expectedShown { QStringLiteral("添加新的分类|请输出新建分类名称") };
    for (const QString& message : c.messages)
        expectedShown << QStringLiteral("信息：|") + message;
    EXPECT_EQ(answers.shown(), expectedShown);
    std::vector<std::string> onDisk;
    for (const fs::directory_entry& entry : fs::directory_iterator(storeRoot()))
        onDisk.push_back(entry.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, c.onDisk);
    QStringList shown;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        shown << tree()->topLevelItem(i)->text(0);
    shown.sort();
    EXPECT_EQ(shown, c.shownAfter);
    // The existing category keeps its note, whatever was typed.
    EXPECT_EQ(item("A")->childCount(), 1);
    // Rebuilt in every case: collapsed, nothing selected.
    EXPECT_EQ(selectedPath(), QString());
}

// An empty name, Cancel and an existing name create nothing and say nothing; "a" is a name apart
// from "A"; spaces are kept; a name that begins with a dot is created but not listed in the tree;
// a slash, a backslash, . and .. are refused with the same message.
INSTANTIATE_TEST_SUITE_P(Names, NewCategoryTest,
    ::testing::Values(NewCategoryCase { "新分类", { "A", "新分类" }, { "A", "新分类" }, {} },
        NewCategoryCase { nullptr, { "A" }, { "A" }, {} }, NewCategoryCase { "", { "A" }, { "A" }, {} },
        NewCategoryCase { "A", { "A" }, { "A" }, {} }, NewCategoryCase { "a", { "A", "a" }, { "A", "a" }, {} },
        NewCategoryCase { " 空格 ", { " 空格 ", "A" }, { " 空格 ", "A" }, {} },
        NewCategoryCase { ".hidden", { ".hidden", "A" }, { "A" }, {} },
        NewCategoryCase { "a/b", { "A" }, { "A" }, { "分类名称不能包含 / 或 \\，也不能是 . 或 .." } },
        NewCategoryCase { "a\\b", { "A" }, { "A" }, { "分类名称不能包含 / 或 \\，也不能是 . 或 .." } },
        NewCategoryCase { "..", { "A" }, { "A" }, { "分类名称不能包含 / 或 \\，也不能是 . 或 .." } },
        NewCategoryCase { ".", { "A" }, { "A" }, { "分类名称不能包含 / 或 \\，也不能是 . 或 .." } }));

struct RefusedCategoryCase {
    const char* what;
    std::string typed;
    std::function<void(const fs::path& root)> arrange;
    QString message;
};

void PrintTo(const RefusedCategoryCase& c, std::ostream* out)
{
    *out << c.what;
}

class RefusedCategoryTest : public UiTest, public ::testing::WithParamInterface<RefusedCategoryCase> {
protected:
    // An empty map where the store folder is gone, so the case that removes it compares two empty
    // maps.
    static std::map<std::string, std::string> storeNow()
    {
        return fs::exists(storeRoot()) ? snapshot() : std::map<std::string, std::string>();
    }
};

TEST_P(RefusedCategoryTest, ANameTheDiskRefusesCreatesNothingAndSaysWhy)
{
    const RefusedCategoryCase& c = GetParam();
    makeNote("A", "x.txt", "x");
    openMainWindow();
    // Arranged after the window opens, so the tree was built from the store as it was before.
    c.arrange(storeRoot());
    const std::map<std::string, std::string> before = storeNow();
    answers.then(typeAndPress(QString::fromStdString(c.typed), "确认输入(&O)")).then(press("确定"));
    clickToolbarButton("新建分类");
    EXPECT_EQ(answers.shown(), (QStringList { "添加新的分类|请输出新建分类名称", "信息：|" + c.message }));
    EXPECT_EQ(storeNow(), before);
}

// A name of 300 bytes, longer than the disk takes for one name; a name a file already has; a store
// folder that no longer exists.
INSTANTIATE_TEST_SUITE_P(Disk, RefusedCategoryTest,
    ::testing::Values(
        RefusedCategoryCase { "a name of 300 letters", std::string(300, 'n'), [](const fs::path&) {}, "新建分类失败：名称太长" },
        RefusedCategoryCase { "a name a file holds", "readme.txt",
            [](const fs::path& root) { std::ofstream(root / "readme.txt") << "a file"; },
            "新建分类失败：已经有同名的文件或文件夹" },
        RefusedCategoryCase { "no store", "C", [](const fs::path& root) { fs::remove_all(root); },
            "新建分类失败：找不到该文件或文件夹" }));

// The folder of the category "A" or the file of the note "A/x".
fs::path pathOf(const fs::path& root, const char* target)
{
    // A target with a slash is a note: "A/x" gives root/A/x.txt, while "A" gives root/A.
    fs::path path = root / fs::path(target);
    if (QString::fromUtf8(target).contains('/'))
        path += ".txt";
    return path;
}

struct DeleteCase {
    const char* target;
    const char* answer;
    QString question;
    bool removed;
};

class DeleteTest : public UiTest, public ::testing::WithParamInterface<DeleteCase> { };

TEST_P(DeleteTest, AsksFirstAndDeletesOnlyAfterYes)
{
    const DeleteCase& c = GetParam();
    makeNote("A", "x.txt", "x");
    makeNote("A", "y.txt", "y");
    // A subfolder that deleting the category must take with it.
    makeFile(storeRoot() / "A" / "sub" / "deep.txt", "deep");
    makeNote("B", "z.txt", "z");
    openMainWindow();
    tree()->expandAll();
    click(item(QString::fromUtf8(c.target)));
    answers.then(press(QString::fromUtf8(c.answer)));
    // Taken after the selection, so that a No answer can be checked against it.
    auto before = snapshot();
    clickToolbarButton("删除选中笔记");

    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("提示|") + c.question });
    // The target is gone from disk and from the tree exactly when Yes was answered.
    EXPECT_EQ(fs::exists(pathOf(storeRoot(), c.target)), !c.removed);
    EXPECT_EQ(item(QString::fromUtf8(c.target)) == nullptr, c.removed);
    if (!c.removed) {
        EXPECT_EQ(snapshot(), before);
    }
    // The other category is never touched.
    EXPECT_NE(item("B/z"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest,
    ::testing::Values(DeleteCase { "A", "是(&Y)", "您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。", true },
        DeleteCase { "A", "否(&N)", "您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。", false },
        DeleteCase { "A/y", "是(&Y)", "您确定删除此笔记吗", true },
        DeleteCase { "A/y", "否(&N)", "您确定删除此笔记吗", false }));

const QString NoteQuestion = QStringLiteral("您确定删除此笔记吗");
const QString CategoryQuestion = QStringLiteral("您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。");

struct TrashCase {
    const char* target;
    QString question;
};

class DeleteToTrashTest : public UiTest, public ::testing::WithParamInterface<TrashCase> {
protected:
    // A note and a category with a folder and a link in it, which the trash takes as they are.
    void makeStore()
    {
        makeNote("A", "x.txt", "x");
        makeNote("A", "指针.txt", "int *p;");
        makeFile(storeRoot() / "A" / "sub" / "deep.txt", "deep");
        fs::create_symlink("x.txt", storeRoot() / "A" / "link.txt");
        makeNote("B", "z.txt", "z");
    }
    // The target itself is gone once it is deleted, so only its folder is resolved with canonical
    // and the name put back, matching the linkless path the trash records.
    fs::path targetPath() const
    {
        fs::path path = pathOf(storeRoot(), GetParam().target);
        return fs::canonical(path.parent_path()) / path.filename();
    }
    void deleteAfterYes()
    {
        openMainWindow();
        tree()->expandAll();
        click(item(QString::fromUtf8(GetParam().target)));
        answers.then(press("是(&Y)"));
        clickToolbarButton("删除选中笔记");
    }
};

TEST_P(DeleteToTrashTest, YesMovesItIntoTheTrashWhenceItComesBackWhole)
{
    makeStore();
    const auto before = snapshot();
    const fs::path original = targetPath();
    deleteAfterYes();

    EXPECT_EQ(answers.shown(), QStringList { "提示|" + GetParam().question });
    EXPECT_EQ(item(QString::fromUtf8(GetParam().target)), nullptr);
    // symlink_status, so that nothing at all may be left at the path, not even a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(original)));
    std::vector<TrashedEntry> trashed = trashedIn(trash());
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0].header, "[Trash Info]");
    // The decoded path in the info is the resolved original path.
    EXPECT_EQ(trashed[0].path, original.string());
    // Escaped as in URLs: no byte of the Chinese name stands as it is.
    EXPECT_TRUE(std::none_of(trashed[0].rawPath.begin(), trashed[0].rawPath.end(),
        [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        << trashed[0].rawPath;
    EXPECT_TRUE(isJustNow(trashed[0].deletionDate)) << trashed[0].deletionDate;

    // Putting the entry back restores every file and the link, as the snapshot taken before shows.
    restoreFromTrash(trash(), trashed[0]);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::is_symlink(storeRoot() / "A" / "link.txt"));
}

INSTANTIATE_TEST_SUITE_P(Items, DeleteToTrashTest,
    ::testing::Values(TrashCase { "A/指针", NoteQuestion }, TrashCase { "A", CategoryQuestion }));

// As where the store's disk has no trash and the home's is on another disk.
platform::FileSystemCalls renamesAcrossDisks()
{
    // Every rename fails with EXDEV, which the store reports as a trash failure.
    platform::FileSystemCalls calls = platform::realFileSystemCalls();
    calls.rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    return calls;
}

struct ForGoodCase {
    const char* target;
    QString question;
    QString forGood;
    const char* answer;
    bool removed;
};

class ForGoodTest : public UiTest, public ::testing::WithParamInterface<ForGoodCase> { };

TEST_P(ForGoodTest, WhereNoTrashTakesItAsksWhetherToDeleteItForGood)
{
    const ForGoodCase& c = GetParam();
    makeNote("A", "x.txt", "x");
    makeNote("A", "y.txt", "y");
    makeNote("B", "z.txt", "z");
    openMainWindow();
    tree()->expandAll();
    click(item(QString::fromUtf8(c.target)));
    const auto before = snapshot();
    // Put in place after the tree is built and the target selected, so only the delete meets the
    // failing rename.
    FailingCalls failing(renamesAcrossDisks());
    // The first Yes confirms the delete; the second answer goes to the question about deleting for
    // good.
    answers.then(press("是(&Y)")).then(press(QString::fromUtf8(c.answer)));
    clickToolbarButton("删除选中笔记");

    EXPECT_EQ(answers.shown(), (QStringList { "提示|" + c.question, "提示|" + c.forGood }));
    EXPECT_EQ(item(QString::fromUtf8(c.target)) == nullptr, c.removed);
    // Yes removes the target for good, while No leaves every file as it was.
    if (c.removed) {
        EXPECT_FALSE(fs::exists(pathOf(storeRoot(), c.target)));
    } else {
        EXPECT_EQ(snapshot(), before);
    }
    // Nothing reaches the trash either way.
    EXPECT_EQ(trashedIn(trash()).size(), 0u);
    EXPECT_NE(item("B/z"), nullptr);
}

const QString NoteForGood
    = QStringLiteral("无法将此笔记移到回收站：不能在不同的磁盘之间移动文件。是否永久删除它？删除后将无法恢复。");
const QString CategoryForGood = QStringLiteral(
    "无法将该分类移到回收站：不能在不同的磁盘之间移动文件。是否永久删除该分类及其中的所有笔记？删除后将无法恢复。");

INSTANTIATE_TEST_SUITE_P(Answers, ForGoodTest,
    ::testing::Values(ForGoodCase { "A/y", NoteQuestion, NoteForGood, "是(&Y)", true },
        ForGoodCase { "A/y", NoteQuestion, NoteForGood, "否(&N)", false },
        ForGoodCase { "A", CategoryQuestion, CategoryForGood, "是(&Y)", true },
        ForGoodCase { "A", CategoryQuestion, CategoryForGood, "否(&N)", false }));

// With nothing selected only an information message appears, and no question is asked.
TEST_F(CommandsTest, DeleteWithNothingSelectedAsksNothingAndDeletesNothing)
{
    makeNote("A", "x.txt", "x");
    openMainWindow();
    auto before = snapshot();
    answers.then(press("确定"));
    clickToolbarButton("删除选中笔记");
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|请先选中要删除的分类或笔记") });
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(treeText(), QStringLiteral("A(x)"));
}

// Rename fails, so the category is deleted for good, but unlinkat refuses keep.txt with EACCES;
// x.txt is removed all the same.
TEST_F(CommandsTest, ACategoryNotRemovedCompletelyIsSaidAndShownAsItIsLeft)
{
    makeNote("A", "x.txt", "x");
    makeNote("A", "keep.txt", "stays");
    openMainWindow();
    click(item("A"));
    platform::FileSystemCalls calls = renamesAcrossDisks();
    // Only keep.txt is refused; any other name is unlinked as usual.
    calls.unlinkat = [](int directory, const char* name, int flags) {
        if (std::strcmp(name, "keep.txt") == 0) {
            errno = EACCES;
            return -1;
        }
        return ::unlinkat(directory, name, flags);
    };
    FailingCalls failing(calls);
    // Yes to delete, Yes to delete for good, then OK for the failure message.
    answers.then(press("是(&Y)")).then(press("是(&Y)")).then(press("确定"));
    clickToolbarButton("删除选中笔记");
    ASSERT_EQ(answers.shown().size(), 3);
    EXPECT_EQ(answers.shown()[1], "提示|" + CategoryForGood);
    EXPECT_TRUE(answers.shown()[2].startsWith(QStringLiteral("信息：|删除失败："))) << answers.shown()[2].toStdString();
    // The tree is rebuilt to show what is left: A with keep alone.
    EXPECT_EQ(treeText(), QStringLiteral("A(keep)"));
}

TEST_F(CommandsTest, DeletingANoteAlreadyGoneRemovesItsItemWithoutAMessage)
{
    makeNote("A", "x.txt", "x");
    makeNote("A", "y.txt", "y");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // The note's file is removed from disk after it was selected in the window.
    fs::remove(storeRoot() / "A" / "x.txt");
    answers.then(press("是(&Y)"));
    clickToolbarButton("删除选中笔记");
    // Only the question appears, and the missing file raises no error message.
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("提示|您确定删除此笔记吗") });
    EXPECT_EQ(item("A/x"), nullptr);
    EXPECT_NE(item("A/y"), nullptr);
}

TEST_F(CommandsTest, SaveWritesExactlyTheGbkOfTheEditorsTextIntoTheSelectedNote)
{
    makeNote("A", "x.txt", "old");
    makeNote("A", "y.txt", "other");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // CRLF line ends in the editor are written as they stand, not converted.
    setEditorText("// 你好\r\nint main() { return 0; }\r\n");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|修改成功") });
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), gbk("// 你好\r\nint main() { return 0; }\r\n"));
    // The other note is not touched.
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "y.txt"), "other");

    // An empty editor empties the note.
    setEditorText("");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown().back(), QStringLiteral("信息：|修改成功"));
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), "");
}

TEST_F(CommandsTest, SaveWritesTheWholeTextAfterTypingInsideIt)
{
    makeNote("A", "x.txt", "int 变量 = 1;\r\nint y;");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    QWidget* editor = editorWidget();
    editor->setFocus();
    // Ctrl+Home and then four Rights put the cursor after "int ", so "new " goes in at offset 4.
    pressKey(editor, Qt::Key_Home, Qt::ControlModifier);
    for (int step = 0; step < 4; ++step)
        pressKey(editor, Qt::Key_Right);
    QTest::keyClicks(editor, "new ");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|修改成功") });
    // The whole text is written, including the line end it was read with, not just the part that
    // was typed.
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), gbk("int new 变量 = 1;\r\nint y;"));
}

TEST_F(CommandsTest, SaveWritesNothingWhereItCannotBeRight)
{
    makeNote("A", "x.txt", "old");
    openMainWindow();
    auto before = snapshot();
    // With no note selected, the first save is refused.
    setEditorText("text");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    // With a category selected, the save is refused the same way.
    click(item("A"));
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    tree()->expandAll();
    click(item("A/x"));
    // With a note selected but a character outside GBK in the text, the save is refused too.
    setEditorText("emoji 한");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(),
        (QStringList { "信息：|请先在左侧选中要保存的笔记", "信息：|请先在左侧选中要保存的笔记",
            "信息：|笔记中含有无法用GBK保存的字符，未保存" }));
    // None of the three saves writes anything.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CommandsTest, AFailedSaveSaysWhyAndKeepsTheNote)
{
    makeNote("A", "x.txt", "old");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    setEditorText("new text");
    platform::FileSystemCalls calls = platform::realFileSystemCalls();
    // Every write fails with ENOSPC.
    calls.write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    FailingCalls failing(calls);
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    ASSERT_EQ(answers.shown().size(), 1);
    EXPECT_TRUE(answers.shown()[0].startsWith(QStringLiteral("信息：|保存失败："))) << answers.shown()[0].toStdString();
    // The message carries a reason after the prefix.
    EXPECT_GT(answers.shown()[0].size(), QStringLiteral("信息：|保存失败：").size());
    // The note keeps its old text after the failed write.
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), "old");
}

// An editor whose window cannot be made, as without the engine module.
class WindowlessEditor : public CodeEditor {
public:
    std::int32_t create(HWND) override { return 0; }
};

TEST_F(CommandsTest, SaveWithoutAnEditorWritesNothing)
{
    makeNote("A", "x.txt", "old");
    // Put in place before the main window opens, so the window is built with this editor.
    TheEditor = std::make_unique<WindowlessEditor>();
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    // The save is refused for want of an editor.
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|编辑器不可用，未保存") });
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), "old");
}

TEST_F(CommandsTest, CopyPutsTheWholeTextOnTheClipboard)
{
    makeNote("A", "x.txt", "// 指针\r\nint* p;\r\n");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // Neither the tree's selection nor the editor's matters.
    click(item("A"));
    answers.then(press("确定"));
    clickToolbarButton("复制笔记");
    EXPECT_EQ(answers.shown(), QStringList { QStringLiteral("信息：|复制成功") });
    // The clipboard gets the editor's text as it stands, CRLF included.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("// 指针\r\nint* p;\r\n"));

    // Text with a character outside GBK is refused, and the clipboard keeps what it already held.
    setEditorText("a 한 b");
    answers.then(press("确定"));
    clickToolbarButton("复制笔记");
    EXPECT_EQ(answers.shown().back(), QStringLiteral("信息：|笔记中含有无法用GBK保存的字符，未复制"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("// 指针\r\nint* p;\r\n"));
}

} // namespace

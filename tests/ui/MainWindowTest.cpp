/*
 * Drives the main window through the UiTest fixture as a user would. Each test builds notes in a
 * fresh temporary store, opens the window, then clicks, presses keys or answers modal boxes, and
 * checks the tree, the editor's text and the files on disk. Queued answers must be set up before
 * the action that raises the box or menu, and TearDown fails the test if any answer is left
 * unused. ModificationsTest adds a process-wide list of heard insertions, cleared in its SetUp,
 * and unhooks the editor's modification handler in its TearDown so no later test reports to it.
 */
#include "UiFixture.h"

#include "app/Globals.h"
#include "editor/CodeEditor.h"
#include "editor/EditorState.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using MainWindowTest = UiTest;

TEST_F(MainWindowTest, OpensWithItsControlsWhereTheyBelong)
{
    openMainWindow();
    QWidget* window = mainWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillery1.0  By Tamberlo"));
    // The client area of an outer size of 1126 x 660 within a fixed single border.
    EXPECT_EQ(window->size(), QSize(1120, 633));
    // A window with no maximize button but with a minimize button, which fits a size that is
    // checked as fixed.
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Expected {
        const char* name;
        QRect place;
    };
    // Rectangles are relative to each widget's parent. The frame starts 30 px down and 30 + 603 =
    // 633 fills the window's height. The tree runs from 3 to 195 and the editor panel from 196 to
    // 1116, both from 8 down to 598 inside the frame's 603.
    for (const Expected& control : { Expected { "ContentFrame", { 0, 30, 1120, 603 } },
             Expected { "CategoryTree", { 3, 8, 192, 590 } }, Expected { "EditorHost", { 196, 8, 920, 590 } } }) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.place) << control.name;
    }
    // The operations menu never shows in a menu bar.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        EXPECT_FALSE(bar->isVisible());

    // Only visible buttons count, and the list is compared in order, so a hidden button is ignored
    // but a visible one moved or added fails the test.
    QStringList hints;
    for (QToolButton* button :
        window->findChild<QWidget*>(QStringLiteral("MainToolbar"))->findChildren<QToolButton*>()) {
        if (button->isVisible())
            hints << button->toolTip();
    }
    EXPECT_EQ(hints, (QStringList { "新建分类", "添加笔记", "删除选中笔记", "保存编辑内容", "复制笔记" }));

    // The editor fills its panel.
    QWidget* host = window->findChild<QWidget*>(QStringLiteral("EditorHost"));
    // The editor must own a native window of its own.
    ASSERT_NE(TheEditor->windowHandle(), nullptr);
    QList<QWidget*> inHost = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Exactly one direct child, the editor's window, so the geometry check below cannot pass on
    // some other widget.
    ASSERT_EQ(inHost.size(), 1);
    EXPECT_EQ(inHost.front()->geometry(), QRect(QPoint(0, 0), host->size()));
}

TEST_F(MainWindowTest, ShowsTheStoreCollapsedWithNothingSelected)
{
    makeNote("A", "x.txt", "int x;");
    makeNote("A", "y.txt", "int y;");
    // B exists but holds only a non-.txt file, so it must show with no notes, and the dot-folder
    // must not show at all.
    fs::create_directory(storeRoot() / "B");
    fs::create_directory(storeRoot() / ".hidden");
    makeNote("B", "readme.md", "not a note");
    openMainWindow();
    // The file system's order, whatever it is: compare as sets of names.
    QStringList shown = treeText().split(' ');
    shown.sort();
    EXPECT_EQ(shown, (QStringList { "A(x,y)", "B" })) << treeText().toStdString();
    EXPECT_EQ(selectedPath(), QString());
    // With two categories listed the test expects 3, and with no store at all the next test
    // expects 1.
    EXPECT_EQ(CategoryIndex, 3);
}

TEST_F(MainWindowTest, StartsWithAnEmptyTreeWithoutAStore)
{
    fs::remove_all(storeRoot());
    openMainWindow();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_EQ(CategoryIndex, 1);
    EXPECT_TRUE(CategoryList.empty());
}

TEST_F(MainWindowTest, LoadsEachNoteTheArrowKeysPass)
{
    makeNote("A", "x.txt", "第一");
    makeNote("A", "y.txt", "");
    makeNote("A", "z.txt", "third");
    // What the category's path names as a note, which it must not read.
    makeFile(storeRoot() / "A.txt", "not a note");
    openMainWindow();
    setEditorText("kept");
    click(item("A"));
    // A category reads nothing and leaves the editor as it is.
    EXPECT_EQ(editorText(), "kept");
    // Right expands A, so each of the three Down presses lands on one of its notes in turn.
    pressKey(tree(), Qt::Key_Right);
    std::vector<std::pair<QString, std::string>> seen;
    for (int step = 0; step < 3; ++step) {
        pressKey(tree(), Qt::Key_Down);
        seen.emplace_back(selectedPath(), editorText());
    }
    // The notes' order is the file system's; each holds its own text.
    std::map<QString, std::string> byNote(seen.begin(), seen.end());
    // A map keyed by path makes the check independent of listing order while still pinning each
    // note's own text, including the empty one.
    EXPECT_EQ(byNote, (std::map<QString, std::string> { { "A/x", "第一" }, { "A/y", "" }, { "A/z", "third" } }));
}

TEST_F(MainWindowTest, AnEmptyNoteAfterAFullOneEmptiesTheEditor)
{
    makeNote("A", "full.txt", "int main() {}\r\n");
    makeNote("A", "empty.txt", "");
    openMainWindow();
    click(item("A"));
    pressKey(tree(), Qt::Key_Right);
    click(item("A/full"));
    // The CRLF must come back byte for byte, unconverted.
    EXPECT_EQ(editorText(), "int main() {}\r\n");
    click(item("A/empty"));
    // The empty note must replace the previous text rather than leave it in place.
    EXPECT_EQ(editorText(), "");
}

TEST_F(MainWindowTest, NamesComeFromFileNamesWithoutTheirTxt)
{
    // Three files in C: one whose name is only the extension, one with a doubled extension, and a
    // plain one.
    makeNote("C", ".txt", "no name");
    makeNote("C", "a.txt.txt", "listed as a");
    makeNote("C", "a.txt", "read as a");
    openMainWindow();
    tree()->expandAll();
    QStringList notes;
    for (int i = 0; i < item("C")->childCount(); ++i)
        notes << item("C")->child(i)->text(0);
    notes.sort();
    // The doubled-extension file is listed as "a" too, so two items share the name.
    EXPECT_EQ(notes, (QStringList { "", "a", "a" }));
    for (int i = 0; i < item("C")->childCount(); ++i) {
        QTreeWidgetItem* note = item("C")->child(i);
        click(note);
        // Both "a" items must show the plain file's text, including the one listed from a.txt.txt.
        EXPECT_EQ(editorText(), note->text(0).isEmpty() ? "no name" : "read as a");
    }
}

TEST_F(MainWindowTest, ANoteThatCannotBeShownLeavesTheEditorEmptyAndSaysWhy)
{
    makeFile(storeRoot() / "A" / "bad.txt", "\x81\x20"); // a lead byte without its trail
    makeNote("A", "gone.txt", "soon a folder");
    openMainWindow();
    tree()->expandAll();
    // The window has already listed gone.txt as a note; it is swapped for a folder of that name
    // only afterwards.
    fs::remove(storeRoot() / "A" / "gone.txt");
    fs::create_directory(storeRoot() / "A" / "gone.txt");
    // One OK answer for each of the two information boxes the two clicks raise.
    answers.then(press("确定")).then(press("确定"));
    setEditorText("before");
    click(item("A/bad"));
    EXPECT_EQ(editorText(), "");
    setEditorText("before");
    click(item("A/gone"));
    EXPECT_EQ(editorText(), "");
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0], QStringLiteral("信息：|该笔记不是有效的GBK文本，无法显示"));
    EXPECT_EQ(answers.shown()[1], QStringLiteral("信息：|无法读取该笔记：这是一个文件夹，不是文件"));
}

TEST_F(MainWindowTest, ARightPressOpensTheMenuThenSelectsTheItemForTheChosenCommand)
{
    makeNote("A", "x.txt", "x");
    makeNote("A", "y.txt", "y text");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    QString selectedWhileOpen;
    // Runs while the context menu is open: records the selection at that moment, then picks the
    // delete entry.
    answers.then(actIn([&](QWidget* menu) {
        selectedWhileOpen = selectedPath();
        choose("删除选中")(menu);
    }));
    answers.then(press("是(&Y)"));
    // The right click is on y while x is selected, and the menu must open before the selection
    // moves.
    click(item("A/y"), Qt::RightButton);
    settle();
    EXPECT_EQ(selectedWhileOpen, QStringLiteral("A/x"));
    ASSERT_EQ(answers.shown().size(), 2);
    EXPECT_EQ(answers.shown()[0], QStringLiteral("menu|新建分类,添加笔记,删除选中"));
    EXPECT_EQ(answers.shown()[1], QStringLiteral("提示|您确定删除此笔记吗"));
    // The delete acted on y, the right-clicked item, not on x, which was selected while the menu
    // was open.
    EXPECT_FALSE(fs::exists(storeRoot() / "A" / "y.txt"));
    EXPECT_TRUE(fs::exists(storeRoot() / "A" / "x.txt"));
    EXPECT_EQ(item("A/y"), nullptr);
}

TEST_F(MainWindowTest, ARightPressBesideTheItemsKeepsTheSelection)
{
    makeNote("A", "x.txt", "x");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // Below the last item, and beside the text of another.
    for (QPoint place : { QPoint(40, tree()->viewport()->height() - 10),
             QPoint(tree()->visualItemRect(item("A")).left() + 120, tree()->visualItemRect(item("A")).center().y()) }) {
        // Escape dismisses each menu without choosing anything.
        answers.then(keyIn(Qt::Key_Escape));
        QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, place);
        settle();
        EXPECT_EQ(answers.shown().back(), QStringLiteral("menu|新建分类,添加笔记,删除选中"));
        EXPECT_EQ(selectedPath(), QStringLiteral("A/x"));
    }
    // One menu per point and no confirmation box, so nothing was deleted.
    EXPECT_EQ(answers.shown().size(), 2);
    EXPECT_TRUE(fs::exists(storeRoot() / "A" / "x.txt"));
}

TEST_F(MainWindowTest, EscInTheEditorClosesTheWindowWithoutSaving)
{
    makeNote("A", "x.txt", "kept");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    QWidget* editor = editorWidget();
    editor->setFocus();
    // Typed at the start of the loaded text, which gives "changed kept".
    QTest::keyClicks(editor, "changed ");
    ASSERT_EQ(editorText(), "changed kept");
    QWidget* window = mainWindow();
    pressKey(editor, Qt::Key_Escape);
    // The window is captured beforehand because mainWindow() only finds a visible window.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), "kept");
}

TEST_F(MainWindowTest, TabMovesTheFocusOutOfTheEditor)
{
    openMainWindow();
    setEditorText("");
    QWidget* editor = editorWidget();
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    pressKey(editor, Qt::Key_Tab);
    EXPECT_FALSE(editor->hasFocus());
    // Focus moved to another widget rather than being dropped.
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    // The keyboard hook gives the editor the Tab all the same.
    EXPECT_EQ(editorText(), "\t");
}

// A note shown starts an undo history of its own: undoing never brings back
// the note shown before, which a save would then write over this one.
TEST_F(MainWindowTest, UndoAfterSelectingANoteNeverBringsBackTheNoteBefore)
{
    makeNote("A", "x.txt", "first");
    makeNote("A", "y.txt", "second");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    QWidget* editor = editorWidget();
    editor->setFocus();
    QTest::keyClicks(editor, "edited ");
    click(item("A/y"));
    ASSERT_EQ(editorText(), "second");
    // Three undos, more than enough to reach back past the load of y if the history had been kept.
    for (int times = 0; times < 3; ++times)
        pressKey(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText(), "second");
    // The save shows a box that needs one OK.
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "y.txt"), "second");
    EXPECT_EQ(fileBytes(storeRoot() / "A" / "x.txt"), "first");
}

// What a handler of modifications heard: the insertions, "position [text]".
std::vector<std::string>& insertionsHeard()
{
    // A function-local static, shared by every test in the process; ModificationsTest clears it in
    // SetUp.
    static std::vector<std::string> heard;
    return heard;
}

// Records only modification types with the low bit set, as "position [text]"; the unnamed
// parameters are ignored.
void onModified(std::int32_t position, std::int32_t modificationType, const std::string& text, std::int32_t,
    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    if ((modificationType & 0x01) != 0)
        insertionsHeard().push_back(std::to_string(position) + " [" + text + "]");
}

class ModificationsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        insertionsHeard().clear();
    }
    void TearDown() override
    {
        // The handler is global to the editor events, so it is unhooked before the next test's
        // fresh editor could call it.
        EditorEventSlots.Modified = nullptr;
        UiTest::TearDown();
    }
};

TEST_F(ModificationsTest, ANoteSelectedReachesAHandlerOfModificationsWhole)
{
    makeNote("A", "x.txt", "// 第一\r\nint x;");
    openMainWindow();
    tree()->expandAll();
    // Hooked before the click, so the load itself is heard: one insertion at 0 carrying the whole
    // text.
    TheEditor->setModifiedHandler(onModified);
    click(item("A/x"));
    EXPECT_EQ(insertionsHeard(), std::vector<std::string> { "0 [// 第一\r\nint x;]" });
}

TEST_F(ModificationsTest, EditsAfterASelectionAreReportedAgain)
{
    makeNote("A", "x.txt", "ab");
    openMainWindow();
    tree()->expandAll();
    click(item("A/x"));
    // Hooked after the click, so the load is not heard and only the typed text is reported.
    TheEditor->setModifiedHandler(onModified);
    QWidget* editor = editorWidget();
    editor->setFocus();
    // Ctrl+End puts the caret after "ab", so the insertion is reported at position 2.
    pressKey(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, "c");
    EXPECT_EQ(insertionsHeard(), std::vector<std::string> { "2 [c]" });
    EXPECT_EQ(editorText(), "abc");
}

} // namespace

#include "FaultFixture.h"
#include "TrashContents.h"

#include <QTreeWidgetItem>

#include <vector>

namespace {

// On this disk a.txt and A.txt are two notes, and each item of the tree acts
// only on its own file, whatever another program does to the other.
using CaseTwinTest = FaultTest;

fs::path inC(const std::string& name)
{
    return FaultTest::storeRoot() / "C" / name;
}

TEST_F(CaseTwinTest, ANoteWhoseFileAnotherProgramRemovedNeverReachesItsCaseTwin)
{
    makeNote("C", "a.txt", "little a");
    makeNote("C", "A.txt", "BIG A");
    openMainWindow();
    selectNote("C/a");
    EXPECT_EQ(editorText(), "little a");

    fs::remove(inC("a.txt"));
    setEditorText("edited a");
    answers.then(press("确定"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(), QStringList { "信息：|修改成功" });
    EXPECT_EQ(fileBytes(inC("A.txt")), "BIG A");
    EXPECT_EQ(fileBytes(inC("a.txt")), "edited a");

    fs::remove(inC("a.txt"));
    selectNote("C/A");
    selectNote("C/a");
    EXPECT_EQ(editorText(), "");
    answers.then(press("是(&Y)"));
    clickToolbarButton("删除选中笔记");
    EXPECT_EQ(answers.shown(), (QStringList { "信息：|修改成功", "提示|您确定删除此笔记吗" }));
    EXPECT_EQ(item("C/a"), nullptr);
    EXPECT_EQ(storeNow(), (std::map<std::string, std::string> { { "C", "<folder>" }, { "C/A.txt", "BIG A" } }));
    EXPECT_EQ(trashedIn(trash()).size(), 0u);
}

TEST_F(CaseTwinTest, ACategoryWhoseFolderAnotherProgramRemovedNeverReachesItsCaseTwin)
{
    makeNote("c", "x.txt", "little c");
    makeNote("C", "y.txt", "BIG C");
    openMainWindow();
    click(item("c"));
    fs::remove_all(storeRoot() / "c");
    answers.then(press("是(&Y)"));
    clickToolbarButton("删除选中笔记");
    EXPECT_EQ(item("c"), nullptr);
    EXPECT_NE(item("C"), nullptr);
    EXPECT_EQ(storeNow(), (std::map<std::string, std::string> { { "C", "<folder>" }, { "C/y.txt", "BIG C" } }));
    EXPECT_EQ(trashedIn(trash()).size(), 0u);
}

// The files of one category in the order the tree lists them.
std::vector<std::string> filesInListingOrder()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(FaultTest::storeRoot() / "C"))
        names.push_back(entry.path().filename().string());
    return names;
}

// dup.txt, dup.TXT and dup.Txt are three items named dup.
TEST_F(CaseTwinTest, EachOfNotesWhoseFileNamesDifferOnlyInCaseReadsSavesAndDeletesItsOwnFile)
{
    makeNote("C", "dup.txt", "dup.txt");
    makeNote("C", "dup.TXT", "dup.TXT");
    makeNote("C", "dup.Txt", "dup.Txt");
    openMainWindow();
    tree()->expandAll();
    const std::vector<std::string> files = filesInListingOrder();
    QTreeWidgetItem* category = item("C");
    ASSERT_EQ(category->childCount(), 3);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i]);
        EXPECT_EQ(category->child(i)->text(0), QStringLiteral("dup"));
        click(category->child(i));
        EXPECT_EQ(editorText(), files[i]);
        setEditorText("saved into " + files[i]);
        answers.then(press("确定"));
        clickToolbarButton("保存编辑内容");
    }
    for (const std::string& file : files)
        EXPECT_EQ(fileBytes(inC(file)), "saved into " + file);

    click(category->child(1));
    answers.then(press("是(&Y)"));
    clickToolbarButton("删除选中笔记");
    EXPECT_EQ(filesInListingOrder(), (std::vector<std::string> { files[0], files[2] }));
    std::vector<TrashedEntry> trashed = trashedIn(trash());
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0].path, (fs::canonical(storeRoot() / "C") / files[1]).string());

    // The two left still read their own files.
    ASSERT_EQ(category->childCount(), 2);
    click(category->child(1));
    EXPECT_EQ(editorText(), "saved into " + files[2]);
    click(category->child(0));
    EXPECT_EQ(editorText(), "saved into " + files[0]);
}

// The tree shows two notes dup, but another program removed one of their
// files: neither can any more be told from the other, and nothing is written.
TEST_F(CaseTwinTest, TwinsAnotherProgramChangedAreNeitherShownNorSaved)
{
    makeNote("C", "dup.txt", "lower");
    makeNote("C", "dup.TXT", "upper");
    openMainWindow();
    tree()->expandAll();
    fs::remove(inC("dup.TXT"));
    const auto before = storeNow();
    answers.then(press("确定")).then(press("确定"));
    click(item("C")->child(0));
    EXPECT_EQ(editorText(), "");
    setEditorText("typed");
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(answers.shown(),
        (QStringList { "信息：|无法读取该笔记：文件已被其他程序改动或已失效，请重新打开程序后再试",
            "信息：|该笔记未能完整显示，保存会丢掉它原有的内容，未保存" }));
    EXPECT_EQ(storeNow(), before);
}

// Where no twin of another case is there, the note is its file in whatever
// case its ".txt" has.
TEST_F(CaseTwinTest, ANoteWhoseTxtIsInCapitalsReadsSavesAndDeletesThatFile)
{
    makeNote("C", "B.TXT", "upper");
    openMainWindow();
    selectNote("C/B");
    EXPECT_EQ(editorText(), "upper");
    setEditorText("saved");
    answers.then(press("确定")).then(press("是(&Y)"));
    clickToolbarButton("保存编辑内容");
    EXPECT_EQ(storeNow(), (std::map<std::string, std::string> { { "C", "<folder>" }, { "C/B.TXT", "saved" } }));
    clickToolbarButton("删除选中笔记");
    EXPECT_EQ(storeNow(), (std::map<std::string, std::string> { { "C", "<folder>" } }));
    ASSERT_EQ(trashedIn(trash()).size(), 1u);
    EXPECT_EQ(trashedIn(trash())[0].path, (fs::canonical(storeRoot() / "C") / "B.TXT").string());
}

} // namespace

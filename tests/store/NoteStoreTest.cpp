/*
 * Pins down how NoteStore maps names onto the folders and .txt files under its root: which entries
 * are listed, how a name that differs only in case or is shared by several files is resolved, and
 * which errno each call returns for a name that is bad, missing, stale or no regular file. Each
 * test builds files through the fixture, calls the store, then compares results through drain,
 * entryNames, fileBytes or a snapshot of the whole program directory, which must stay as it was
 * whenever a call fails.
 */
#include "StoreFixture.h"

#include "store/NoteName.h"
#include "store/TextEncoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using Names = std::vector<std::string>;

// Only folders become categories, and only those whose names have a GBK form and do not start with
// a dot; names come back in GBK.
TEST_F(StoreTest, ListsTheFoldersOfTheRootAsCategories)
{
    fs::create_directory(root() / "Misc");
    fs::create_directory(root() / ".git");
    fs::create_directory(root() / "Tools");
    fs::create_directory(root() / "C语言");
    fs::create_directory(root() / "表情😀");        // GBK has no emoji: not listed
    fs::create_directory(root() / "latin1-\xe9");  // not UTF-8: not listed
    makeFile(root() / "readme.txt", "not a category");

    EXPECT_EQ(sorted(drain(store().listCategories())), sorted({"Misc", "Tools", gbk("C语言")}));
}

TEST_F(StoreTest, ListsTheTxtFilesOfACategoryAsNotes)
{
    for (const char* name : {"a.txt", "B.TXT", "c.log", ".txt", "a.txt.txt", "readme"})
        makeFile(root() / "Cat" / name, "x");
    fs::create_directory(root() / "Cat" / "d.txt");
    makeFile(root() / "Cat" / "你好.txt", "x");

    Names files = drain(store().listNotes("Cat"));
    EXPECT_EQ(sorted(files), sorted({"a.txt", "B.TXT", ".txt", "a.txt.txt", gbk("你好.txt")}));
    Names notes;
    for (const std::string& file : files)
        notes.push_back(noteNameOf(file));
    EXPECT_EQ(sorted(notes), sorted({"a", "B", "", "a", gbk("你好")}));
}

// Without a root, listings are empty and each change fails with ENOENT instead of creating folders
// on the way.
TEST_F(StoreTest, AMissingRootListsNothingAndIsNeverCreated)
{
    fs::remove(root());
    NoteStore notes = store();
    EXPECT_EQ(drain(notes.listCategories()), Names());
    EXPECT_EQ(drain(notes.listNotes("Cat")), Names());
    EXPECT_EQ(notes.createCategory("Cat").error(), ENOENT);
    EXPECT_EQ(notes.writeNote("Cat", "n", "text").error(), ENOENT);
    NoteContent content = notes.readNote("Cat", "n");
    EXPECT_EQ(content.status.error(), ENOENT);
    EXPECT_EQ(content.bytes, "");
    EXPECT_FALSE(fs::exists(root()));
}

// readNote returns every byte, zeros included; textOfBlock stops at the first zero.
TEST_F(StoreTest, ReadsAWholeNoteWithZeroBytesInIt)
{
    makeFile(root() / "Cat" / "zero.txt", std::string("ab\0cd", 5));
    NoteContent content = store().readNote("Cat", "zero");
    ASSERT_TRUE(content.status.ok());
    EXPECT_EQ(content.bytes, std::string("ab\0cd", 5));
    EXPECT_EQ(textOfBlock(content.bytes), "ab");
}

// An empty file reads as success with no bytes, which keeps it apart from a missing note (ENOENT)
// and a folder named like a note (EISDIR).
TEST_F(StoreTest, TellsAnEmptyNoteFromOneThatCannotBeRead)
{
    makeFile(root() / "Cat" / "empty.txt", "");
    fs::create_directory(root() / "Cat" / "folder.txt");
    NoteStore notes = store();

    NoteContent empty = notes.readNote("Cat", "empty");
    EXPECT_TRUE(empty.status.ok());
    EXPECT_EQ(empty.bytes, "");
    EXPECT_EQ(notes.readNote("Cat", "missing").status.error(), ENOENT);
    EXPECT_EQ(notes.readNote("Cat", "folder").status.error(), EISDIR);
}

// A FIFO named like a note is refused with ENODEV for reading and writing, and stays a FIFO; a
// plain blocking open of it would wait for a writer.
TEST_F(StoreTest, ANoteThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    fs::create_directory(root() / "Cat");
    ASSERT_EQ(::mkfifo((root() / "Cat" / "pipe.txt").c_str(), 0666), 0);
    NoteStore notes = store();
    EXPECT_EQ(notes.readNote("Cat", "pipe").status.error(), ENODEV);
    EXPECT_EQ(notes.writeNote("Cat", "pipe", "text").error(), ENODEV);
    EXPECT_TRUE(fs::is_fifo(root() / "Cat" / "pipe.txt"));
}

// B reaches B.TXT for read, write and delete, and the write replaces its bytes without adding a
// b.txt beside it.
TEST_F(StoreTest, FindsANoteWhoseNameDiffersOnlyInCase)
{
    makeFile(root() / "Cat" / "B.TXT", "old");
    NoteStore notes = store();

    EXPECT_EQ(notes.readNote("Cat", "B").bytes, "old");
    ASSERT_TRUE(notes.writeNote("Cat", "B", "new").ok());
    EXPECT_EQ(entryNames(root() / "Cat"), Names{"B.TXT"});
    EXPECT_EQ(fileBytes(root() / "Cat" / "B.TXT"), "new");
    ASSERT_TRUE(notes.deleteNote("Cat", "B").status.ok());
    EXPECT_EQ(entryNames(root() / "Cat"), Names());
}

// A name that is not there exactly never reaches a file or folder that the
// listing gives as another note or category: on this disk a.txt and A.txt,
// c and C are two each.
TEST_F(StoreTest, NeverTakesAnotherListedNoteOrCategoryForOneThatIsGone)
{
    makeFile(root() / "Cat" / "A.txt", "BIG A");
    makeFile(root() / "Cat" / "B.TXT", "BIG B");
    makeFile(root() / "C" / "y.txt", "BIG C");
    const std::map<std::string, std::string> before = snapshot();
    NoteStore notes = store();

    // Each pair differs from a listed entry only in case, so each read and delete must give
    // ENOENT.
    for (auto [category, note] : {std::pair{"Cat", "a"}, {"Cat", "b"}, {"cat", "A"}, {"c", "y"}}) {
        SCOPED_TRACE(std::string(category) + "/" + note);
        EXPECT_EQ(notes.readNote(category, note).status.error(), ENOENT);
        EXPECT_EQ(notes.deleteNote(category, note).status.error(), ENOENT);
    }
    EXPECT_EQ(notes.deleteCategory("c").status.error(), ENOENT);
    EXPECT_EQ(drain(notes.listNotes("c")), Names());
    // Writing into a missing category fails rather than creating it, so the snapshot stays the
    // same.
    EXPECT_EQ(notes.writeNote("c", "y", "little c").error(), ENOENT);
    EXPECT_EQ(snapshot(), before);

    // A note that is not there exactly is created as a new file; A.txt keeps its bytes.
    ASSERT_TRUE(notes.writeNote("Cat", "a", "little a").ok());
    EXPECT_EQ(fileBytes(root() / "Cat" / "A.txt"), "BIG A");
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "little a");
}

// The part before the extension must match exactly and the extension may be in any case: c finds
// c.Txt, but C finds nothing.
TEST_F(StoreTest, OfTwoNotesThatDifferOnlyInCaseEachFindsItsOwnFile)
{
    makeFile(root() / "Cat" / "B.TXT", "upper");
    makeFile(root() / "Cat" / "b.txt", "lower");
    makeFile(root() / "Cat" / "c.Txt", "mixed");
    NoteStore notes = store();
    EXPECT_EQ(notes.readNote("Cat", "B").bytes, "upper");
    EXPECT_EQ(notes.readNote("Cat", "b").bytes, "lower");
    EXPECT_EQ(notes.readNote("Cat", "c").bytes, "mixed");
    EXPECT_EQ(notes.readNote("Cat", "C").status.error(), ENOENT);
}

// dup.txt, dup.TXT and dup.txt.txt are three notes dup: each is the file at
// its place in the listing, but the one listed from dup.txt.txt is dup.txt.
TEST_F(StoreTest, OfNotesOfOneNameEachIsTheFileAtItsPlaceInTheListing)
{
    for (const char* name : {"dup.txt", "dup.TXT", "dup.txt.txt"})
        makeFile(root() / "Cat" / name, name);
    NoteStore notes = store();
    const Names files = drain(notes.listNotes("Cat"));
    ASSERT_EQ(files.size(), 3u);
    // The note listed from dup.txt.txt is the file dup.txt, so two indexes reach the same file.
    auto fileOf = [&files](int index) { return files[index] == "dup.txt.txt" ? std::string("dup.txt") : files[index]; };

    // NameTwins{index, 3} picks the index-th of the three notes named dup, in the listing's order.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(notes.readNote("Cat", "dup", NameTwins{index, 3}).bytes, fileOf(index)) << files[index];
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(notes.writeNote("Cat", "dup", "saved " + files[index], NameTwins{index, 3}).ok());
        EXPECT_EQ(fileBytes(root() / "Cat" / fileOf(index)), "saved " + files[index]) << files[index];
    }
    const int upper = static_cast<int>(std::find(files.begin(), files.end(), "dup.TXT") - files.begin());
    // Removing dup.TXT leaves two files, so a NameTwins that still counts three no longer fits the
    // folder.
    ASSERT_TRUE(notes.deleteNote("Cat", "dup", NameTwins{upper, 3}, Deletion::ForGood).status.ok());
    EXPECT_EQ(entryNames(root() / "Cat"), (Names{"dup.txt", "dup.txt.txt"}));

    // Two notes dup are left, not three: none of them can be told any more.
    const std::map<std::string, std::string> before = snapshot();
    // Each call with a count of 3 now fails with ESTALE and changes no file.
    EXPECT_EQ(notes.readNote("Cat", "dup", NameTwins{0, 3}).status.error(), ESTALE);
    EXPECT_EQ(notes.writeNote("Cat", "dup", "lost", NameTwins{2, 3}).error(), ESTALE);
    EXPECT_EQ(notes.deleteNote("Cat", "dup", NameTwins{1, 3}).status.error(), ESTALE);
    EXPECT_EQ(snapshot(), before);
}

// Note a resolves to a.txt even though only a.txt.txt lists it: reading fails until a.txt exists,
// writing creates it, deleting removes it, and a.txt.txt is never touched.
TEST_F(StoreTest, TheNoteListedFromATxtTxtFileIsItsTxtFile)
{
    makeFile(root() / "Cat" / "a.txt.txt", "listed");
    NoteStore notes = store();

    EXPECT_EQ(notes.readNote("Cat", "a").status.error(), ENOENT);
    ASSERT_TRUE(notes.writeNote("Cat", "a", "saved").ok());
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "saved");
    ASSERT_TRUE(notes.deleteNote("Cat", "a").status.ok());
    EXPECT_EQ(entryNames(root() / "Cat"), Names{"a.txt.txt"});
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt.txt"), "listed");
}

TEST_F(StoreTest, TheNoteWithAnEmptyNameIsTheFileDotTxt)
{
    makeFile(root() / "Cat" / ".txt", "dot");
    NoteStore notes = store();
    EXPECT_EQ(notes.readNote("Cat", "").bytes, "dot");
    ASSERT_TRUE(notes.writeNote("Cat", "", "saved").ok());
    EXPECT_EQ(fileBytes(root() / "Cat" / ".txt"), "saved");
}

// A second create of Misc gives EEXIST and keeps its contents; misc is a separate, new, empty
// category, and .hidden can be created though the listing leaves it out.
TEST_F(StoreTest, CreatesACategoryOnce)
{
    NoteStore notes = store();
    ASSERT_TRUE(notes.createCategory(gbk("数据结构")).ok());
    EXPECT_TRUE(fs::is_directory(root() / "数据结构"));

    makeFile(root() / "Misc" / "keep.txt", "kept");
    EXPECT_EQ(notes.createCategory("Misc").error(), EEXIST);
    EXPECT_EQ(fileBytes(root() / "Misc" / "keep.txt"), "kept");
    // On this disk misc is another category than Misc.
    ASSERT_TRUE(notes.createCategory("misc").ok());
    EXPECT_EQ(entryNames(root() / "misc"), Names());

    ASSERT_TRUE(notes.createCategory(".hidden").ok());
    EXPECT_TRUE(fs::is_directory(root() / ".hidden"));
    EXPECT_EQ(sorted(drain(notes.listCategories())), sorted({"Misc", "misc", gbk("数据结构")}));
}

// Names are passed in GBK but stored on disk in UTF-8, so the folder is root()/乗; the backslash
// byte inside the character must not split the name as a separator would.
TEST_F(StoreTest, AGbkCharacterWhoseSecondByteIsABackslashIsNoSeparator)
{
    const std::string name = "\x81\x5c";  // 乗
    ASSERT_EQ(name, gbk("乗"));
    NoteStore notes = store();
    ASSERT_TRUE(notes.createCategory(name).ok());
    ASSERT_TRUE(notes.writeNote(name, name, "x").ok());
    EXPECT_EQ(fileBytes(root() / "乗" / "乗.txt"), "x");
    EXPECT_EQ(drain(notes.listCategories()), Names{name});
    EXPECT_EQ(drain(notes.listNotes(name)), Names{name + ".txt"});
}

// ForGood removes the whole tree, including files that are not notes and nested or empty folders,
// and nothing else in the root.
TEST_F(StoreTest, DeletesACategoryForGoodWithEverythingInIt)
{
    makeFile(root() / "Deep" / "a.txt", "a");
    makeFile(root() / "Deep" / "sub" / "c.log", "c");
    makeFile(root() / "Deep" / "sub" / "sub2" / "b.txt", "b");
    fs::create_directory(root() / "Deep" / "empty");
    fs::create_directory(root() / "Other");

    ASSERT_TRUE(store().deleteCategory("Deep", Deletion::ForGood).status.ok());
    EXPECT_EQ(entryNames(root()), Names{"Other"});
}

// Fails with EACCES for any entry named locked.txt at any depth and passes every other name to the
// real unlinkat.
int unlinkRefusesLocked(int directoryFd, const char* name, int flags)
{
    if (std::string_view(name) == "locked.txt") {
        errno = EACCES;
        return -1;
    }
    return ::unlinkat(directoryFd, name, flags);
}

// One entry that cannot be removed does not stop the rest: every other file goes, only the folders
// on the way to locked.txt stay, and the error is EACCES.
TEST_F(StoreTest, ACategoryThatCannotBeRemovedWhollyKeepsOnlyWhatIsLeft)
{
    makeFile(root() / "Cat" / "a.txt", "a");
    makeFile(root() / "Cat" / "sub" / "locked.txt", "locked");
    makeFile(root() / "Cat" / "sub" / "b.txt", "b");
    makeFile(root() / "Cat" / "z.txt", "z");
    platform::FileSystemCalls calls = platform::realFileSystemCalls();
    calls.unlinkat = unlinkRefusesLocked;
    FailingCalls failing(calls);

    EXPECT_EQ(store().deleteCategory("Cat", Deletion::ForGood).status.error(), EACCES);
    std::map<std::string, std::string> expected = {
        {"CodeData", "<folder>"},
        {"CodeData/Cat", "<folder>"},
        {"CodeData/Cat/sub", "<folder>"},
        {"CodeData/Cat/sub/locked.txt", "locked"},
    };
    EXPECT_EQ(snapshot(), expected);
}

// Links inside a category and a category that is itself a link are removed as links; the folder
// and file they name outside keep their contents.
TEST_F(StoreTest, DeletingACategoryRemovesLinksButNotWhatTheyNameOutside)
{
    makeFile(m_programDir / "Outside" / "keep.txt", "kept");
    fs::create_directory(root() / "Linked");
    fs::create_directory_symlink(m_programDir / "Outside", root() / "Linked" / "folder-link");
    fs::create_symlink(m_programDir / "Outside" / "keep.txt", root() / "Linked" / "file-link.txt");
    fs::create_directory_symlink(m_programDir / "Outside", root() / "LinkedCategory");

    NoteStore notes = store();
    ASSERT_TRUE(notes.deleteCategory("Linked", Deletion::ForGood).status.ok());
    ASSERT_TRUE(notes.deleteCategory("LinkedCategory", Deletion::ForGood).status.ok());
    EXPECT_EQ(entryNames(root()), Names());
    EXPECT_EQ(entryNames(m_programDir / "Outside"), Names{"keep.txt"});
    EXPECT_EQ(fileBytes(m_programDir / "Outside" / "keep.txt"), "kept");
}

// A plain file in the root is never removed as a category, to the trash or for good; both give
// ENOTDIR.
TEST_F(StoreTest, DeleteCategoryRemovesOnlyFolders)
{
    makeFile(root() / "readme.txt", "root file");
    for (Deletion how : {Deletion::ToTrash, Deletion::ForGood})
        EXPECT_EQ(store().deleteCategory("readme.txt", how).status.error(), ENOTDIR);
    EXPECT_EQ(fileBytes(root() / "readme.txt"), "root file");
}

// Every operation refuses a name that could reach outside its own folder, or
// the store root itself, and touches nothing.
TEST_F(StoreTest, RefusesNamesThatReachOtherFolders)
{
    makeFile(root() / "Cat" / "n.txt", "note");
    makeFile(root() / "Cat" / "x" / "y.txt", "deeper");
    makeFile(m_programDir / "escape.txt", "outside");
    const std::map<std::string, std::string> before = snapshot();
    NoteStore notes = store();

    // Empty and dot names, both kinds of slash, a parent step, an embedded zero, and a slash after
    // the byte 0x81 are all refused.
    const std::string badCategories[] = {"", ".", "..", "Cat/x", "Cat\\x", "../CodeData", std::string("Cat\0x", 5),
                                         "\x81/"};
    for (const std::string& category : badCategories) {
        SCOPED_TRACE("category \"" + category + "\"");
        EXPECT_EQ(notes.createCategory(category).error(), EINVAL);
        EXPECT_EQ(notes.deleteCategory(category).status.error(), EINVAL);
        // listNotes returns no status, so a refused category shows only as an empty listing.
        EXPECT_EQ(drain(notes.listNotes(category)), Names());
        EXPECT_EQ(notes.readNote(category, "n").status.error(), EINVAL);
        EXPECT_EQ(notes.writeNote(category, "n", "overwritten").error(), EINVAL);
        EXPECT_EQ(notes.deleteNote(category, "n").status.error(), EINVAL);
    }
    // Note names are refused for slashes, parent steps or an embedded zero, while the category
    // stays valid.
    const std::string badNotes[] = {"x/y", "x\\y", "../../escape", "../n", std::string("n\0x", 3)};
    for (const std::string& note : badNotes) {
        SCOPED_TRACE("note \"" + note + "\"");
        EXPECT_EQ(notes.readNote("Cat", note).status.error(), EINVAL);
        EXPECT_EQ(notes.writeNote("Cat", note, "overwritten").error(), EINVAL);
        EXPECT_EQ(notes.deleteNote("Cat", note).status.error(), EINVAL);
    }
    EXPECT_EQ(snapshot(), before);
}

}  // namespace

/*
 * Checks that NoteStore's deleteNote and deleteCategory move items into a trash, reading each
 * trash's info and files back with trashedIn and putting entries back with restoreFromTrash so
 * that snapshot() can be compared with the state before. The home's trash is used unless lstat,
 * replaced through FailingCalls, reports another device for every path outside DiskTop; that makes
 * the program directory the top of its own disk, with its own trash. Other replaced calls make the
 * move fail. One test forks a child that runs as another user, to show that a permission refusal
 * is not reported as a trash failure.
 */
#include "InjectedFaults.h"
#include "StoreFixture.h"
#include "TrashContents.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <string_view>

namespace {

using Names = std::vector<std::string>;

class TrashTest : public StoreTest {
protected:
    // The program directory as the trash names it, without links.
    fs::path program() const { return fs::canonical(m_programDir); }
};

TEST_F(TrashTest, ANoteAndACategoryGoToTheHomeTrashWhenceTheyComeBackWhole)
{
    // The file is named by the UTF-8 bytes of the source text, while deleteNote is given the GBK
    // name, so the store has to convert the name to find the file.
    makeFile(root() / "Cat" / "指针.txt", gbk("int *p;"));
    makeFile(root() / "Cat" / "sub" / "deep.log", "deep");
    makeFile(root() / "Other" / "x.txt", "x");
    // A relative link, which must travel with its category and still be a link once restored.
    fs::create_symlink("x.txt", root() / "Other" / "link.txt");
    const std::map<std::string, std::string> before = snapshot();
    NoteStore notes = store();

    // Only the note's file goes; its folder Cat and the subfolder beside it must stay.
    ASSERT_TRUE(notes.deleteNote("Cat", gbk("指针")).status.ok());
    ASSERT_TRUE(notes.deleteCategory("Other").status.ok());
    EXPECT_EQ(entryNames(root()), Names{"Cat"});
    EXPECT_EQ(entryNames(root() / "Cat"), Names{"sub"});

    // One entry for the note and one for the whole category folder.
    std::vector<TrashedEntry> trashed = trashedIn(trash());
    ASSERT_EQ(trashed.size(), 2u);
    for (const TrashedEntry& entry : trashed) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.header, "[Trash Info]");
        EXPECT_TRUE(isJustNow(entry.deletionDate)) << entry.deletionDate;
        // Each info file may be read and written by its owner only, mode 0600.
        EXPECT_EQ(fs::status(trash() / "info" / (entry.name + ".trashinfo")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
        restoreFromTrash(trash(), entry);
    }
    // path is the decoded original location, rawPath the one written in the info file, where the
    // non-ASCII name is percent-escaped while ASCII stays as it is.
    EXPECT_EQ(sorted({trashed[0].path, trashed[1].path}),
        sorted({(program() / "CodeData" / "Cat" / "指针.txt").string(), (program() / "CodeData" / "Other").string()}));
    EXPECT_EQ(sorted({trashed[0].rawPath, trashed[1].rawPath}),
        sorted({(program() / "CodeData" / "Cat" / "%E6%8C%87%E9%92%88.txt").string(),
            (program() / "CodeData" / "Other").string()}));
    // Restoring both must give back every byte and every entry, the link included.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::is_symlink(root() / "Other" / "link.txt"));
}

TEST_F(TrashTest, NamesTheTrashAlreadyHoldsAndNamesTooLongForItsInfoAreMadeUnique)
{
    const std::string longest(251, 'n');  // 255 bytes with ".txt", which ".trashinfo" would pass
    NoteStore notes = store();
    // Three rounds with the same two names: the first round keeps each name as it is, and later
    // rounds must not overwrite it.
    for (int round = 0; round < 3; ++round) {
        makeFile(root() / "Cat" / "a.txt", "a " + std::to_string(round));
        makeFile(root() / "Cat" / (longest + ".txt"), "long " + std::to_string(round));
        ASSERT_TRUE(notes.deleteNote("Cat", "a").status.ok());
        ASSERT_TRUE(notes.deleteNote("Cat", longest).status.ok());
    }
    std::vector<TrashedEntry> trashed = trashedIn(trash());
    ASSERT_EQ(trashed.size(), 6u);
    std::map<std::string, std::string> byName;
    for (const TrashedEntry& entry : trashed) {
        // 10 is the length of ".trashinfo": the long name of 255 bytes would give 265, so the
        // store has to shorten it to 245 bytes or fewer.
        EXPECT_LE(entry.name.size() + 10, 255u) << entry.name;
        byName[entry.name] = fileBytes(trash() / "files" / entry.name);
    }
    EXPECT_EQ(byName["a.txt"], "a 0");
    // The second and third a.txt get a number before the extension.
    EXPECT_EQ(byName["a.2.txt"], "a 1");
    EXPECT_EQ(byName["a.3.txt"], "a 2");
    // Whatever shortened name the long note got, its info still records the full original path.
    for (const TrashedEntry& entry : trashed) {
        if (entry.name.starts_with("nnn")) {
            EXPECT_EQ(entry.path, (program() / "CodeData" / "Cat" / (longest + ".txt")).string());
        }
    }
}

TEST_F(TrashTest, WhatIsMissingOrNoFolderOfItsKindIsNotTrashed)
{
    makeFile(root() / "readme.txt", "a file");
    fs::create_directories(root() / "Cat" / "folder.txt");
    const std::map<std::string, std::string> before = snapshot();
    NoteStore notes = store();
    // A note that is not there fails with ENOENT, but that is not a trash failure, so noTrash
    // stays false.
    DeleteStatus missing = notes.deleteNote("Cat", "gone");
    EXPECT_EQ(missing.status.error(), ENOENT);
    EXPECT_FALSE(missing.noTrash);
    EXPECT_EQ(notes.deleteCategory("Gone").status.error(), ENOENT);
    // A category that is a file and a note that is a folder are refused by their kind, and nothing
    // is moved.
    EXPECT_EQ(notes.deleteCategory("readme.txt").status.error(), ENOTDIR);
    EXPECT_EQ(notes.deleteNote("Cat", "folder").status.error(), EISDIR);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(trashedIn(trash()).size(), 0u);
}

// The disk ends at the program directory, as far as the trash can tell: the
// home and everything above lie on another.
std::string DiskTop;

// Runs the real lstat, then raises st_dev by one for any path that is neither DiskTop nor under
// it. With DiskTop /t/prog, /t/prog/CodeData keeps its device while /t and the home get another;
// testing for DiskTop plus a slash keeps /t/prog2 off the disk.
int lstatOnADiskOfItsOwn(const char* path, struct stat* status)
{
    int result = ::lstat(path, status);
    std::string_view name = path;
    bool onDisk = name == DiskTop || name.starts_with(DiskTop + "/");
    if (result == 0 && !onDisk)
        status->st_dev += 1;
    return result;
}

// One way the top of the note's disk can look: arrange prepares it, and the user id is appended to
// trash.
struct TopTrashCase {
    const char* what;
    void (*arrange)(const fs::path& top);
    const char* trash;  // under the top; nullptr: none takes the note
};

// Lets gtest print a case by its description.
void PrintTo(const TopTrashCase& c, std::ostream* out)
{
    *out << c.what;
}

class TopTrashTest : public TrashTest, public ::testing::WithParamInterface<TopTrashCase> { };

TEST_P(TopTrashTest, ANoteOffTheHomesDiskGoesToTheTrashAtTheTopOfItsOwn)
{
    const TopTrashCase& c = GetParam();
    const fs::path top = program();
    const std::string user = std::to_string(::getuid());
    // Set before the delete, since the replaced lstat reads it on every call.
    DiskTop = top.string();
    c.arrange(top);
    makeFile(root() / "Cat" / "a.txt", "a");
    FailingCalls failing(
        faults::realCallsBut([](platform::FileSystemCalls& calls) { calls.lstat = lstatOnADiskOfItsOwn; }));

    DeleteStatus deleted = store().deleteNote("Cat", "a");
    // The home's trash is never used for a note off the home's disk.
    EXPECT_EQ(trashedIn(trash()).size(), 0u);
    // Where no top trash can be used the store refuses instead of falling back, and the note stays
    // where it was.
    if (c.trash == nullptr) {
        EXPECT_TRUE(deleted.noTrash);
        EXPECT_FALSE(deleted.status.ok());
        EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "a");
        return;
    }
    ASSERT_TRUE(deleted.status.ok()) << deleted.status.error();
    // The user id is appended to the prefix: with uid 1000, ".Trash-" gives top/.Trash-1000 and
    // ".Trash/" gives top/.Trash/1000.
    const fs::path trash = top / (std::string(c.trash) + user);
    // symlink_status, so that a link is not followed; the trash must belong to its owner alone,
    // mode 0700.
    EXPECT_EQ(fs::symlink_status(trash).permissions() & fs::perms::all, fs::perms::owner_all);
    std::vector<TrashedEntry> trashed = trashedIn(trash);
    ASSERT_EQ(trashed.size(), 1u);
    // In a top trash the recorded path is relative to the top.
    EXPECT_EQ(trashed[0].path, "CodeData/Cat/a.txt");
    restoreFromTrash(trash, trashed[0], top);
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "a");
}

INSTANTIATE_TEST_SUITE_P(Tops, TopTrashTest,
    ::testing::Values(TopTrashCase { "no trash yet", [](const fs::path&) {}, ".Trash-" },
        TopTrashCase { "an administrator's trash",
            [](const fs::path& top) {
                // Mode 1777, writable by all with the sticky bit set, so the note goes into a
                // folder named by the user id inside it.
                fs::create_directory(top / ".Trash");
                fs::permissions(top / ".Trash", static_cast<fs::perms>(01777));
            },
            ".Trash/" },
        TopTrashCase { "an administrator's trash without the sticky bit",
            [](const fs::path& top) {
                // Without the sticky bit this .Trash is passed over for .Trash- followed by the
                // user id.
                fs::create_directory(top / ".Trash");
                fs::permissions(top / ".Trash", static_cast<fs::perms>(0777));
            },
            ".Trash-" },
        TopTrashCase { "a trash that is a link",
            [](const fs::path& top) {
                // A link where the trash would be is refused, not followed.
                fs::create_directory(top / "elsewhere");
                fs::create_directory_symlink(top / "elsewhere", top / (".Trash-" + std::to_string(::getuid())));
            },
            nullptr },
        TopTrashCase { "a file where the trash would be",
            [](const fs::path& top) { std::ofstream(top / (".Trash-" + std::to_string(::getuid()))) << "x"; },
            nullptr }),
    [](const ::testing::TestParamInfo<TopTrashCase>& info) {
        // gtest takes only letters, digits and underscores in a test name, so the description is
        // cut down to its letters and digits: "no trash yet" becomes notrashyet.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        }
        return name;
    });

TEST_F(TrashTest, WhereTheMoveFailsNothingIsLeftInTheTrashAndTheNoteStays)
{
    makeFile(root() / "Cat" / "a.txt", "a");
    FailingCalls failing(
        faults::realCallsBut([](platform::FileSystemCalls& calls) { calls.rename = faults::renameFails; }));
    DeleteStatus deleted = store().deleteNote("Cat", "a");
    // The rename's error is reported as it is, and marked as a trash failure.
    EXPECT_EQ(deleted.status.error(), EXDEV);
    EXPECT_TRUE(deleted.noTrash);
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "a");
    // Neither an info entry nor a file is left in the home's trash.
    EXPECT_EQ(entryNames(trash() / "info"), Names());
    EXPECT_EQ(entryNames(trash() / "files"), Names());
}

// A note whose folder may not be changed cannot be deleted any way: that is
// no fault of the trash.
TEST_F(TrashTest, ANoteItsFolderKeepsIsNoMatterForTheTrash)
{
    constexpr uid_t Nobody = 65534;
    makeFile(root() / "Cat" / "a.txt", "a");
    // The folders above the note are opened to others so the other user can reach it, while Cat
    // itself is read-only, mode 0555.
    for (const fs::path& folder : {m_programDir.parent_path(), m_programDir, root()})
        fs::permissions(folder, static_cast<fs::perms>(0755));
    fs::permissions(root() / "Cat", static_cast<fs::perms>(0555));
    // The child drops to another user, which cannot be undone within the test's own process.
    pid_t child = ::fork();
    if (child == 0) {
        // Dropping the user needs privilege; where that fails the child exits with 255, which the
        // check below does not accept.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0
            || ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(255);
        DeleteStatus deleted = store().deleteNote("Cat", "a");
        ::_exit(deleted.noTrash ? 254 : deleted.status.error());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, EACCES);
    EXPECT_EQ(fileBytes(root() / "Cat" / "a.txt"), "a");
}

}  // namespace

/*
 * Maps categories and notes to paths under the program directory's store root and runs each store
 * operation on them. Each public operation checks its names with the rules of NoteName.h first and
 * returns RefusedName without touching the disk when they fail. It then resolves a path through
 * rootOnDisk, categoryOnDisk and noteFileOf, which try the exact name first and fall back to a
 * lookup that ignores case only for the root folder and for a note's file. StoreListing wraps one
 * DirectorySearch and drops it after the first empty name. NameTwins pick one of several files
 * that noteNameOf maps to the same note, by their place in the category's listing.
 */
#include "store/NoteStore.h"

#include "platform/Wildcard.h"
#include "store/NoteName.h"
#include "store/StorePaths.h"

#include <algorithm>
#include <cerrno>

namespace {

// EINVAL, returned before any path is built for a name that fails the checks.
const StoreStatus RefusedName(EINVAL);

// The category must be non-empty, not "." or "..", and a single path component; the note only has
// to be a single component, so an empty note passes.
bool acceptable(std::string_view category, std::string_view note)
{
    return isAcceptableCategoryName(category) && isAcceptableNoteName(note);
}

std::string joined(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

// The count of leading bytes that agree exactly, stopping at the shorter text: "B.TXT" against
// "B.txt" gives 2.
size_t exactPrefixLength(std::string_view a, std::string_view b)
{
    return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// Of two names that differ from `wanted` only in case, whether the first
// agrees with it exactly the longer (then the smaller), so that the choice
// never depends on the order of the folder.
bool isCloser(std::string_view name, std::string_view than, std::string_view wanted)
{
    // With wanted "b.txt", "B.txt" agrees for 0 bytes and "b.TXT" for 2, so "b.TXT" is closer; at
    // equal lengths the smaller name by byte order wins.
    size_t length = exactPrefixLength(name, wanted);
    size_t otherLength = exactPrefixLength(than, wanted);
    return length != otherLength ? length > otherLength : name < than;
}

}  // namespace

StoreListing::StoreListing(std::string_view pattern, platform::EntryFilter filter, bool skipDotNames)
    : m_search(std::in_place, pattern, filter), m_skipDotNames(skipDotNames)
{
}

std::string StoreListing::next()
{
    // A default-constructed listing, or one already ended, gives the empty text without searching
    // again.
    if (!m_search)
        return std::string();
    for (;;) {
        std::string name = m_search->next();
        // Skips ".", ".." and every hidden folder (.git) among the categories.
        if (m_skipDotNames && name.starts_with('.'))
            continue;
        // The empty name ends the search; dropping it makes every later call return empty at once.
        if (name.empty())
            m_search.reset();
        return name;
    }
}

NoteStore::NoteStore(std::string programDir) : m_programDir(std::move(programDir)) {}

// CodeData in whatever case its letters have on disk: nothing else there is
// the store's.
std::string NoteStore::rootOnDisk() const
{
    // Tried first, so a root in the expected case needs no folder listing.
    std::string exact = storeRootPath(m_programDir);
    if (platform::entryExists(exact))
        return exact;
    // The first directory whose name matches ignoring case is taken; a file of that name is passed
    // over.
    for (const platform::FolderEntry& entry : platform::entriesIgnoringCase(m_programDir, StoreRootName)) {
        if (entry.isDirectory)
            return joined(m_programDir, entry.name);
    }
    // When no folder matches, the exact path is returned though nothing is there.
    return exact;
}

// Exactly the folder of the name: any other case of it is another category.
std::string NoteStore::categoryOnDisk(std::string_view category) const
{
    return joined(rootOnDisk(), category);
}

// The files that the category lists as the note, in the order it lists them.
std::vector<std::string> NoteStore::filesOfNote(const std::string& folder, std::string_view note) const
{
    std::vector<std::string> files;
    // Files only, and names beginning with "." are kept, since a note's file may be hidden.
    StoreListing listing(joined(folder, std::string("*") + std::string(NoteExtension)),
        platform::EntryFilter::FilesOnly, false);
    for (std::string name = listing.next(); !name.empty(); name = listing.next()) {
        // noteNameOf drops every ".txt" regardless of case, so for the note dup both "dup.txt" and
        // "dup.TXT" are kept.
        if (noteNameOf(name) == note)
            files.push_back(std::move(name));
    }
    return files;
}

NoteStore::NoteFile NoteStore::noteFileOf(std::string_view category, std::string_view note, NameTwins twins) const
{
    // A lone note is looked for first under the exact root name, without listing any folder.
    if (twins.count <= 1) {
        std::string exact = notePath(m_programDir, category, note);
        if (platform::entryExists(exact))
            return {exact, {}};
    }
    const std::string folder = categoryOnDisk(category);
    const std::string fileName = std::string(note) + std::string(NoteExtension);
    if (twins.count > 1) {
        std::vector<std::string> files = filesOfNote(folder, note);
        // The caller's index is trusted only while the listing still holds exactly as many files:
        // with twins {1, 2} and three files now listed, the result is ESTALE.
        bool told = files.size() == static_cast<size_t>(twins.count) && twins.index >= 0 && twins.index < twins.count;
        if (!files.empty() && !told)
            return {{}, StoreStatus(ESTALE)};
        // With twins {1, 2} and the listing "dup.txt", "dup.TXT", the path ends in dup.TXT; a
        // listed file that is not the note's own name with its extension falls through to the
        // built name.
        if (!files.empty() && platform::equalsIgnoringAsciiCase(files[twins.index], fileName))
            return {joined(folder, files[twins.index]), {}};
        // Listed from a.txt.txt, the note is a.txt, whatever is there.
        return {joined(folder, fileName), {}};
    }
    std::string path = joined(folder, fileName);
    if (platform::entryExists(path))
        return {path, {}};
    std::optional<std::string> own;
    // Directories, and files whose note name differs, are skipped, so "A.txt" never stands for the
    // note a.
    for (const platform::FolderEntry& entry : platform::entriesIgnoringCase(folder, fileName)) {
        if (entry.isDirectory || noteNameOf(entry.name) != note)
            continue;
        if (!own || isCloser(entry.name, *own, fileName))
            own = entry.name;
    }
    // Without a match the exact path is returned, missing though it is.
    return {own ? joined(folder, *own) : path, {}};
}

StoreListing NoteStore::listCategories() const
{
    // Directories only, with dot names skipped, so "." , ".." and hidden folders are never
    // categories.
    return StoreListing(joined(rootOnDisk(), "*.*"), platform::EntryFilter::DirectoriesOnly, true);
}

StoreListing NoteStore::listNotes(std::string_view category) const
{
    // A refused category lists nothing rather than failing.
    if (!isAcceptableCategoryName(category))
        return StoreListing();
    return StoreListing(joined(categoryOnDisk(category), std::string("*") + std::string(NoteExtension)),
        platform::EntryFilter::FilesOnly, false);
}

StoreStatus NoteStore::createCategory(std::string_view name) const
{
    if (!isAcceptableCategoryName(name))
        return RefusedName;
    return platform::createDirectory(categoryOnDisk(name));
}

bool NoteStore::hasCategoryFolder(std::string_view name) const
{
    return isAcceptableCategoryName(name) && platform::isDirectory(categoryOnDisk(name));
}

DeleteStatus NoteStore::deleteCategory(std::string_view name, Deletion how) const
{
    if (!isAcceptableCategoryName(name))
        return {RefusedName};
    std::string path = categoryOnDisk(name);
    // For good, the tree is removed without the directory check that the trash path makes.
    if (how == Deletion::ForGood)
        return {platform::removeDirectoryTree(path)};
    // Only a folder is a category: the trash takes nothing else for one.
    if (!platform::isDirectory(path))
        return {StoreStatus(platform::entryExists(path) ? ENOTDIR : ENOENT)};
    return platform::moveToTrash(path);
}

DeleteStatus NoteStore::deleteNote(
    std::string_view category, std::string_view note, NameTwins twins, Deletion how) const
{
    if (!acceptable(category, note))
        return {RefusedName};
    // A stale twin index stops the deletion here with ESTALE.
    NoteFile file = noteFileOf(category, note, twins);
    if (!file.status.ok())
        return {file.status};
    if (how == Deletion::ForGood)
        return {platform::deleteFile(file.path)};
    // A folder in a note's place is no note: the trash does not take it for one.
    if (platform::isDirectory(file.path))
        return {StoreStatus(EISDIR)};
    return platform::moveToTrash(file.path);
}

NoteContent NoteStore::readNote(std::string_view category, std::string_view note, NameTwins twins) const
{
    if (!acceptable(category, note))
        return {{}, RefusedName};
    NoteFile file = noteFileOf(category, note, twins);
    if (!file.status.ok())
        return {{}, file.status};
    // The whole file is read into memory; readNoteInPieces avoids that for large notes.
    platform::FileContent content = platform::readWholeFile(file.path);
    return {std::move(content.bytes), content.status};
}

StoreStatus NoteStore::readNoteInPieces(std::string_view category, std::string_view note,
    const std::function<bool(std::string_view piece)>& take, NameTwins twins,
    const std::function<void(size_t bytes)>& sized) const
{
    if (!acceptable(category, note))
        return RefusedName;
    NoteFile file = noteFileOf(category, note, twins);
    if (!file.status.ok())
        return file.status;
    return platform::readFileInPieces(file.path, take, sized);
}

StoreStatus NoteStore::writeNote(
    std::string_view category, std::string_view note, std::string_view content, NameTwins twins) const
{
    if (!acceptable(category, note))
        return RefusedName;
    NoteFile file = noteFileOf(category, note, twins);
    if (!file.status.ok())
        return file.status;
    // The path from noteFileOf keeps the case the file already has on disk.
    return platform::writeWholeFile(file.path, content);
}

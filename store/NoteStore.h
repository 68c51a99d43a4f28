#pragma once

#include "platform/FileStatus.h"
#include "platform/Files.h"
#include "platform/Trash.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Success, or why a store operation failed (reason() for a window to show).
using StoreStatus = platform::FileStatus;

// One listing of the store: a name at each step, then the empty text.
class StoreListing {
public:
    std::string next();

private:
    friend class NoteStore;
    StoreListing() = default;  // a listing of nothing, for a refused name
    StoreListing(std::string_view pattern, platform::EntryFilter filter, bool skipDotNames);

    std::optional<platform::DirectorySearch> m_search;
    bool m_skipDotNames = false;
};

// Where a deleted note or category goes: into the user's trash, whence the
// file manager puts it back, or nowhere.
enum class Deletion { ToTrash, ForGood };

// Success, or why the note or category is still there; noTrash when no trash
// could take it, though it could be deleted for good.
using DeleteStatus = platform::TrashStatus;

// Which of the notes that a category lists under one name: dup.txt and
// dup.TXT are two notes dup. How many of them the listing gives before this
// one, and how many there are; a note alone with its name is {0, 1}.
struct NameTwins {
    int index = 0;
    int count = 1;
};

struct NoteContent {
    std::string bytes;
    StoreStatus status;  // failed when the note could not be read; bytes are then empty
};

// The notes under a program directory: each folder of its CodeData whose name
// does not begin with "." is a category, each *.txt file in one a note.
// Names are GBK; a refused name (see NoteName.h) touches nothing and fails.
//
// A name is its file or folder exactly. Only where that is not there is a
// note's file looked up without regard to case, and then only a file that
// the listing gives as this very note (B.TXT for the note B), never another
// note's or category's (A.txt is the note A, not a). Of twins, each is the
// file at its own place in the listing; where the listing no longer has as
// many as the caller knew, none can be told apart, which fails with ESTALE.
class NoteStore {
public:
    explicit NoteStore(std::string programDir);

    StoreListing listCategories() const;
    // File names, which noteNameOf turns into note names.
    StoreListing listNotes(std::string_view category) const;

    StoreStatus createCategory(std::string_view name) const;
    // Whether a folder of the name is in the store root, a category or one
    // whose name begins with ".".
    bool hasCategoryFolder(std::string_view name) const;
    // Moves the category with everything in it into the user's trash, or
    // removes it for good, as far as it can.
    DeleteStatus deleteCategory(std::string_view name, Deletion how = Deletion::ToTrash) const;
    DeleteStatus deleteNote(std::string_view category, std::string_view note, NameTwins twins = {},
        Deletion how = Deletion::ToTrash) const;
    NoteContent readNote(std::string_view category, std::string_view note, NameTwins twins = {}) const;
    // The note a piece at a time, for a note too large to hold twice; `take`
    // says false to stop reading. `sized`, when given, first hears the size of
    // the note's file.
    StoreStatus readNoteInPieces(std::string_view category, std::string_view note,
        const std::function<bool(std::string_view piece)>& take, NameTwins twins = {},
        const std::function<void(size_t bytes)>& sized = {}) const;
    // A failed write keeps the note's old content.
    StoreStatus writeNote(
        std::string_view category, std::string_view note, std::string_view content, NameTwins twins = {}) const;

private:
    struct NoteFile {
        std::string path;
        StoreStatus status;
    };

    std::string rootOnDisk() const;
    std::string categoryOnDisk(std::string_view category) const;
    NoteFile noteFileOf(std::string_view category, std::string_view note, NameTwins twins) const;
    std::vector<std::string> filesOfNote(const std::string& folder, std::string_view note) const;

    std::string m_programDir;
};

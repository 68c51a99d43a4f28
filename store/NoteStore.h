#pragma once

#include "platform/FileStatus.h"
#include "platform/Files.h"
#include "platform/Trash.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

struct NoteContent {
    std::string bytes;
    StoreStatus status;  // failed when the note could not be read; bytes are then empty
};

// The notes under a program directory: each folder of its CodeData whose name
// does not begin with "." is a category, each *.txt file in one a note.
// Names are GBK; a refused name (see NoteName.h) touches nothing and fails.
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
    DeleteStatus deleteNote(std::string_view category, std::string_view note, Deletion how = Deletion::ToTrash) const;
    NoteContent readNote(std::string_view category, std::string_view note) const;
    // The note a piece at a time, for a note too large to hold twice; `take`
    // says false to stop reading.
    StoreStatus readNoteInPieces(std::string_view category, std::string_view note,
        const std::function<bool(std::string_view piece)>& take) const;
    // A failed write keeps the note's old content.
    StoreStatus writeNote(std::string_view category, std::string_view note, std::string_view content) const;

private:
    std::string m_programDir;
};

#pragma once

#include "platform/FileStatus.h"
#include "platform/TextConverter.h"

#include <dirent.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The file services of the note store. Paths and names are GBK here and UTF-8
// on disk, and name exactly what they say: the store looks a name up without
// regard to case where it has to (entriesIgnoringCase).
namespace platform {

enum class EntryFilter { DirectoriesOnly, FilesOnly };

// A directory search by wildcard ("folder/*.txt"), open while the object lives.
// A link counts as what it points to; an entry whose name cannot be carried
// into GBK is not given.
class DirectorySearch {
public:
    DirectorySearch(std::string_view gbkPattern, EntryFilter filter);

    // The next matching entry's bare name; the empty text once none is left.
    std::string next();

private:
    struct DirCloser {
        void operator()(DIR* dir) const;
    };
    std::unique_ptr<DIR, DirCloser> m_dir;
    std::string m_wildcard;
    EntryFilter m_filter;
    TextConverter m_toGbk;
};

struct FolderEntry {
    std::string name;  // GBK
    bool isDirectory;  // a link counts as what it names
};

// The entries of the folder whose names differ from the name at most in the
// case of ASCII letters, the name itself included, in the order the folder
// gives them; an entry whose name cannot be carried into GBK is not given.
std::vector<FolderEntry> entriesIgnoringCase(std::string_view gbkFolder, std::string_view gbkName);

struct FileContent {
    std::string bytes;
    FileStatus status;
};

// Reads the whole of a regular file; anything else is refused.
FileContent readWholeFile(std::string_view gbkPath);

// Reads a regular file a piece at a time, handing each piece to `take` until
// the end or until `take` says false; a piece lives only during its call.
// `sized`, when given, first hears the size the opened file has.
FileStatus readFileInPieces(std::string_view gbkPath, const std::function<bool(std::string_view piece)>& take,
    const std::function<void(size_t bytes)>& sized = {});

// Replaces a file's content so that a failure at any step leaves the old
// content: a temporary file beside it is written, flushed to disk and renamed
// over it, with the old file's owner and permissions. Creates no folder; a read-only
// file is refused.
FileStatus writeWholeFile(std::string_view gbkPath, std::string_view bytes);

// Puts a new file with the bytes at exactly the path, in place of whatever
// entry is there: a link is replaced, never written through. A failure at any
// step leaves what was there. For a file made anew whenever it is needed: it
// does not wait for the disk to hold it, which on a busy disk took longer
// than the rest of a start.
FileStatus replaceFile(std::string_view gbkPath, std::string_view bytes);

// One level: the parent has to exist.
FileStatus createDirectory(std::string_view gbkPath);

// Removes a directory and everything in it, as far as it can; a link is
// removed as a link and never followed. Fails when anything is left.
FileStatus removeDirectoryTree(std::string_view gbkPath);

FileStatus deleteFile(std::string_view gbkPath);

// Whether the path names a folder; a link counts as what it names.
bool isDirectory(std::string_view gbkPath);

// Whether anything is at the path, a link to nothing included.
bool entryExists(std::string_view gbkPath);

}  // namespace platform

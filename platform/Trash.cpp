#include "platform/Trash.h"

#include "platform/FileSystemCalls.h"
#include "platform/FilesInternal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace {

// What lstat says of the path; the seam's, so that a test can lay the edge
// of a disk where it wants it.
std::optional<struct stat> entryStatus(const std::string& path)
{
    struct stat status;
    if (fileSystemCalls().lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

bool isFolder(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Of an absolute path other than "/".
std::string parentOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The absolute path without links; empty when the path names nothing.
std::string realPathOf(const std::string& path)
{
    std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
    return real ? std::string(real.get()) : std::string();
}

// $XDG_DATA_HOME when it is an absolute path, otherwise ~/.local/share.
std::string dataHome()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/')
        return data;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user == nullptr ? nullptr : user->pw_dir;
    }
    return home == nullptr ? std::string() : std::string(home) + "/.local/share";
}

// The entry to move: its folder without links, and that folder's disk.
struct Entry {
    std::string folder;
    std::string name;
    dev_t device = 0;
    std::string path() const { return join(folder, name); }
};

// A trash folder, which holds files/ and info/; a Path in its .trashinfo
// files is taken from `top` when it has one, and is absolute otherwise.
struct Trash {
    std::string folder;
    std::string top;
};

// A trash found, or why none could be had.
struct TrashChoice {
    std::optional<Trash> trash;
    FileStatus why;
};

// Makes the folder and those above it that are missing, each for this user
// alone.
FileStatus makeFolders(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) == 0)
        return FileStatus(S_ISDIR(status.st_mode) ? 0 : ENOTDIR);
    if (path != "/" && errno == ENOENT) {
        if (FileStatus above = makeFolders(parentOf(path)); !above.ok())
            return above;
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return FileStatus::fromErrno();
    return FileStatus(isFolder(path) ? 0 : ENOTDIR);
}

// A folder of this user's, made when missing: never a link, nor another user's.
FileStatus makeOwnFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return FileStatus::fromErrno();
    std::optional<struct stat> status = entryStatus(path);
    if (!status)
        return FileStatus::fromErrno();
    if (!S_ISDIR(status->st_mode))
        return FileStatus(ENOTDIR);
    if (status->st_uid != ::getuid())
        return FileStatus(EACCES);
    return {};
}

FileStatus makeTrashParts(const std::string& trash)
{
    if (FileStatus files = makeOwnFolder(trash + "/files"); !files.ok())
        return files;
    return makeOwnFolder(trash + "/info");
}

// The home trash, when it lies on the entry's disk.
std::optional<TrashChoice> homeTrashFor(const Entry& entry)
{
    std::string data = dataHome();
    if (data.empty())
        return std::nullopt;
    std::string trash = data + "/Trash";
    std::string nearest = trash;
    while (nearest != "/" && realPathOf(nearest).empty())
        nearest = parentOf(nearest);
    std::optional<struct stat> status = entryStatus(realPathOf(nearest));
    if (!status || status->st_dev != entry.device)
        return std::nullopt;
    FileStatus made = makeFolders(trash);
    if (made.ok())
        made = makeTrashParts(trash);
    if (!made.ok())
        return TrashChoice { std::nullopt, made };
    return TrashChoice { Trash { trash, std::string() }, {} };
}

// The highest folder above the entry's that lies on the same disk.
std::string topOfDisk(const Entry& entry)
{
    std::string top = entry.folder;
    while (top != "/") {
        std::optional<struct stat> above = entryStatus(parentOf(top));
        if (!above || above->st_dev != entry.device)
            break;
        top = parentOf(top);
    }
    return top;
}

// The trash at the top of the entry's disk: an administrator's .Trash, taken
// only as a folder with the sticky bit and never through a link, holds one
// per user; otherwise the user's own .Trash-<uid>.
TrashChoice topTrashFor(const Entry& entry)
{
    const std::string top = topOfDisk(entry);
    const std::string user = std::to_string(::getuid());
    std::optional<struct stat> shared = entryStatus(join(top, ".Trash"));
    if (shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX) != 0) {
        std::string trash = join(join(top, ".Trash"), user);
        if (makeOwnFolder(trash).ok() && makeTrashParts(trash).ok())
            return { Trash { trash, top }, {} };
    }
    std::string trash = join(top, ".Trash-" + user);
    FileStatus made = makeOwnFolder(trash);
    if (made.ok())
        made = makeTrashParts(trash);
    if (!made.ok())
        return { std::nullopt, made };
    return { Trash { trash, top }, {} };
}

TrashChoice trashFor(const Entry& entry)
{
    if (std::optional<TrashChoice> home = homeTrashFor(entry))
        return *home;
    return topTrashFor(entry);
}

// The separator and the characters a URL never escapes.
bool keptAsItIs(unsigned char byte)
{
    return (byte < 0x80 && std::isalnum(byte) != 0) || (byte != 0 && std::strchr("/-_.!~*'()", byte) != nullptr);
}

// The bytes of the path, escaped as in a URL, as .trashinfo files keep them.
std::string escaped(const std::string& path)
{
    static const char Hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : path) {
        if (keptAsItIs(byte)) {
            text += static_cast<char>(byte);
        } else {
            text += '%';
            text += Hex[byte >> 4];
            text += Hex[byte & 0x0F];
        }
    }
    return text;
}

// Local time, as YYYY-MM-DDThh:mm:ss.
std::string deletionDate()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string trashInfo(const Entry& entry, const Trash& trash)
{
    std::string path = entry.path();
    if (!trash.top.empty())
        path = path.substr(trash.top == "/" ? 1 : trash.top.size() + 1);
    return "[Trash Info]\nPath=" + escaped(path) + "\nDeletionDate=" + deletionDate() + "\n";
}

constexpr size_t LongestName = 255;
constexpr std::string_view InfoExtension = ".trashinfo";

// The entry's name in the trash, with a number before its extension once
// that is taken, cut short where its .trashinfo's name would not fit the
// disk, never inside a character.
std::string nameInTrash(const std::string& name, int attempt)
{
    size_t dot = name.find_last_of('.');
    bool hasExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 16;
    std::string stem = hasExtension ? name.substr(0, dot) : name;
    std::string extension = hasExtension ? name.substr(dot) : std::string();
    std::string number = attempt == 0 ? std::string() : "." + std::to_string(attempt + 1);
    size_t room = LongestName - InfoExtension.size() - number.size() - extension.size();
    if (stem.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return stem + number + extension;
}

// Written and flushed before the entry is moved, so that no entry is ever
// in the trash without what it takes to put it back; closes the file.
FileStatus writeInfo(int fd, std::string_view info)
{
    const FileSystemCalls& calls = fileSystemCalls();
    FileStatus written = files::writeAll(fd, info);
    if (written.ok() && calls.fsync(fd) != 0)
        written = FileStatus::fromErrno();
    if (calls.close(fd) != 0 && written.ok())
        written = FileStatus::fromErrno();
    return written;
}

// The .trashinfo is made first, under a name no other has taken, and the
// entry follows it into files/ under the same name.
TrashStatus moveInto(const Entry& entry, const Trash& trash)
{
    const FileSystemCalls& calls = fileSystemCalls();
    const std::string info = trashInfo(entry, trash);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        std::string name = nameInTrash(entry.name, attempt);
        std::string infoPath = trash.folder + "/info/" + name + std::string(InfoExtension);
        std::string target = trash.folder + "/files/" + name;
        int fd = calls.open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return { FileStatus::fromErrno(), true };
        if (entryStatus(target)) {
            calls.close(fd);
            ::unlink(infoPath.c_str());
            continue;
        }
        if (FileStatus written = writeInfo(fd, info); !written.ok()) {
            ::unlink(infoPath.c_str());
            return { written, true };
        }
        if (calls.rename(entry.path().c_str(), target.c_str()) != 0) {
            FileStatus failed = FileStatus::fromErrno();
            ::unlink(infoPath.c_str());
            return { failed, failed.error() != ENOENT };
        }
        files::flushDirectory(trash.folder + "/files");
        files::flushDirectory(entry.folder);
        return {};
    }
    return { FileStatus(EEXIST), true };
}

} // namespace

TrashStatus moveToTrash(std::string_view gbkPath)
{
    files::DiskPath disk = files::diskPathOf(gbkPath);
    if (!disk.status.ok())
        return { disk.status };
    size_t slash = disk.path.find_last_of('/');
    Entry entry;
    entry.name = slash == std::string::npos ? disk.path : disk.path.substr(slash + 1);
    if (entry.name.empty() || entry.name == "." || entry.name == "..")
        return { FileStatus(EINVAL) };
    entry.folder = realPathOf(slash == std::string::npos ? std::string(".") : disk.path.substr(0, slash + 1));
    if (entry.folder.empty())
        return { FileStatus::fromErrno() };
    if (!entryStatus(entry.path()))
        return { FileStatus::fromErrno() };
    // Where the entry cannot be removed from its folder at all, no trash is to blame.
    if (::access(entry.folder.c_str(), W_OK | X_OK) != 0)
        return { FileStatus::fromErrno() };
    std::optional<struct stat> folder = entryStatus(entry.folder);
    if (!folder)
        return { FileStatus::fromErrno() };
    entry.device = folder->st_dev;

    TrashChoice choice = trashFor(entry);
    if (!choice.trash)
        return { choice.why, true };
    return moveInto(entry, *choice.trash);
}

} // namespace platform

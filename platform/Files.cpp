/*
 * Does the program's file work on GBK-named paths. Each public call first turns its path into the
 * disk's form, then acts directly or through the replaceable call table. Writes never change the
 * target in place: the bytes go to a temporary file in the same folder, which is renamed over the
 * target, so a failed write leaves the old file whole. Reads accept only regular files and either
 * return every byte or hand fixed-size pieces to a callback. Searches return names converted back
 * to GBK, tree removal works through descriptors, and each failure comes back as a FileStatus
 * built from errno.
 */
#include "platform/Files.h"

#include "platform/FileSystemCalls.h"
#include "platform/FilesInternal.h"
#include "platform/GbkBytes.h"
#include "platform/Wildcard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

namespace platform {

namespace {

// Owns one descriptor, -1 meaning none, and closes it on destruction or reset; a move leaves the
// source at -1, so exactly one owner closes it.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : m_fd(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.release()) {}

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Gives the descriptor away without closing it; TemporaryFile::close uses this so that the
    // call table's close is the only close.
    int release() { return std::exchange(m_fd, -1); }
    // Closes the held descriptor before taking the new one, so the retries in TemporaryFile leak
    // nothing.
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The status of a system call that returns 0 on success and sets errno otherwise.
FileStatus statusOf(int result)
{
    return result == 0 ? FileStatus() : FileStatus::fromErrno();
}

// Every byte must pass gbkbytes::isAscii; an empty text counts as ASCII.
bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), gbkbytes::isAscii);
}

using files::DiskPath;

// A zero byte would end the path early once it is passed as a C string, so it is refused with
// EINVAL. All-ASCII paths are the same bytes in GBK and UTF-8 and are taken as they are. Any other
// path is converted from GBK to UTF-8 and fails with EILSEQ when the conversion fails.
DiskPath toDiskPath(std::string_view gbkPath)
{
    if (gbkPath.find('\0') != std::string_view::npos)
        return {{}, FileStatus(EINVAL)};
    if (isAscii(gbkPath))
        return {std::string(gbkPath), {}};
    std::optional<std::string> utf8 = utf8FromGbk(gbkPath);
    if (!utf8)
        return {{}, FileStatus(EILSEQ)};
    return {std::move(*utf8), {}};
}

bool exists(const std::string& path)
{
    struct stat status;
    // lstat, so a link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &status) == 0;
}

struct PathParts {
    std::string directory;  // "" for the root, "." for a bare name
    std::string name;
};

// E.g. "a/b.txt" gives {"a", "b.txt"}; "/b.txt" gives {"", "b.txt"}, which directoryToOpen turns
// into "/"; "b.txt" gives {".", "b.txt"}; a trailing slash leaves the name empty.
PathParts splitPath(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string joinPath(const std::string& directory, const std::string& name)
{
    // "." adds no prefix, so a bare name stays bare instead of becoming "./name".
    return directory == "." ? name : directory + "/" + name;
}

std::string directoryToOpen(const std::string& directory)
{
    return directory.empty() ? "/" : directory;
}

// A temporary file beside its target, removed again unless it was put in place.
class TemporaryFile {
public:
    // Tries up to 100 random names, each created with O_EXCL so that an existing file is never
    // opened. Only a name clash (EEXIST) moves on to another name; any other failure stops at once
    // and keeps its errno. After 100 clashes m_error holds EEXIST and no file is held.
    explicit TemporaryFile(const std::string& directory)
    {
        // Not *.txt, so that no listing ever shows it as a note.
        static std::mt19937_64 generator{std::random_device{}()};
        // The generator is static: it is seeded once per process and shared by every temporary
        // file.
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The file goes in the target's own folder, so the later rename stays on one disk; the
            // number is below 10^12.
            std::string path = joinPath(directory, ".quillery-" + std::to_string(generator() % 1000000000000u) + ".tmp");
            m_fd.reset(fileSystemCalls().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (m_fd) {
                m_path = std::move(path);
                return;
            }
            // errno is read straight after the failed open, before any other call can change it.
            m_error = errno;
            if (m_error != EEXIST)
                return;
        }
    }
    // Closes first, then removes the file unless keep() cleared the path, so every early return in
    // putInPlace removes the partial file.
    ~TemporaryFile()
    {
        m_fd.reset();
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Success exactly when a descriptor is held; otherwise the last open's errno.
    FileStatus status() const { return FileStatus(m_fd ? 0 : m_error); }
    int fd() const { return m_fd.get(); }
    const std::string& path() const { return m_path; }
    // The path stays set, so when close reports a failure the destructor still removes the file.
    FileStatus close()
    {
        return statusOf(fileSystemCalls().close(m_fd.release()));
    }
    // Called only after a successful rename: the file is now the target and must stay.
    void keep() { m_path.clear(); }

private:
    UniqueFd m_fd;
    std::string m_path;
    int m_error = 0;
};

// What the file that a write replaces had, for the new one to keep.
struct Ownership {
    uid_t owner;
    gid_t group;
    // Permission bits with the set-id and sticky bits, masked with 07777.
    mode_t mode;
};

// Where a write of `path` has to go, and what the file it replaces had.
struct WriteTarget {
    std::string path;
    // Empty when the target does not exist yet; the new file then keeps the mode it was created
    // with, 0666 less the umask.
    std::optional<Ownership> old;
    FileStatus status;
};

// A missing target is no failure, since the write creates it; any other lstat failure is returned.
// A link is resolved with realpath and its end is examined instead. Folders are refused with
// EISDIR, and other non-regular files with ENODEV. A file without the owner's write bit, or one
// that access(W_OK) denies, gives EACCES.
WriteTarget writeTargetOf(std::string path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return {std::move(path), std::nullopt, errno == ENOENT ? FileStatus() : FileStatus::fromErrno()};
    if (S_ISLNK(status.st_mode)) {
        // Writing through a link keeps the link and replaces what it names.
        std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
        if (!real || ::stat(real.get(), &status) != 0)
            return {{}, std::nullopt, FileStatus::fromErrno()};
        path = real.get();
    }
    if (S_ISDIR(status.st_mode))
        return {{}, std::nullopt, FileStatus(EISDIR)};
    if (!S_ISREG(status.st_mode))
        return {{}, std::nullopt, FileStatus(ENODEV)};
    // A read-only note stays as it is, even for a user who could override it.
    if ((status.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0)
        return {{}, std::nullopt, FileStatus(EACCES)};
    return {std::move(path), Ownership{status.st_uid, status.st_gid, status.st_mode & 07777}, {}};
}

bool giveTo(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group) == 0;
}

// The owner as far as this user may give it (only root gives a file to
// another user), then the mode, as a change of owner clears set-id bits.
FileStatus keepOwnership(int fd, const Ownership& old)
{
    // When owner and group cannot both be given, uid -1 keeps the current owner and only the group
    // is tried; neither fchown's failure is reported, only fchmod's.
    if (!giveTo(fd, old.owner, old.group))
        giveTo(fd, static_cast<uid_t>(-1), old.group);
    return statusOf(::fchmod(fd, old.mode));
}

// Declared ahead because removeContents and removeTreeAt call each other, one level per folder
// depth.
FileStatus removeTreeAt(int parentFd, const char* name);

// Takes ownership of directoryFd: fdopendir hands it to the stream, which closedir closes, and it
// is closed here only when fdopendir fails. Every entry is tried even after a failure, and the
// first failure is the one returned.
FileStatus removeContents(int directoryFd)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(directoryFd), ::closedir);
    if (!dir) {
        // errno is captured before close can change it.
        FileStatus failure = FileStatus::fromErrno();
        ::close(directoryFd);
        return failure;
    }
    FileStatus first;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name = entry->d_name;
        // Removing these would reach the folder itself and its parent.
        if (name == "." || name == "..")
            continue;
        FileStatus removed = removeTreeAt(::dirfd(dir.get()), entry->d_name);
        if (first.ok())
            first = removed;
    }
    return first;
}

// Links are never followed (AT_SYMLINK_NOFOLLOW, O_NOFOLLOW): a link, even one to a folder, is
// unlinked as an entry, so removal stays inside the tree. A folder is emptied through its own
// descriptor and then removed. A failure within its contents is reported ahead of the failure to
// remove the folder itself.
FileStatus removeTreeAt(int parentFd, const char* name)
{
    struct stat status;
    if (::fstatat(parentFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return FileStatus::fromErrno();
    const FileSystemCalls& calls = fileSystemCalls();
    if (!S_ISDIR(status.st_mode))
        return statusOf(calls.unlinkat(parentFd, name, 0));
    // Each level is opened relative to its parent's descriptor, so no long path is built or
    // resolved again.
    int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FileStatus::fromErrno();
    FileStatus contents = removeContents(fd);
    if (calls.unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && contents.ok())
        return FileStatus::fromErrno();
    return contents;
}

}  // namespace

namespace files {

DiskPath diskPathOf(std::string_view gbkPath)
{
    return toDiskPath(gbkPath);
}

// Loops until every byte is written. A partial write advances the view, EINTR repeats the same
// write, and a write that returns 0 is reported as EIO so the loop cannot spin. Empty bytes
// succeed without a call.
FileStatus writeAll(int fd, std::string_view bytes)
{
    const FileSystemCalls& calls = fileSystemCalls();
    while (!bytes.empty()) {
        ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return FileStatus::fromErrno();
        if (written == 0)
            return FileStatus(EIO);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// fsyncs the folder so that a rename within it reaches the disk; failures to open or flush it are
// ignored.
void flushDirectory(const std::string& directory)
{
    UniqueFd fd(::open(directoryToOpen(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

}  // namespace files

using files::flushDirectory;
using files::writeAll;

void DirectorySearch::DirCloser::operator()(DIR* dir) const
{
    ::closedir(dir);
}

// The pattern's last part becomes the wildcard, in its disk form, and the folder before it is
// opened. An invalid pattern or a folder that cannot be opened leaves m_dir empty, so next()
// returns "" at once. One converter serves every name the search returns.
DirectorySearch::DirectorySearch(std::string_view gbkPattern, EntryFilter filter)
    : m_filter(filter), m_toGbk("GBK", "UTF-8")
{
    DiskPath pattern = toDiskPath(gbkPattern);
    if (!pattern.status.ok())
        return;
    PathParts parts = splitPath(pattern.path);
    m_wildcard = parts.name;
    m_dir.reset(::opendir(directoryToOpen(parts.directory).c_str()));
}

namespace {

// A link counts as what it names.
bool isDirectoryEntry(DIR* dir, const dirent& entry)
{
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status;
    return ::fstatat(::dirfd(dir), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

// nullopt when the name has no GBK form; callers then skip the entry.
std::optional<std::string> gbkNameOf(std::string_view name, TextConverter& toGbk)
{
    if (isAscii(name))
        return std::string(name);
    return toGbk.convert(name);
}

}  // namespace

// Returns one matching name per call, in readdir order, and "" once the folder is used up. The
// stream is then closed, so every later call also returns "". An entry is taken when its name
// matches the wildcard, when it is a folder exactly when the filter is DirectoriesOnly, and when
// its name converts to GBK.
std::string DirectorySearch::next()
{
    if (!m_dir)
        return std::string();
    while (const dirent* entry = ::readdir(m_dir.get())) {
        std::string_view name = entry->d_name;
        if (!wildcardMatches(m_wildcard, name))
            continue;
        if (isDirectoryEntry(m_dir.get(), *entry) != (m_filter == EntryFilter::DirectoriesOnly))
            continue;
        if (std::optional<std::string> gbk = gbkNameOf(name, m_toGbk))
            return std::move(*gbk);
    }
    m_dir.reset();
    return std::string();
}

// Compares raw disk names with the disk form of gbkName, ignoring ASCII case only, so every
// spelling that differs in ASCII case is found. Each hit carries its GBK name and whether it is a
// folder. Names without a GBK form are left out, and a bad path or a folder that cannot be opened
// gives an empty list.
std::vector<FolderEntry> entriesIgnoringCase(std::string_view gbkFolder, std::string_view gbkName)
{
    std::vector<FolderEntry> found;
    DiskPath folder = toDiskPath(gbkFolder);
    DiskPath name = toDiskPath(gbkName);
    if (!folder.status.ok() || !name.status.ok())
        return found;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directoryToOpen(folder.path).c_str()), ::closedir);
    if (!dir)
        return found;
    TextConverter toGbk("GBK", "UTF-8");
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!equalsIgnoringAsciiCase(entry->d_name, name.path))
            continue;
        if (std::optional<std::string> gbk = gbkNameOf(entry->d_name, toGbk))
            found.push_back({std::move(*gbk), isDirectoryEntry(dir.get(), *entry)});
    }
    return found;
}

namespace {

struct OpenedFile {
    UniqueFd fd;
    FileStatus status;
    // The fstat size at open time; it is meaningful only when status is a success.
    size_t size = 0;
};

// A regular file opened for reading; anything else is refused.
OpenedFile openForReading(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return {UniqueFd(), disk.status};
    // Not blocking on open: a note that is a pipe must not hang the program.
    UniqueFd fd(fileSystemCalls().open(disk.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
    if (!fd)
        return {UniqueFd(), FileStatus::fromErrno()};
    struct stat status;
    // fstat on the opened descriptor examines the very file that was opened, not whatever the path
    // names a moment later.
    if (::fstat(fd.get(), &status) != 0)
        return {UniqueFd(), FileStatus::fromErrno()};
    if (S_ISDIR(status.st_mode))
        return {UniqueFd(), FileStatus(EISDIR)};
    if (!S_ISREG(status.st_mode))
        return {UniqueFd(), FileStatus(ENODEV)};
    return {std::move(fd), {}, static_cast<size_t>(status.st_size)};
}

// What one read gave: a count of bytes, 0 at the end, or a failure.
std::optional<size_t> readOnce(int fd, char* data, size_t size)
{
    // EINTR repeats the read; any other failure returns nullopt with errno left for the caller.
    for (;;) {
        ssize_t count = fileSystemCalls().read(fd, data, size);
        if (count >= 0)
            return static_cast<size_t>(count);
        if (errno != EINTR)
            return std::nullopt;
    }
}

// Small enough to stay in the cache while it is handed on, and to come from
// memory the process already has.
constexpr size_t ReadPieceBytes = 64 * 1024;

}  // namespace

// Reads to the end, even when the file grew after fstat, and returns all or nothing: a read
// failure discards what was read before it. An empty file gives a one-byte buffer, then a first
// read of 0, which yields "".
FileContent readWholeFile(std::string_view gbkPath)
{
    OpenedFile file = openForReading(gbkPath);
    if (!file.status.ok())
        return {{}, file.status};
    // One byte to spare, so that the read that finds the end needs no growth.
    std::string bytes(file.size + 1, '\0');
    size_t used = 0;
    for (;;) {
        // Reached only when the file grew past its fstat size. E.g. size 10 gives 11 bytes; a file
        // that grew to 15 fills all 11, doubles to 22, reads 4 more, then reads 0.
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        std::optional<size_t> count = readOnce(file.fd.get(), bytes.data() + used, bytes.size() - used);
        if (!count)
            return {{}, FileStatus::fromErrno()};
        if (*count == 0)
            break;
        used += *count;
    }
    // Cut to the bytes actually read, dropping the spare byte and any unused growth.
    bytes.resize(used);
    return {std::move(bytes), {}};
}

// Calls sized with the fstat size, when one is given, before the first read, then hands take each
// piece of up to 64 KiB. A piece points into one reused buffer, so it is valid only during its
// call. When take returns false, reading stops with success. A read failure returns its errno
// status, and the pieces already taken stay taken.
FileStatus readFileInPieces(std::string_view gbkPath, const std::function<bool(std::string_view piece)>& take,
    const std::function<void(size_t bytes)>& sized)
{
    OpenedFile file = openForReading(gbkPath);
    if (!file.status.ok())
        return file.status;
    if (sized)
        sized(file.size);
    std::string piece(ReadPieceBytes, '\0');
    for (;;) {
        std::optional<size_t> count = readOnce(file.fd.get(), piece.data(), piece.size());
        if (!count)
            return FileStatus::fromErrno();
        if (*count == 0 || !take(std::string_view(piece.data(), *count)))
            return {};
    }
}

namespace {

// ToDisk for writeWholeFile, No for replaceFile.
enum class Flush { ToDisk, No };

// Writes the bytes into a temporary file beside the path, flushes it when
// asked and renames it over whatever the path names, the old owner and mode kept.
FileStatus putInPlace(const std::string& path, std::string_view bytes, const std::optional<Ownership>& old, Flush flush)
{
    std::string directory = splitPath(path).directory;
    TemporaryFile temporary(directory);
    if (!temporary.status().ok())
        return temporary.status();
    // Owner and mode are set before any byte is written, so the text is never in a file with other
    // permissions.
    if (old) {
        if (FileStatus kept = keepOwnership(temporary.fd(), *old); !kept.ok())
            return kept;
    }
    if (FileStatus written = writeAll(temporary.fd(), bytes); !written.ok())
        return written;
    // The data reaches the disk before the rename, so the name never points at unwritten bytes.
    if (flush == Flush::ToDisk && fileSystemCalls().fsync(temporary.fd()) != 0)
        return FileStatus::fromErrno();
    // close is checked as well, and a failure there counts as a failed write.
    if (FileStatus closed = temporary.close(); !closed.ok())
        return closed;
    // rename replaces the old file in one step; a failure leaves it as it was, and the destructor
    // removes the temporary.
    if (fileSystemCalls().rename(temporary.path().c_str(), path.c_str()) != 0)
        return FileStatus::fromErrno();
    temporary.keep();
    // Only after the rename, so that the new folder entry is flushed too.
    if (flush == Flush::ToDisk)
        flushDirectory(directory);
    return {};
}

}  // namespace

// The checked write: it resolves links, refuses read-only and non-regular targets, keeps the old
// owner and mode, and flushes to disk.
FileStatus writeWholeFile(std::string_view gbkPath, std::string_view bytes)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return disk.status;
    WriteTarget target = writeTargetOf(std::move(disk.path));
    if (!target.status.ok())
        return target.status;
    return putInPlace(target.path, bytes, target.old, Flush::ToDisk);
}

// No checks, no ownership and no flush: the rename replaces whatever entry the path names, a link
// included, with a new regular file.
FileStatus replaceFile(std::string_view gbkPath, std::string_view bytes)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return disk.status;
    return putInPlace(disk.path, bytes, std::nullopt, Flush::No);
}

FileStatus createDirectory(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return disk.status;
    // 0777 less the umask; an existing entry gives EEXIST.
    return statusOf(::mkdir(disk.path.c_str(), 0777));
}

// Accepts a folder or a link. A link is removed as itself, because removeTreeAt does not follow
// it. The last path part is removed relative to its opened parent folder.
FileStatus removeDirectoryTree(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return disk.status;
    struct stat status;
    if (::lstat(disk.path.c_str(), &status) != 0)
        return FileStatus::fromErrno();
    if (!S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode))
        return FileStatus(ENOTDIR);
    PathParts parts = splitPath(disk.path);
    UniqueFd parent(::open(directoryToOpen(parts.directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent)
        return FileStatus::fromErrno();
    return removeTreeAt(parent.get(), parts.name.c_str());
}

FileStatus deleteFile(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    if (!disk.status.ok())
        return disk.status;
    // unlink, so a folder here fails with the system's error.
    return statusOf(::unlink(disk.path.c_str()));
}

bool entryExists(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    // lstat, so a link whose target is gone still counts.
    return disk.status.ok() && exists(disk.path);
}

bool isDirectory(std::string_view gbkPath)
{
    DiskPath disk = toDiskPath(gbkPath);
    struct stat status;
    // stat follows links, so a link to a folder counts as one; a bad path gives false.
    return disk.status.ok() && ::stat(disk.path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace platform

#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace platform {

// The system calls through which a note is read, written and put in place,
// through which a folder's entries are removed, and by which the trash tells
// one disk from another; tests replace them to make an operation fail at a
// chosen step, or to lay a disk's edge where they want it.
struct FileSystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* data, size_t size);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    // Releases the descriptor even when it reports a failure, as close(2) does.
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlinkat)(int directoryFd, const char* name, int flags);
    int (*lstat)(const char* path, struct stat* status);
};

FileSystemCalls& fileSystemCalls();

// The real calls, for a test to put back.
FileSystemCalls realFileSystemCalls();

}  // namespace platform

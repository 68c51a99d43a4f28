#pragma once

#include "platform/FileStatus.h"

#include <string>
#include <string_view>

// What the parts of the file layer share.
namespace platform::files {

// A GBK path as the disk names it, in UTF-8, or why it has none.
struct DiskPath {
    std::string path;
    FileStatus status;
};
DiskPath diskPathOf(std::string_view gbkPath);

// All of the bytes, however many writes the disk takes them in.
FileStatus writeAll(int fd, std::string_view bytes);

// Makes the folder's entries as they stand now survive a crash.
void flushDirectory(const std::string& directory);

} // namespace platform::files

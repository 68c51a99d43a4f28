#pragma once

#include "platform/FileStatus.h"

#include <string_view>

namespace platform {

// What became of moving an entry into the trash.
struct TrashStatus {
    FileStatus status;
    // The entry could have been removed, but no trash could take it; status says why.
    bool noTrash = false;
};

// Moves the file or folder at the path (a link as the link) into the user's
// trash as the freedesktop desktops keep it, so that the file manager can put
// it back: the home trash under $XDG_DATA_HOME when the entry lies on its
// disk, otherwise the trash at the top of the entry's own disk, .Trash/<uid>
// or .Trash-<uid>. Nothing is copied from one disk to another. Beside it a
// .trashinfo says where it came from and when.
TrashStatus moveToTrash(std::string_view gbkPath);

} // namespace platform

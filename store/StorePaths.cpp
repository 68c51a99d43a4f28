/*
 * Builds the store's paths by plain concatenation, with no name checks and no lookup of case on
 * disk.
 */
#include "store/StorePaths.h"

namespace {

std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

}  // namespace

std::string storeRootPath(std::string_view programDir)
{
    return concat({programDir, "/", StoreRootName});
}

std::string categoryPath(std::string_view programDir, std::string_view category)
{
    return concat({programDir, "/", StoreRootName, "/", category});
}

std::string notePath(std::string_view programDir, std::string_view category, std::string_view note)
{
    // For programDir "/p", category "c" and note "n" this gives "/p/CodeData/c/n.txt".
    return concat({programDir, "/", StoreRootName, "/", category, "/", note, NoteExtension});
}

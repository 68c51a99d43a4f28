#include "ui/Store.h"

#include <utility>

namespace {

std::string& folderOfTheStore()
{
    static std::string folder;
    return folder;
}

} // namespace

void setStoreFolder(std::string folder)
{
    folderOfTheStore() = std::move(folder);
}

const std::string& storeFolder()
{
    return folderOfTheStore();
}

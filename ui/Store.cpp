/*
 * Keeps the store folder in one file-scope string, empty until set.
 */
#include "ui/Store.h"

#include <utility>

namespace {

std::string StoreFolder;

} // namespace

void setStoreFolder(std::string folder)
{
    StoreFolder = std::move(folder);
}

const std::string& storeFolder()
{
    return StoreFolder;
}

#pragma once

#include "store/NoteStore.h"

#include <string>

// The folder whose CodeData the windows work on, as a GBK path: the start-up
// sets the program directory, a window test a fresh folder of its own. Set
// before the main window opens.
void setStoreFolder(std::string folder);
const std::string& storeFolder();

// The store in that folder, made afresh for every use.
inline NoteStore theStore()
{
    return NoteStore(storeFolder());
}

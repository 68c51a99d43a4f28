#pragma once

#include <cstdint>

// The program's start routine; its result is the exit status of the normal end.
std::int32_t runProgram();

// Makes the editor, without its window, and empties the category list.
void initializeGlobals();
// Releases what the globals own, at the normal end; a second run finds
// nothing left to release.
void destroyGlobals();

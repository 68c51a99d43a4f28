#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's own globals, kept while the tree is built; all are touched
// on the GUI thread only. The editor and its state are the editor's own.
extern std::vector<std::string> CategoryList;
extern std::string FoundCategoryName;
extern std::string FoundNoteName;
extern std::int32_t CategoryIndex;
extern std::int32_t CurrentCategoryItem;

#include "app/Globals.h"

std::vector<std::string> CategoryList;
std::string FoundCategoryName;
std::string FoundNoteName;
std::int32_t CategoryIndex = 0;
std::int32_t CurrentCategoryItem = 0;

#pragma once

#include "platform/Toolkit.h"

// The five commands of the toolbar and the tree's menu. Each takes what it
// acts on from the tree's selection at the moment it runs.
void newCategory(platform::TreeView& tree);
void openAddNoteWindow(platform::TreeView& tree);
void deleteSelected(platform::TreeView& tree);
void saveEditedNote(const platform::TreeView& tree);
void copyEditedNote();

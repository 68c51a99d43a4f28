#pragma once

#include "platform/Toolkit.h"

#include <span>
#include <string_view>

// A place on the main toolbar: a button, with its picture, hint and command,
// or the separator, which has neither picture nor command.
struct ToolbarEntry {
    int position; // from 0 at the left, separator counted, as clicks report it
    int picture; // an index into toolbarPictures()
    std::string_view hint;
    void (*command)(platform::TreeView& tree);

    constexpr bool isSeparator() const { return command == nullptr; }
};

// The main toolbar, from the left.
std::span<const ToolbarEntry> toolbarEntries();

// Runs the command of the button at that position; the separator runs none.
void onToolbarButtonClicked(platform::TreeView& tree, int position);

/*
 * Describes the main toolbar as a constexpr table and runs a click's command by its position. A
 * static_assert checks at compile time that each entry's position equals its index, so a click's
 * position can index the table directly.
 */
#include "ui/Toolbar.h"

#include "ui/Commands.h"

#include <iterator>

namespace {

constexpr ToolbarEntry separatorAt(int position)
{
    // Picture -1 and a null command mark the separator.
    return { position, -1, {}, nullptr };
}

constexpr ToolbarEntry Entries[] = {
    { 0, 1, "新建分类", newCategory },
    { 1, 0, "添加笔记", openAddNoteWindow },
    { 2, 8, "删除选中笔记", deleteSelected },
    separatorAt(3),
    { 4, 2, "保存编辑内容", [](platform::TreeView& tree) { saveEditedNote(tree); } },
    { 5, 6, "复制笔记", [](platform::TreeView&) { copyEditedNote(); } },
};

// The toolbar numbers its places in the order they are added.
constexpr bool positionsFollowTheOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(Entries)); ++i) {
        if (Entries[i].position != i)
            return false;
    }
    return true;
}
static_assert(positionsFollowTheOrder());

} // namespace

std::span<const ToolbarEntry> toolbarEntries()
{
    return Entries;
}

void onToolbarButtonClicked(platform::TreeView& tree, int position)
{
    // Positions outside the table, such as -1 or 6, do nothing.
    if (position < 0 || position >= static_cast<int>(std::size(Entries)))
        return;
    if (!Entries[position].isSeparator())
        Entries[position].command(tree);
}

/*
 * Builds the category tree from the store and turns the selected tree item back into the note it
 * names, loading that note into the editor when the selection changes. Tree items hold only text,
 * so a note is found again by its category's text, its own text and its place among same-named
 * siblings. The file-scope NoteNotShownWhole is set before each load and cleared only when the
 * editor showed the note whole; saving checks it through isShownWhole.
 */
#include "ui/CategoryTree.h"

#include "app/Globals.h"
#include "store/NoteName.h"
#include "ui/NoteInEditor.h"
#include "ui/Store.h"

using platform::NoTreeItem;
using platform::TreeItem;

namespace {

// The note last selected when the editor could not show all of it: a save
// would write what is shown over what is not.
std::optional<SelectedNote> NoteNotShownWhole;

// Twins match by index alone, and their count plays no part.
bool isSameNote(const SelectedNote& a, const SelectedNote& b)
{
    return a.category == b.category && a.note == b.note && a.twins.index == b.twins.index;
}

} // namespace

void refreshCategoryTree(platform::TreeView& tree)
{
    tree.clear();
    CategoryList.clear();
    NoteStore store = theStore();
    StoreListing categories = store.listCategories();
    // A listing ends with an empty name, so an empty category name would stop the listing early.
    while (!(FoundCategoryName = categories.next()).empty())
        CategoryList.push_back(FoundCategoryName);
    // CategoryIndex is global and counts from 1, so it is left at size plus one.
    for (CategoryIndex = 1; CategoryIndex <= static_cast<std::int32_t>(CategoryList.size()); ++CategoryIndex) {
        const std::string& category = CategoryList[CategoryIndex - 1];
        CurrentCategoryItem = tree.addItem(NoTreeItem, category, CategoryPicture);
        StoreListing notes = store.listNotes(category);
        while (!(FoundNoteName = notes.next()).empty())
            tree.addItem(CurrentCategoryItem, noteNameOf(FoundNoteName), NotePicture);
    }
}

std::optional<SelectedNote> selectedNote(const platform::TreeView& tree)
{
    TreeItem item = tree.selectedItem();
    TreeItem parent = tree.parentOf(item);
    // Only an item with a parent is a note, so a selected category yields nothing.
    if (item == NoTreeItem || parent == NoTreeItem)
        return std::nullopt;
    platform::SameTextPlace place = tree.placeAmongSameText(item);
    return SelectedNote { tree.textOf(parent), tree.textOf(item), NameTwins { place.index, place.count } };
}

void onTreeSelectionChanged(platform::TreeView& tree)
{
    std::optional<SelectedNote> selected = selectedNote(tree);
    if (!selected)
        return;
    NoteNotShownWhole = selected;
    NoteShown shown = showNoteInEditor(*selected);
    if (!shown.read.ok()) {
        platform::messageBox("无法读取该笔记：" + shown.read.reason());
        return;
    }
    if (!shown.isGbk) {
        platform::messageBox("该笔记不是有效的GBK文本，无法显示");
        return;
    }
    // Earlier returns keep the mark, so a failed or non-GBK load still blocks a save of this note.
    if (shown.isWhole)
        NoteNotShownWhole.reset();
}

bool isShownWhole(const SelectedNote& note)
{
    // True when nothing is marked or another note is marked, for example the same name at index 0
    // when index 1 is marked.
    return !NoteNotShownWhole || !isSameNote(*NoteNotShownWhole, note);
}

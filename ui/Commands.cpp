#include "ui/Commands.h"

#include "editor/CodeEditor.h"
#include "store/NoteName.h"
#include "store/TextEncoding.h"
#include "ui/AddNoteWindow.h"
#include "ui/CategoryTree.h"
#include "ui/Store.h"

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>

using platform::NoTreeItem;
using platform::TreeItem;

namespace {

bool askYesNo(std::string_view question)
{
    return platform::messageBox(question, MB_YESNO, "提示") == platform::AnswerYes;
}

// Removes the item; a removal that failed, other than for a file already
// gone, is said, and the tree shows again what is on disk.
void afterDelete(platform::TreeView& tree, TreeItem item, StoreStatus status)
{
    if (status.ok() || status.error() == ENOENT) {
        tree.deleteItem(item);
        return;
    }
    platform::messageBox("删除失败：" + status.reason());
    refreshCategoryTree(tree);
}

// The question asked where no trash takes what is deleted: why, then what.
struct ForGoodQuestion {
    std::string_view notMoved;
    std::string_view deleteForGood;
};

// Deletes into the user's trash; where no trash can take it, deletes it for
// good only after a second Yes, and keeps it after No.
void deleteIntoTrash(platform::TreeView& tree, TreeItem item, ForGoodQuestion question,
    const std::function<DeleteStatus(Deletion how)>& remove)
{
    DeleteStatus deleted = remove(Deletion::ToTrash);
    if (deleted.noTrash) {
        std::string asked = std::string(question.notMoved) + deleted.status.reason() + "。"
            + std::string(question.deleteForGood) + "删除后将无法恢复。";
        if (!askYesNo(asked))
            return;
        deleted = remove(Deletion::ForGood);
    }
    afterDelete(tree, item, deleted.status);
}

// Creates the category; says why when the disk refused, but not of a
// category that is already there.
void createCategoryNamed(const std::string& name)
{
    if (!isAcceptableCategoryName(name)) {
        platform::messageBox("分类名称不能包含 / 或 \\，也不能是 . 或 ..");
        return;
    }
    NoteStore store = theStore();
    StoreStatus created = store.createCategory(name);
    if (created.ok() || (created.error() == EEXIST && store.hasCategoryFolder(name)))
        return;
    platform::messageBox("新建分类失败：" + created.reason());
}

} // namespace

void newCategory(platform::TreeView& tree)
{
    std::string name;
    platform::inputBox("请输出新建分类名称", "添加新的分类", "", name);
    if (!name.empty())
        createCategoryNamed(name);
    refreshCategoryTree(tree);
}

void openAddNoteWindow(platform::TreeView& tree)
{
    AddNoteWindow window(tree);
    window.open();
}

void deleteSelected(platform::TreeView& tree)
{
    TreeItem item = tree.selectedItem();
    if (item == NoTreeItem) {
        platform::messageBox("请先选中要删除的分类或笔记");
        return;
    }
    TreeItem parent = tree.parentOf(item);
    NoteStore store = theStore();
    if (parent == NoTreeItem) {
        if (!askYesNo("您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。"))
            return;
        std::string category = tree.textOf(item);
        deleteIntoTrash(tree, item, { "无法将该分类移到回收站：", "是否永久删除该分类及其中的所有笔记？" },
            [&](Deletion how) { return store.deleteCategory(category, how); });
        return;
    }
    if (!askYesNo("您确定删除此笔记吗"))
        return;
    std::optional<SelectedNote> note = selectedNote(tree);
    deleteIntoTrash(tree, item, { "无法将此笔记移到回收站：", "是否永久删除它？" },
        [&](Deletion how) { return store.deleteNote(note->category, note->note, note->twins, how); });
}

void saveEditedNote(const platform::TreeView& tree)
{
    std::optional<SelectedNote> target = selectedNote(tree);
    if (!target) {
        platform::messageBox("请先在左侧选中要保存的笔记");
        return;
    }
    // Without its window the editor gives no text, and the note would be emptied.
    if (TheEditor->windowHandle() == nullptr) {
        platform::messageBox("编辑器不可用，未保存");
        return;
    }
    if (!isShownWhole(*target)) {
        platform::messageBox("该笔记未能完整显示，保存会丢掉它原有的内容，未保存");
        return;
    }
    ConvertedText text = toStoreText(TheEditor->textView());
    if (text.failed) {
        platform::messageBox("笔记中含有无法用GBK保存的字符，未保存");
        return;
    }
    StoreStatus written = theStore().writeNote(target->category, target->note, text.text, target->twins);
    if (!written.ok()) {
        platform::messageBox("保存失败：" + written.reason());
        return;
    }
    platform::messageBox("修改成功", MB_OK | MB_ICONINFORMATION);
}

void copyEditedNote()
{
    ConvertedText text = toStoreText(TheEditor->textView());
    if (text.failed) {
        platform::messageBox("笔记中含有无法用GBK保存的字符，未复制");
        return;
    }
    if (!platform::setClipboardText(text.text)) {
        platform::messageBox("复制失败：无法把文字放到剪贴板上");
        return;
    }
    platform::messageBox("复制成功", MB_OK | MB_ICONINFORMATION);
}

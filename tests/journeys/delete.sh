#!/usr/bin/env bash
# Deleting with the toolbar: with nothing selected it says so; a note and a
# category are each asked about, kept after No and moved into the desktop's
# trash after Yes, the category with every note in it, each with a
# .trashinfo that says whence and when; put back from the trash, the category
# shows again once the tree is rebuilt. Where no trash can take a note, the
# program asks whether to delete it for good: No keeps it, Yes deletes it.
source "$(dirname "$0")/journey.sh"

note C hello 'int main() {}'
note C 指针 'int *p;'
note C 永久 'for good'
note 旧分类 a 'a'
note 旧分类 b 'b'

start_program
remember_store
toolbar 删除选中笔记
expect_box 信息： 请先选中要删除的分类或笔记 Return 1-nothing-selected
expect_store_unchanged "a delete with nothing selected"

select_in_tree C 指针
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 n 2-note-question
expect_store_unchanged "No to deleting a note"
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 y
expect_removed "$store/C/指针.txt" "Yes left the note 指针"
expect_in_trash C/指针.txt
cmp -s "$trash/files/$trashed" <(gbk_of 'int *p;') || fail "the trash holds another 指针"
expect_note C hello 'int main() {}'

select_in_tree 旧分类
remember_store
toolbar 删除选中笔记
expect_box 提示 '您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。' n 3-category-question
expect_store_unchanged "No to deleting a category"
toolbar 删除选中笔记
expect_box 提示 '您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。' y
expect_removed "$store/旧分类" "Yes left the category 旧分类"
[ "$(find "$store" -type f | sort)" = "$(printf '%s\n' "$store/C/hello.txt" "$store/C/永久.txt")" ] \
    || fail "the store holds $(find "$store" -type f)"

# Put back from the trash, as from the file manager's, and shown once the
# tree is rebuilt (Cancel in the new-category dialog rebuilds it).
restore_from_trash 旧分类
open_new_category
keys_to "$dialog" alt+c
wait_until 5 is_gone "$dialog" || fail "the dialog stayed open after Cancel"
select_in_tree 旧分类 b
copy_note
expect_clipboard 'b'
shot 4-restored

# The trash is a file now, which no trash can be made of.
rm -rf "$trash"
printf 'not a folder' >"$trash"
select_in_tree C 永久
remember_store
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 y
expect_box 提示 '无法将此笔记移到回收站：路径中的某一项不是文件夹。是否永久删除它？删除后将无法恢复。' n 5-for-good
expect_store_unchanged "No to deleting a note for good"
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 y
expect_box 提示 '无法将此笔记移到回收站：路径中的某一项不是文件夹。是否永久删除它？删除后将无法恢复。' y
expect_removed "$store/C/永久.txt" "Yes left the note 永久"

select_in_tree C hello
copy_note
expect_clipboard 'int main() {}'
shot 6-end
close_with_esc
echo "$journey: passed"

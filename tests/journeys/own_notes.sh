#!/usr/bin/env bash
# On this disk a.txt and A.txt are two notes, and each item of the tree is
# its own file. The note a, whose file another program removed, shows empty
# without a box and its save writes a fresh a.txt, never A.txt; deleted, it
# deletes nothing. Three notes dup from dup.txt, dup.TXT and dup.Txt each
# show, save and delete their own file; B.TXT is the note B. A category c
# that another program removed never takes its twin C with it.
source "$(dirname "$0")/journey.sh"

note C a 'little a'
note C A 'BIG A'
for name in dup.txt dup.TXT dup.Txt; do gbk_of "$name" >"$store/C/$name"; done
gbk_of 'upper B' >"$store/C/B.TXT"
note c x 'little c'

# The notes of C as the tree lists them: the items stay while their files go.
mapfile -t items < <(notes_in_order C)

# The place of the note among the items of C.
place_of() {
    printf '%s\n' "${items[@]}" | position_in "$1" || fail "no item $1 among ${items[*]}"
}

start_program

select_note_at C "$(place_of a)"
copy_note
expect_clipboard 'little a'
rm "$store/C/a.txt"
into_editor
type_text ' edited'
toolbar 保存编辑内容
expect_box 信息： 修改成功 Return 1-saved-anew
expect_note C a 'little a edited'
expect_note C A 'BIG A'

rm "$store/C/a.txt"
select_note_at C "$(place_of A)"
select_note_at C "$(place_of a)"
expect_no_box 信息： "selecting a note whose file is gone"
copy_note
expect_clipboard ''
remember_store
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 y
expect_store_unchanged "deleting a note whose file is gone"
[ -z "$(ls -A "$trash/files" 2>/dev/null)" ] || fail "the trash took $(ls -A "$trash/files")"
mapfile -t items < <(printf '%s\n' "${items[@]}" | grep -vx a)

# The three notes dup in the order the tree lists them, each its own file.
mapfile -t files < <(ls -U "$store/C" | grep -ix 'dup\.txt')
mapfile -t places < <(printf '%s\n' "${items[@]}" | grep -nx dup | cut -d: -f1)
[ "${#files[@]}" -eq 3 ] && [ "${#places[@]}" -eq 3 ] || fail "the tree lists ${items[*]} for ${files[*]}"
for index in 0 1 2; do
    select_note_at C $((places[index] - 1))
    copy_note
    expect_clipboard "${files[index]}"
    into_editor
    type_text ' saved'
    toolbar 保存编辑内容
    expect_box 信息： 修改成功
done
for name in "${files[@]}"; do
    cmp -s "$store/C/$name" <(gbk_of "$name saved") || fail "$name holds $(cat "$store/C/$name")"
done
shot 2-twins-saved
select_note_at C $((places[1] - 1))
toolbar 删除选中笔记
expect_box 提示 您确定删除此笔记吗 y
expect_removed "$store/C/${files[1]}" "the second dup kept its file ${files[1]}"
expect_in_trash "C/${files[1]}"
[ -e "$store/C/${files[0]}" ] && [ -e "$store/C/${files[2]}" ] || fail "deleting the second dup took another file"

mapfile -t items < <(notes_in_order C)
select_note_at C "$(place_of B)"
copy_note
expect_clipboard 'upper B'
into_editor
type_text ' saved'
toolbar 保存编辑内容
expect_box 信息： 修改成功
[ ! -e "$store/C/B.txt" ] || fail "saving B wrote B.txt beside B.TXT"
cmp -s "$store/C/B.TXT" <(gbk_of 'upper B saved') || fail "B.TXT holds $(cat "$store/C/B.TXT")"

select_in_tree c
rm -r "$store/c"
remember_store
toolbar 删除选中笔记
expect_box 提示 '您确定删除该分类吗,该操作也会将该分类内的所有笔记删除。' y
expect_store_unchanged "deleting a category whose folder is gone"
shot 3-end
close_with_esc
echo "$journey: passed"

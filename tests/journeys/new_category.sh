#!/usr/bin/env bash
# New categories through the toolbar's dialog: OK creates the folder, Cancel
# creates nothing and still rebuilds the tree, an existing name changes
# nothing and says nothing, a refused name creates nothing and says why, and
# so does a name the disk refuses.
source "$(dirname "$0")/journey.sh"

note Java Main 'class Main {}'

start_program
open_new_category
paste_text 数据结构
shot 1-named
keys_to "$dialog" Return
wait_until 5 is_gone "$dialog" || fail "the dialog stayed open after OK"
[ -d "$store/数据结构" ] || fail "OK created no folder 数据结构"

# A note put there by another program shows once Cancel has rebuilt the tree:
# the tree names the new category exactly, since its note is read through it.
note 数据结构 栈 '栈：后进先出'
remember_store
open_new_category
type_text never
keys_to "$dialog" alt+c
wait_until 5 is_gone "$dialog" || fail "the dialog stayed open after Cancel"
expect_store_unchanged Cancel
select_in_tree 数据结构 栈
copy_note
expect_clipboard '栈：后进先出'

open_new_category
type_text Java
keys_to "$dialog" Return
wait_until 5 is_gone "$dialog" || fail "the dialog stayed open after OK"
expect_no_box 信息： "an existing name"
expect_store_unchanged "an existing name"

for refused in 'a/b' '..' 'x\y'; do
    open_new_category
    type_text "$refused"
    keys_to "$dialog" Return
    expect_box 信息： '分类名称不能包含 / 或 \，也不能是 . 或 ..' Return 2-refused
    expect_store_unchanged "the refused name $refused"
done

# A name the disk refuses creates nothing and says why.
printf 'a file' >"$store/readme"
remember_store
open_new_category
paste_text "$(printf 'n%.0s' $(seq 300))"
keys_to "$dialog" Return
expect_box 信息： 新建分类失败：名称太长 Return 3-too-long
expect_store_unchanged "a name of 300 letters"
open_new_category
type_text readme
keys_to "$dialog" Return
expect_box 信息： 新建分类失败：已经有同名的文件或文件夹
expect_store_unchanged "the name of a file"

shot 4-end
close_with_esc
echo "$journey: passed"

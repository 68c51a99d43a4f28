#!/usr/bin/env bash
# Chinese typed through fcitx5 with pinyin into the new-category dialog and
# into both boxes of the add-note window: the folder, the note's file name
# and its text are what was composed, the text in GBK. Esc during a
# composition in the add-note window cancels it and closes nothing.
source "$(dirname "$0")/journey.sh"

category 算法

start_program --input-method
open_new_category
pinyin_on "$dialog"
type_pinyin shuju
commit_with_space
shot 1-category-named
keys_to "$dialog" Return
wait_until 5 is_gone "$dialog" || fail "the dialog stayed open after OK"
[ -d "$store/数据" ] || fail "OK created no folder 数据, the store holds: $(ls "$store")"

open_add_note
choose_category 数据
in_note_name
pinyin_on "$adding"
type_pinyin paixu
commit_with_space
in_note_content
type_pinyin maopao
shot 2-composing-text
commit_with_space
type_pinyin kuaisu
keys_to "$adding" Escape
wait_until 5 not_composing || fail "Esc did not cancel the composition"
is_shown "$adding" || fail "Esc during a composition closed the add-note window"
shot 3-filled
save_note
wait_until 5 is_gone "$adding" || fail "the add-note window stayed open after the save"

expect_note 数据 排序 冒泡
select_in_tree 数据 排序
copy_note
expect_clipboard 冒泡

close_with_esc
echo "$journey: passed"

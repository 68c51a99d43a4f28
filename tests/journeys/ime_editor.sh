#!/usr/bin/env bash
# Chinese typed in the editor through fcitx5 with pinyin: "nihao" and Space
# give 你好. A click in the editor during a composition moves the caret and
# the composition goes on: Space puts its words where the click put the
# caret. Esc during a composition cancels it and closes nothing; the next Esc
# closes the program. The note's file holds the GBK bytes, the clipboard the
# same text.
source "$(dirname "$0")/journey.sh"

note C 练习 $'int a;\r\nb'

start_program --input-method
select_in_tree C 练习
activate "$main"
# At the end of the first line.
click_in "$main" 700 500
xdotool key ctrl+Home End
pinyin_on "$main"
type_pinyin nihao
shot 1-composing
commit_with_space
shot 2-committed

# Below the text: the end of the last line.
type_pinyin shijie
click_in "$main" 700 500
x_is_composing || fail "the click in the editor ended the composition"
shot 3-clicked
commit_with_space

type_pinyin zaijian
keys Escape
wait_until 5 not_composing || fail "Esc did not cancel the composition"
is_shown "$main" || fail "Esc during a composition closed the main window"
shot 4-cancelled

text=$'int a;你好\r\nb世界'
toolbar 保存编辑内容
expect_box 信息： 修改成功
expect_note C 练习 "$text"
copy_note
expect_clipboard "$text"

close_with_esc
echo "$journey: passed"

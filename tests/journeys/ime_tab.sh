#!/usr/bin/env bash
# Tab during a composition is fcitx5's next candidate, and only that: no tab
# reaches the editor, whichever window composes, and the composition goes on,
# also after a click in the editor (Space takes 你, the second candidate of
# "nihao", then 好 for "hao"). Outside a composition Tab keeps its
# behaviour: the editor gets the tab and the window moves the focus on.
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
keys Tab
sleep 0.3
shot 1-next-candidate
x_is_composing || fail "Tab ended the composition"
# Below the text: the end of the last line.
click_in "$main" 700 500
x_is_composing || fail "the click in the editor ended the composition"
keys space
wait_until 5 x_is_composing || fail "taking 你 ended the composition of hao"
commit_with_space

# Outside a composition: the tab goes to the editor, the focus to the tree,
# where letters select nothing in the editor.
keys Tab
type_text x
toolbar 保存编辑内容
expect_box 信息： 修改成功
expect_note C 练习 $'int a;\r\nb你好\t'

# In the add-note window: its text gets the words, the editor no tab.
open_add_note
choose_category C
in_note_name
type_text tab
in_note_content
pinyin_on "$adding"
type_pinyin nihao
keys_to "$adding" Tab
x_is_composing || fail "Tab ended the composition in the add-note window"
keys_to "$adding" space
wait_until 5 x_is_composing || fail "taking 你 ended the composition of hao"
commit_with_space
shot 2-add-note
save_note
wait_until 5 is_gone "$adding" || fail "the add-note window stayed open after the save"
expect_note C tab 你好
copy_note
expect_clipboard $'int a;\r\nb你好\t'

close_with_esc
echo "$journey: passed"

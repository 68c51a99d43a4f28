#!/usr/bin/env bash
# After the add-note window has saved a note and closed, the editor still
# types through fcitx5: Ctrl+Space turns pinyin on and "nihao" with Space
# gives 你好, with no move of the focus to another window and back. The input
# method was never used in the add-note window.
source "$(dirname "$0")/journey.sh"

note C 练习 'int a;'

start_program --input-method
select_in_tree C 练习
into_editor
open_add_note
choose_category C
in_note_name
type_text added
in_note_content
type_text 'int b;'
save_note
wait_until 5 is_gone "$adding" || fail "the add-note window stayed open after the save"
expect_note C added 'int b;'

into_editor
pinyin_on "$main"
type_pinyin nihao
shot 1-composing
commit_with_space
copy_note
expect_clipboard 'int a;你好'
shot 2-committed

close_with_esc
echo "$journey: passed"

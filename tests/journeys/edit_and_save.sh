#!/usr/bin/env bash
# A note edited in the editor and saved with the toolbar: after "修改成功"
# its file holds exactly the GBK bytes of the editor's text. A note that
# another program removed shows empty and is saved anew. An edit left
# unsaved when Esc closes the window changes nothing, and the program ends
# with status 0.
source "$(dirname "$0")/journey.sh"

before=$'int main()\r\n{\r\n    return 0; // 你好\r\n}'
note C hello "$before"
note C other 'int other;'

start_program
select_in_tree C hello
into_editor
keys Return
type_text 'int y = 2;'
paste_text ' // 修改后'
shot 1-edited
toolbar 保存编辑内容
expect_box 信息： 修改成功 Return 2-saved
saved="$before"$'\r\nint y = 2; // 修改后'
expect_note C hello "$saved"
expect_note C other 'int other;'

# A note that another program removed shows empty, without a box, and its
# save writes it anew.
place=$(notes_in_order C | position_in other)
rm "$store/C/other.txt"
select_note_at C "$place"
expect_no_box 信息： "selecting a note whose file another program removed"
copy_note
expect_clipboard ''
into_editor
type_text 'int again;'
toolbar 保存编辑内容
expect_box 信息： 修改成功 Return 3-written-anew
expect_note C other 'int again;'
expect_note C hello "$saved"

into_editor
type_text ' lost'
paste_text '未保存'
shot 4-unsaved
close_with_esc
expect_note C hello "$saved"
echo "$journey: passed"

#!/usr/bin/env bash
# A coloured text (its colour picked in the Color Selection dialog) and an
# input line with a label and a picture validator are added, saved with F2,
# written as a script (byte for byte the hand-worked text_input.SCP beside
# this file) and loaded again from the command line: the text keeps its
# colour and the line its validator.
source "$(dirname "$0")/tmux.sh"

fail() { echo "FAIL: $1"; screen; exit 1; }

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

# Ctrl-S: the text, TColoredText, Select, foreground one to the right, Ok, Ok.
keys C-s
wait_for "Add/Edit Static Text" || exit 1
keys "Hello"
keys M-c
wait_for "Attribute" || exit 1
keys M-e
wait_for "Color Selection" || exit 1
keys Right
sleep 0.2
keys Enter
wait_for '$71' || exit 1
keys M-k
sleep 0.3
wait_for "Hello" || exit 1

# The Add menu's input line (Ctrl-I is Tab on many terminals): a label, a
# picture validator "###".
keys M-a
wait_for "Input line" || exit 1
keys i
wait_for "Add/Edit Inputline" || exit 1
keys "~C~ode"
keys M-d Down
sleep 0.2
keys M-a
wait_for "Add/Edit Picture Validator" || exit 1
keys "###" Enter
sleep 0.3
keys M-k
sleep 0.3
wait_for "Code" || exit 1

keys F2
wait_for "Save as" || exit 1
keys texts Enter
wait_for "texts.DLG" || exit 1
[ -f "$WORK_DIR/texts.DLG" ] || fail "texts.DLG not written"
hex="$(od -An -tx1 "$WORK_DIR/texts.DLG" | tr -d ' \n')"
# The picture validator (type 515, no options, "###") inside the input line's record.
echo "$hex" | grep -q "0302000003232323" || fail "no picture validator record"
# The static text (type 513) carries its colour 0x71 after its text "Hello".
echo "$hex" | grep -q "0548656c6c6f71" || fail "no coloured text record"

# Operations | Write script file, to the file offered (texts.SCP).
write_script texts || exit 1
cmp "$WORK_DIR/texts.SCP" "$(dirname "$0")/text_input.SCP" || fail "texts.SCP differs from text_input.SCP"

keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code '$code'"

tm kill-server 2>/dev/null
start_talvex "$1" texts
wait_for "texts.DLG" || exit 1
# The input line lies in front of the text, which it covers.
wait_for "Code" || exit 1
# The input line has the focus: its dialog shows the validator, and Edit opens it.
keys F7
wait_for "Add/Edit Inputline" || exit 1
keys M-d
sleep 0.2
keys M-e
wait_for "Add/Edit Picture Validator" || exit 1
wait_for "###" || exit 1
keys Escape
sleep 0.2
keys Escape
sleep 0.3
# Tab twice: the label, then the static text (first in tab order).
keys Tab
sleep 0.2
keys Tab
sleep 0.2
keys F7
wait_for "Add/Edit Static Text" || exit 1
wait_for '$71' || exit 1
keys Escape
sleep 0.3
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code '$code'"

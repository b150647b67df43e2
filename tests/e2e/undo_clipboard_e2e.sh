#!/usr/bin/env bash
# A button dragged with the mouse comes back with Alt-Backspace; a labelled
# input line copied with Ctrl-Ins and pasted with Shift-Ins is saved and
# loaded again with both copies.
source "$(dirname "$0")/tmux.sh"

count_of() { screen | grep -cF -- "$1"; }

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

keys C-b
wait_for "Add/Edit Push Button" || exit 1
keys "~Zap" Enter
wait_for "Zap" || exit 1
[ "$(row_of Zap)" = 19 ] || { echo "FAIL: new button on row $(row_of Zap)"; screen; exit 1; }

# Drag it 8 rows up, then Alt-Backspace: back in the corner.
mouse 0 62 19 M
mouse 32 55 15 M
mouse 32 42 11 M
mouse 0 42 11 m
sleep 0.3
[ "$(row_of Zap)" = 11 ] || { echo "FAIL: dragged button on row $(row_of Zap)"; screen; exit 1; }
keys M-BSpace
sleep 0.3
[ "$(row_of Zap)" = 19 ] || { echo "FAIL: after undo the button is on row $(row_of Zap)"; screen; exit 1; }
# And once more: the add itself goes.
keys M-BSpace
sleep 0.3
screen | grep -qF "Zap" && { echo "FAIL: the added button is still there"; screen; exit 1; }

# An input line with its label, through the Add menu (Ctrl-I is Tab here).
keys M-a
wait_for "Input line" || exit 1
keys i
wait_for "Add/Edit Inputline" || exit 1
keys "~Q~uest" Enter
wait_for "Quest" || exit 1
# Line, label and history are selected: move them up and left, then copy
# and paste.
for i in 1 2 3 4 5 6; do keys Up; done
for i in 1 2 3 4 5 6 7 8 9 10; do keys Left; done
sleep 0.3
keys C-IC
sleep 0.2
keys S-IC
sleep 0.3
[ "$(count_of Quest)" = 2 ] || { echo "FAIL: $(count_of Quest) labels after the paste"; screen; exit 1; }
check_repaint || exit 1

keys F2
wait_for "Save as" || exit 1
keys plan Enter
wait_for "$WORK_DIR/plan.DLG" || exit 1
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

tm kill-server 2>/dev/null
start_talvex "$1" plan
wait_for "plan.DLG" || exit 1
wait_for "Quest" || exit 1
[ "$(count_of Quest)" = 2 ] || { echo "FAIL: $(count_of Quest) labels after loading"; screen; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

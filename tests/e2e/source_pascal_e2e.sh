#!/usr/bin/env bash
# Pascal mode: a dialog with a button and a pointer name of its own,
# written as type 2 source on the Screen: lemnax2 (beside the program, found
# by the default configuration) writes the unit, the Source window shows its
# object type and the button's construction, and no file is left behind.
E2E_TERM=xterm-256color
source "$(dirname "$0")/tmux.sh"

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

keys C-b
wait_for "Add/Edit Push Button" || exit 1
keys "~Go" Enter
wait_for "Go" || exit 1

# Edit | Dialog Parameters: the pointer name.
keys M-e
wait_for "Dialog Parameters" || exit 1
keys p
wait_for "Edit Dialog" || exit 1
keys M-p
keys C-y PPlanDialog Enter
sleep 0.3

keys M-p
wait_for "Write type 2 source code" || exit 1
keys 2
wait_for "Source Destination" || exit 1
keys Tab Enter
wait_for " Source " || exit 1
keys F6
wait_for "Esc Close" || exit 1
wait_for "unit NONAME;" || exit 1
keys PageDown
wait_for "TPlanDialog = object(TDialog)" || exit 1
keys PageDown
wait_for "Insert(New(PButton, Init(R, '~Go', cmCancel, bfNormal)));" || exit 1
keys Escape
wait_for "F4 Select All" || exit 1

ls "$WORK_DIR" | grep -v -e '^cfg$' && { echo "FAIL: files left behind"; exit 1; }

keys M-x
wait_for "Save changes" || exit 1
keys n
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# Pascal mode: a dialog with a button and a pointer name of its own,
# written as type 2 source on the Screen: lemnax2 (beside the program, found
# by the default configuration) writes the unit, the Source window shows its
# object type and the button's construction, and no file is left behind.
E2E_TERM=xterm-256color
source "$(dirname "$0")/tmux.sh"

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

design_one_button p PPlanDialog || exit 1
write_type2_to_screen || exit 1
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

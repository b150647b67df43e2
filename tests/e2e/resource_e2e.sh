#!/usr/bin/env bash
# Pascal mode: a dialog with a button written into a resource file by lemnaxr
# (beside the program, found by the default configuration) under a key, the
# button deleted, then the resource loaded back with "Load Pascal resource
# file...": the same dialog, without a file name, and nothing to save.
source "$(dirname "$0")/tmux.sh"

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

keys C-b
wait_for "Add/Edit Push Button" || exit 1
keys "~Go" Enter
wait_for "Go" || exit 1

keys M-p
wait_for "Write resource file" || exit 1
keys r
wait_for "Write resource to" || exit 1
keys C-y plan Enter
wait_for "Resource key string" || exit 1
keys PLAN Enter
sleep 0.5
[ -s "$WORK_DIR/plan.REZ" ] || { echo "FAIL: no plan.REZ"; screen; exit 1; }
check_repaint || exit 1

# The button goes; the resource brings it back.
keys F4 C-Delete
sleep 0.3
screen | grep -q "Go" && { echo "FAIL: the button is still there"; screen; exit 1; }
keys M-p
wait_for "Load Pascal resource file" || exit 1
keys l
wait_for "Load a Resource File" || exit 1
keys C-y plan Enter
wait_for "Save changes" || exit 1
keys n
wait_for "Resource Selection" || exit 1
wait_for "PLAN" || exit 1
keys Enter
wait_for "Go" || exit 1
wait_for "NONAME.DLG" || exit 1

keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

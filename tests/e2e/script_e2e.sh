#!/usr/bin/env bash
# "Operations | Write script file...": to the file offered (the design's name
# with .SCP), byte for byte the hand-worked script; then on the Screen, in the
# Source window, which F6 brings to the front and Esc closes.
source "$(dirname "$0")/tmux.sh"
fixtures="$(cd "$(dirname "$0")/../output" && pwd)"
cp "$fixtures/designs/ONEBTN.DLG" "$WORK_DIR/plan.DLG"

start_talvex "$1" plan
wait_for "plan.DLG" || exit 1

write_script plan || exit 1
cmp "$WORK_DIR/plan.SCP" "$fixtures/scripts/ONEBTN.SCP" || { echo "FAIL: plan.SCP differs"; screen; exit 1; }

keys M-p
wait_for "Write script file" || exit 1
keys p
wait_for "Source Destination" || exit 1
keys Tab Enter
wait_for " Source " || exit 1
wait_for "SCRIPT1" || exit 1
keys F6
wait_for "Esc Close" || exit 1
keys Escape
# The design dialog has the focus again: its status line is back.
wait_for "F4 Select All" || exit 1
ls "$WORK_DIR" | grep -v -e '^plan\.DLG$' -e '^plan\.SCP$' -e '^cfg$' && { echo "FAIL: files left behind"; exit 1; }

keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# F2 saves an unnamed design under a typed name as a version 3 design file;
# started again with that name on the command line, the program opens it.
source "$(dirname "$0")/tmux.sh"
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
keys F2
wait_for "Save as" || exit 1
keys plan Enter
full="$(echo "$WORK_DIR/plan.DLG" | tr '[:lower:]' '[:upper:]')"
wait_for "$full" || exit 1
[ -f "$WORK_DIR/plan.DLG" ] || { echo "FAIL: plan.DLG not written"; ls -l "$WORK_DIR"; exit 1; }
sig="$(head -c 4 "$WORK_DIR/plan.DLG" | od -An -tx1 | tr -d ' \n')"
[ "$sig" = "d0ab3412" ] || { echo "FAIL: signature '$sig'"; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

# Second start with the name, without extension, on the command line.
tm kill-server 2>/dev/null
start_talvex "$1" plan
wait_for "PLAN.DLG" || exit 1
screen | grep -qF "NONAME.DLG" && { echo "FAIL: design not named"; screen; exit 1; }
screen | grep -qF "New file" && { echo "FAIL: file not found"; screen; exit 1; }
screen | grep -qF " Talvex " || { echo "FAIL: title"; screen; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

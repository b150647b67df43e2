#!/usr/bin/env bash
# Opens "Change dir..." in the real program, enters a subdirectory and checks
# that the dialog, opened again, shows it as the current directory.
source "$(dirname "$0")/tmux.sh"
mkdir -p "$WORK_DIR/designs"
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
keys M-f
sleep 0.2
keys c
wait_for "Change Directory" || exit 1
keys C-y
keys "$WORK_DIR/designs" Enter
sleep 0.3
screen | grep -qF "Change Directory" && { echo "FAIL: the dialog stayed open"; screen; exit 1; }
keys M-f
sleep 0.2
keys c
wait_for "Change Directory" || exit 1
screen | grep -qF "designs" || { echo "FAIL: the new directory is not shown"; screen; exit 1; }
check_repaint || exit 1
keys Escape
sleep 0.2
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

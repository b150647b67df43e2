#!/usr/bin/env bash
# On a terminal without an alternate screen (vt100) the program clears the
# screen when it ends, so the shell's prompt does not land on its old screen.
source "$(dirname "$0")/tmux.sh"
E2E_TERM=vt100
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
check_repaint || exit 1
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }
[ -z "$(screen | tr -d ' \n')" ] || { echo "FAIL: the screen was left behind:"; screen; exit 1; }

#!/usr/bin/env bash
# Starts the designer at 80x25, opens the File menu with F10, checks the
# screen and quits with Alt-X.
source "$(dirname "$0")/tmux.sh"
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
screen | head -1 | grep -qF "File  Add  Edit  Operations  Options  Window  Help" || { echo "FAIL: menu bar"; screen; exit 1; }
screen | tail -1 | grep -qF "F1 Help  Alt-X Exit  F4 Select All" || { echo "FAIL: status line"; screen; exit 1; }
keys F10
sleep 0.2
keys Down
wait_for "Merge...  Ctrl-F3" || exit 1
check_repaint || exit 1
for item in "Load...        F3" "Save           F2" "Change dir..." "Dos" "Exit        Alt-X"; do
  screen | grep -qF -- "$item" || { echo "FAIL: File menu lacks '$item'"; screen; exit 1; }
done
keys Escape
sleep 0.1
keys Escape
sleep 0.2
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# What the terminal shows is exactly what the program drew (its own full
# repaint): at start, with a menu opened by Alt+letter, and with a menu
# opened by F10 and then switched to another with Alt+letter, and with the
# design dialog moved around.
source "$(dirname "$0")/tmux.sh"
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
check_repaint || exit 1
# Operations by Alt-P: the menu with its first item highlighted (green).
keys M-p
wait_for "Write type" || exit 1
check_repaint || exit 1
highlighted() { screen_cells main | grep -q "^$1 .* bg=s42 " || { echo "FAIL: $2 not highlighted"; screen; exit 1; }; }
highlighted "2,20 'T'" "Try"
keys Escape
sleep 0.2
check_repaint || exit 1
# F10 opens the menu bar on File; Alt-A goes to Add.
keys F10
sleep 0.2
keys M-a
wait_for "Static text" || exit 1
check_repaint || exit 1
highlighted "2,9 'S'" "Static text"
keys Escape
sleep 0.1
keys Escape
sleep 0.2
check_repaint || exit 1
# The design dialog moved sideways and down with Ctrl-F5 and the arrows.
keys C-F5
sleep 0.2
for k in Right Right Right Left Down Right Right Left Left Left Left Left; do keys $k; sleep 0.05; done
sleep 0.2
screen | sed -n 5p | grep -q "^░░░░░░░░░┌" || { echo "FAIL: the dialog did not move"; screen; exit 1; }
check_repaint || exit 1
keys Enter
sleep 0.2
# The move changed the design: the program asks before it ends.
keys M-x
wait_for "Save changes?" || exit 1
check_repaint || exit 1
keys n
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

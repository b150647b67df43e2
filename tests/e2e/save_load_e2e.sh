#!/usr/bin/env bash
# A push button added with Ctrl-B, dragged with the mouse and given a label
# with Ctrl-L is saved with F2 under a typed name as a version 3 design file;
# started again with that name on the command line, the program shows both.
source "$(dirname "$0")/tmux.sh"


start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

# Ctrl-B, the text, Enter: the button lands in the dialog's bottom right corner
# (dialog (49, 15) on the desktop's (10, 2): screen column 60, row 19).
keys C-b
wait_for "Add/Edit Push Button" || exit 1
keys "~Zap" Enter
wait_for "Zap" || exit 1
[ "$(row_of Zap)" = 19 ] || { echo "FAIL: new button on row $(row_of Zap)"; screen; exit 1; }

# Drag it by 8 rows up and 20 columns left, the button held throughout.
mouse 0 62 19 M
mouse 32 55 15 M
mouse 32 42 11 M
mouse 0 42 11 m
sleep 0.3
[ "$(row_of Zap)" = 11 ] || { echo "FAIL: dragged button on row $(row_of Zap)"; screen; exit 1; }

# Ctrl-L: the question, OK, the label's text.
keys C-l
wait_for "Label will be attached" || exit 1
keys Enter
wait_for "Add/Edit Label" || exit 1
keys "~W~idget" Enter
wait_for "Widget" || exit 1

keys F2
wait_for "Save as" || exit 1
check_repaint || exit 1
keys plan Enter
# The indicator shows the name as the file system holds it.
wait_for "$WORK_DIR/plan.DLG" || exit 1
[ -f "$WORK_DIR/plan.DLG" ] || { echo "FAIL: plan.DLG not written"; ls -l "$WORK_DIR"; exit 1; }
sig="$(head -c 4 "$WORK_DIR/plan.DLG" | od -An -tx1 | tr -d ' \n')"
[ "$sig" = "d0ab3412" ] || { echo "FAIL: signature '$sig'"; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

# Second start with the name, without extension, on the command line.
tm kill-server 2>/dev/null
start_talvex "$1" plan
wait_for "plan.DLG" || exit 1
screen | grep -qF "NONAME.DLG" && { echo "FAIL: design not named"; screen; exit 1; }
screen | grep -qF "New file" && { echo "FAIL: file not found"; screen; exit 1; }
screen | grep -qF " Talvex " || { echo "FAIL: title"; screen; exit 1; }
wait_for "Widget" || exit 1
[ "$(row_of Zap)" = 11 ] || { echo "FAIL: loaded button on row $(row_of Zap)"; screen; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

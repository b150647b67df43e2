#!/usr/bin/env bash
# C++ mode: a dialog with a button and a class name of its own, written as
# type 2 source on the Screen: korvun2 (beside the program, found by the
# default configuration) writes the class, the screen is drawn again in full
# after the program ran, the Source window shows the class, and no file is
# left behind. Then type 1 to a File: korvun1 writes the named file only.
source "$(dirname "$0")/tmux.sh"

CFG_LANGUAGE=1 start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

design_one_button l TPlanDialog || exit 1
write_type2_to_screen || exit 1
# Back from the program, the whole screen was drawn again.
check_repaint || exit 1
# The design dialog stays in front; F6 brings the Source window forward.
keys F6
wait_for "Esc Close" || exit 1
wait_for "class TPlanDialog : public TDialog" || exit 1
keys PageDown
wait_for 'new TButton(' || exit 1
keys Escape
wait_for "F4 Select All" || exit 1

ls "$WORK_DIR" | grep -v -e '^cfg$' && { echo "FAIL: files left behind"; exit 1; }

# Type 1 to a File: korvun1 writes the function where the user said, and
# nothing else is left in the directory.
keys M-p
wait_for "Write type 1 source code" || exit 1
keys 1
wait_for "Source Destination" || exit 1
keys Enter
wait_for "Save source code as" || exit 1
wait_for "*.SRC" || exit 1
keys C-y plan.SRC Enter
for _ in $(seq 50); do [ -s "$WORK_DIR/plan.SRC" ] && break; sleep 0.1; done
grep -q '^TDialog\* makeDialog()' "$WORK_DIR/plan.SRC" || { echo "FAIL: no function in plan.SRC"; exit 1; }
grep -q 'new TButton(' "$WORK_DIR/plan.SRC" || { echo "FAIL: no button in plan.SRC"; exit 1; }
wait_for "F4 Select All" || exit 1
check_repaint || exit 1
ls "$WORK_DIR" | grep -v -e '^cfg$' -e '^plan\.SRC$' && { echo "FAIL: files left behind"; exit 1; }

keys M-x
wait_for "Save changes" || exit 1
keys n
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

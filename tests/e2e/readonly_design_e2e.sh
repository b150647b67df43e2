#!/usr/bin/env bash
# As a user that is not root: a design the user may only read (mode 444, in a
# directory the user may not write) opens from the command line, and F2
# reports which file cannot be written and why, leaving the file as it was.
source "$(dirname "$0")/tmux.sh"
other_user_prefix "$1" >/dev/null || { echo "SKIP: cannot run the program as a user that is not root"; exit 0; }

# A design saved by a first run, then made read-only.
start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
keys F2
wait_for "Save as" || exit 1
keys plan Enter
wait_for "$WORK_DIR/plan.DLG" || exit 1
keys M-x
[ "$(wait_exit)" = "0" ] || { echo "FAIL: first run"; exit 1; }
tm kill-server 2>/dev/null
chmod 444 "$WORK_DIR/plan.DLG"
before="$(md5sum < "$WORK_DIR/plan.DLG")"

AS_OTHER_USER=1 start_talvex "$1" plan || { echo "FAIL: could not start as another user"; exit 1; }
wait_for "plan.DLG" || exit 1
screen | grep -qF "NONAME.DLG" && { echo "FAIL: the design did not open"; screen; exit 1; }
screen | grep -qF "Error" && { echo "FAIL: an error at start-up"; screen; exit 1; }
# A change, then F2: refused with the file's name and the reason.
keys F5
keys F2
wait_for "permission denied" || exit 1
screen | grep -qF "Cannot write" || { echo "FAIL: message"; screen; exit 1; }
keys Enter
[ "$(md5sum < "$WORK_DIR/plan.DLG")" = "$before" ] || { echo "FAIL: plan.DLG changed"; exit 1; }
[ ! -e "$WORK_DIR/plan.BKP" ] || { echo "FAIL: a backup appeared"; exit 1; }
# Leave without saving.
keys M-x
wait_for "has been modified" || exit 1
keys n
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# The Tools window, try mode and ordering mode with a real mouse: two samples
# are carried into the design (the second sized by dragging), the dialog is
# tried (Tab, typing, Esc), the two controls are put into the other tab order
# by clicks, and the script shows the records in that order.
source "$(dirname "$0")/tmux.sh"

# SGR mouse reports at 0-based screen cell X Y: press, release, motion with
# the left button down, motion without a button.
press()   { keys -l $'\e'"[<0;$(($1 + 1));$(($2 + 1))M"; }
release() { keys -l $'\e'"[<0;$(($1 + 1));$(($2 + 1))m"; }
drag()    { keys -l $'\e'"[<32;$(($1 + 1));$(($2 + 1))M"; }
hover()   { keys -l $'\e'"[<35;$(($1 + 1));$(($2 + 1))M"; }
click()   { press "$1" "$2"; sleep 0.2; release "$1" "$2"; sleep 0.6; }

# A new design named "order" (the program offers it as a new file).
start_talvex "$1" order
wait_for "New file" || exit 1
keys Enter
wait_for "order.DLG" || exit 1
# The Tools window, titled with the target language, beside the design.
wait_for " Pas " || exit 1
wait_for " ABC " || exit 1

# " ABC " (an input line): picked up, carried into the design dialog (whose
# interior starts at screen cell 11,4) and dropped with a click.
click 66 7
hover 40 9; sleep 0.2; hover 30 8; sleep 0.5
check_repaint || exit 1
click 30 8
# " 123 " (a long-integer line): dropped and sized at once by the held button.
click 66 9
hover 30 12; sleep 0.5
press 30 12; sleep 0.2
drag 35 12; sleep 0.2; drag 40 12; sleep 0.3
release 40 12; sleep 0.5
check_repaint || exit 1

# A carry taken off the desktop is dropped: nothing is added.
click 66 7
hover 40 10; sleep 0.3; hover 40 0; sleep 0.5
click 30 16

# Try: the menu bar is empty, the Tools window hidden; type into the first
# line, Tab to the second, leave with Esc.
keys F9
wait_for "F9 Exit Try Mode" || exit 1
screen | head -1 | grep -q "File" && { echo "FAIL: menu bar shown during the try"; screen; exit 1; }
screen | grep -q " Pas " && { echo "FAIL: Tools window shown during the try"; screen; exit 1; }
keys -l "abc"
keys Tab
keys -l "12"
sleep 0.3
screen | grep -q "abc" || { echo "FAIL: typing in the try"; screen; exit 1; }
# (The terminal is compared with the program's repaint after the try: tmux
# reports a row of blanks, such as the empty menu bar, differently when it
# was written over text.)
keys Escape
wait_for "F4 Select All" || exit 1
wait_for " Pas " || exit 1
check_repaint || exit 1

# Ordering mode: the long-integer line first, then the input line.
keys F8
wait_for "Entering ordering mode" || exit 1
keys Enter
wait_for "F8 Exit Ordering Mode" || exit 1
click 35 12
click 25 8
keys F8
wait_for "Exiting Ordering Mode" || exit 1
keys Enter
wait_for "F4 Select All" || exit 1

write_script order || exit 1
# Two records, the long-integer line (7) first; the dropped line has its
# bottom right corner under the click (dialog cell 20,5), the sized one
# reaches the release (dialog cell 30,9).
kinds="$(grep -a -E '^(4|7)  "' "$WORK_DIR/order.SCP" | cut -c1 | tr -d '\n')"
[ "$kinds" = "74" ] || { echo "FAIL: record order '$kinds'"; cat "$WORK_DIR/order.SCP"; exit 1; }
grep -a -A1 '^7  "TInputLong"' "$WORK_DIR/order.SCP" | grep -q -E '^  [0-9]+ 9 31 10 ' ||
  { echo "FAIL: sized line"; cat "$WORK_DIR/order.SCP"; exit 1; }
grep -a -A1 '^4  "TInputLine"' "$WORK_DIR/order.SCP" | grep -q -E '^  [0-9]+ 5 21 6 ' ||
  { echo "FAIL: dropped line"; cat "$WORK_DIR/order.SCP"; exit 1; }

keys M-x
wait_for "Save changes?" || exit 1
keys n
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# One control of each kind this design adds from the Add menu: check boxes,
# radio buttons, multi-state check boxes, a list box with its scroll bar, a
# memo, a horizontal and a vertical scroll bar. Each new one lands in the
# dialog's bottom right corner and is moved away with the arrow keys; the
# design is saved with F2; a second start with its name shows them all, writes
# their script records, and deletes them all.
source "$(dirname "$0")/tmux.sh"

# Alt-A, then the item's letter; waits for the dialog's title.
add() { keys M-a; sleep 0.2; keys "$1"; wait_for "$2" || exit 1; }
move() { keys -N "$2" "$1"; sleep 0.3; }

start_talvex "$1"
wait_for "NONAME.DLG" || exit 1

# Check boxes with the item "Apple": to the dialog's top left.
add c "Add/Edit Checkboxes"
keys Tab Tab Apple Enter
wait_for "Apple" || exit 1
move Up 14
move Left 44

# Radio buttons "Banana", multi-state check boxes "Cherry".
add r "Add/Edit RadioButtons"
keys Tab Tab Banana Enter
wait_for "Banana" || exit 1
move Up 12
move Left 40
add t "Add/Edit MultiCheckboxes"
keys Tab Tab Cherry Enter
wait_for "Cherry" || exit 1
move Up 10
move Left 40

# A list box with its scroll bar (checked with Space), moved left together.
add x "Add/Edit Listbox"
keys Tab Tab Tab Tab Space Enter
wait_for "Item 1" || exit 1
move Left 8

# A memo, moved up; a horizontal and a vertical scroll bar stay in the corner.
add m "Add/Edit Memo Field"
keys Enter
sleep 0.3
move Up 8
add h "Add/Edit Scrollbar"
keys Enter
sleep 0.3
add v "Add/Edit Scrollbar"
keys Enter
sleep 0.3

for t in Apple Banana Cherry "Item 1"; do
  screen | grep -qF "$t" || { echo "FAIL: '$t' not shown"; screen; exit 1; }
done
before="$(screen)"

keys F2
wait_for "Save as" || exit 1
keys kinds Enter
wait_for "$WORK_DIR/kinds.DLG" || exit 1
[ -f "$WORK_DIR/kinds.DLG" ] || { echo "FAIL: kinds.DLG not written"; ls -l "$WORK_DIR"; exit 1; }
# The design dialog's record (after the signature, its type and its view
# record) counts its sub-views: the eight controls, the background and the frame.
count_of() { od -An -tu2 -j 28 -N 2 "$WORK_DIR/kinds.DLG" | tr -d ' '; }
[ "$(count_of)" = 10 ] || { echo "FAIL: $(count_of) sub-views saved"; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

# Second start with the name: the same controls at the same places.
tm kill-server 2>/dev/null
start_talvex "$1" kinds
wait_for "kinds.DLG" || exit 1
wait_for "Cherry" || exit 1
for t in Apple Banana Cherry "Item 1"; do
  [ "$(echo "$before" | grep -nF "$t" | head -1 | cut -d: -f1)" = "$(row_of "$t")" ] \
    || { echo "FAIL: '$t' moved"; screen; exit 1; }
done
# "Operations | Write script file..." to the name offered: one record per
# control.
write_script kinds || exit 1
heads="$(tr -d '\r' <"$WORK_DIR/kinds.SCP" | grep -E '^[0-9-]' | cut -c1-12 | tr '\n' '|')"
# The list box's scroll bar comes right before it; the memo has no bars here.
want='0  "TDialog"|8 "TCheckBox|9 "TRadioBut|10 "TMultiCh|13 "TScrollB|11 "TListBox|12 "TMemo" "|13 "TScrollB|13 "TScrollB|-1|'
[ "$heads" = "$want" ] || { echo "FAIL: script heads '$heads'"; cat "$WORK_DIR/kinds.SCP"; exit 1; }

# The loaded list box still owns its scroll bar and the memo and clusters
# load whole: F4 selects all, Ctrl-Del (after the question) deletes all, and
# F2 writes a design without any control.
keys F4
sleep 0.3
keys C-Delete
wait_for "Delete all selected controls?" || exit 1
keys Enter
sleep 0.5
keys F2
wait_for "Saved as" || exit 1
sleep 0.3
[ "$(count_of)" = 2 ] || { echo "FAIL: $(count_of) sub-views left"; exit 1; }
[ -f "$WORK_DIR/kinds.BKP" ] || { echo "FAIL: no backup"; ls -l "$WORK_DIR"; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

#!/usr/bin/env bash
# talvex --source1 and --source2: the real program runs the configured
# conversion program on a design's script without a screen, as the menu
# does; the program's error lines come on standard error and its exit code
# is talvex's.
# Usage: batch_source.sh TALVEX_BINARY TESTS_OUTPUT_DIR EXAMPLE_DIR (korvun1,
# korvun2, lemnax1 and lemnax2 beside talvex; the example's LABELS.DLG has a
# class name of its own, as type 2 source needs)
set -u
talvex=$1
here=$2
design=$3/LABELS.DLG
bindir=$(dirname "$talvex")
source "$(dirname "$0")/batch_support.sh"

# A configuration in C++ mode naming the type 1 and type 2 programs.
configure() { write_configuration 1 lemnax1 lemnax2 lemnaxr "$1" "$2" korvunr; }

# What the programs of each language make of the design's script, run by
# hand (the output's name is written into it), and the same through talvex
# (type 2 Pascal would need a pointer name starting with P: type 1 there).
for lang in cpp:korvun:12 pascal:lemnax:1; do
  name=${lang%%:*}
  prog=${lang#*:}
  kinds=${prog#*:}
  prog=${prog%%:*}
  mkdir -p "$work/byhand-$name"
  "$talvex" --script "$design" --lang "$name" -o "$work/byhand-$name/TALTMP.SCP"
  for kind in $(echo "$kinds" | grep -o .); do
    (cd "$work/byhand-$name" && "$bindir/$prog$kind" TALTMP.SCP "labels.$kind" error.log) ||
      fail "$prog$kind by hand"
    mkdir -p "$work/$name"
    run --source$kind "$design" --lang "$name" -o "$work/$name/labels.$kind"
    [ "$rc" -eq 0 ] || fail "--source$kind --lang $name: exit code $rc ($err)"
    [ -z "$out$err" ] || fail "--source$kind --lang $name printed '$out$err'"
    cmp -s "$work/$name/labels.$kind" "$work/byhand-$name/labels.$kind" ||
      fail "--source$kind --lang $name: output differs from $prog$kind's"
  done
done
# Without -o: the design's name with the extension of the kind.
cp "$design" "$work/plan.DLG"
run --source2 "$work/plan" --lang cpp
[ "$rc" -eq 0 ] && [ -f "$work/plan.CPP" ] || fail "--source2 without -o: $rc, $(ls "$work")"
# korvun2's own refusal of a design whose class is TDialog: its log, its code.
run --source2 "$here/designs/LABELLED.DLG" --lang cpp -o "$work/labelled.cpp"
[ "$rc" -eq 1 ] || fail "class TDialog: exit code $rc"
case "$err" in *$'TALTMP.SCP(3)\nexpected a Class Name other than TDialog'*) ;; *) fail "class TDialog: '$err'" ;; esac

# A program that fails with an error log: its lines on standard error, its
# exit code.
cat >"$work/badconv" <<'SH'
#!/bin/sh
printf 'TALTMP.SCP(12)\r\nexpected a name\r\n' > "$3"
exit 1
SH
cat >"$work/exit3" <<'SH'
#!/bin/sh
exit 3
SH
chmod +x "$work/badconv" "$work/exit3"
configure "$work/badconv" "$work/exit3"
run --source1 "$here/designs/LABELLED.DLG" -o "$work/bad.src"
[ "$rc" -eq 1 ] || fail "failing program: exit code $rc"
[ "$err" = $'TALTMP.SCP(12)\nexpected a name' ] || fail "failing program: standard error '$err'"
run --source2 "$here/designs/LABELLED.DLG" -o "$work/bad.cpp"
[ "$rc" -eq 3 ] || fail "exit 3: exit code $rc"
[ -z "$err" ] || fail "exit 3: standard error '$err'"

# A program that is nowhere, a design that is not one.
configure nowhere-conv korvun2
run --source1 "$here/designs/LABELLED.DLG" -o "$work/x.src"
[ "$rc" -eq 1 ] && [ "$err" = "talvex: Can't locate 'nowhere-conv'" ] || fail "missing program: $rc '$err'"
printf 'not a design' >"$work/text.DLG"
run --source2 "$work/text.DLG" -o "$work/y.cpp"
[ "$rc" -eq 1 ] && [ ! -e "$work/y.cpp" ] || fail "not a design: $rc"
case "$err" in *"not readable as a dialog box"*) ;; *) fail "not a design: '$err'" ;; esac

[ "$failures" -eq 0 ] || exit 1
echo "batch source commands: all passed"

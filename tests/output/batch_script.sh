#!/usr/bin/env bash
# talvex --script: the real program writes, without a screen, exactly the
# hand-worked scripts of the fixture designs; failures give one line on
# standard error, a non-zero exit code and no output file.
# Usage: batch_script.sh TALVEX_BINARY TESTS_OUTPUT_DIR
set -u
talvex=$1
here=$2
source "$(dirname "$0")/batch_support.sh"

# Success: exit code 0, nothing printed, the file equal to the golden script.
expect_script() { # file golden what
  [ "$rc" -eq 0 ] || fail "$3: exit code $rc ($err)"
  [ -z "$out$err" ] || fail "$3: printed '$out$err'"
  cmp -s "$1" "$2" || fail "$3: $1 differs from $2"
}

# Failure: a non-zero exit code, one line on standard error naming Word,
# nothing on standard output, and no output file.
expect_failure() { # outputfile word what
  [ "$rc" -ne 0 ] || fail "$3: exit code 0"
  [ -z "$out" ] || fail "$3: printed '$out' on standard output"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$3: standard error is not one line: '$err'"
  case "$err" in *"$2"*) ;; *) fail "$3: '$err' does not name '$2'" ;; esac
  [ ! -e "$1" ] || fail "$3: $1 was written"
}

for design in ONEBTN LABELLED QUOTING NOTITLE VERSION0 TEXTS KINDS; do
  run --script "$here/designs/$design.DLG" -o "$work/$design.SCP" --lang pascal
  expect_script "$work/$design.SCP" "$here/scripts/$design.SCP" "$design"
done

run --script "$here/designs/LABELLED.DLG" --lang cpp -o "$work/cpp.SCP"
expect_script "$work/cpp.SCP" "$here/scripts/LABELLED.cpp.SCP" "--lang cpp"
run --script "$here/designs/TEXTS.DLG" --lang cpp -o "$work/textscpp.SCP"
expect_script "$work/textscpp.SCP" "$here/scripts/TEXTS.cpp.SCP" "TEXTS --lang cpp"
run --script "$here/designs/KINDS.DLG" --lang cpp -o "$work/kinds-cpp.SCP"
expect_script "$work/kinds-cpp.SCP" "$here/scripts/KINDS.cpp.SCP" "KINDS --lang cpp"

# Without --lang the configuration's language counts: none means Pascal ...
run --script "$here/designs/LABELLED.DLG" -o "$work/nocfg.SCP"
expect_script "$work/nocfg.SCP" "$here/scripts/LABELLED.SCP" "no configuration"
# ... and a configuration with Language 1 means C++.
{ printf 'TTTT\001\000'; head -c 499 /dev/zero; } >"$TALVEX_CONFIG_DIR/talvex.cfg"
run --script "$here/designs/LABELLED.DLG" -o "$work/cfg.SCP"
expect_script "$work/cfg.SCP" "$here/scripts/LABELLED.cpp.SCP" "configured C++"
# A damaged configuration is no guess: the language must then be named.
printf 'XXXX' >"$TALVEX_CONFIG_DIR/talvex.cfg"
run --script "$here/designs/LABELLED.DLG" -o "$work/badcfg.SCP"
expect_failure "$work/badcfg.SCP" "--lang" "damaged configuration"
run --script "$here/designs/LABELLED.DLG" -o "$work/badcfg.SCP" --lang pascal
expect_script "$work/badcfg.SCP" "$here/scripts/LABELLED.SCP" "damaged configuration with --lang"
rm "$TALVEX_CONFIG_DIR/talvex.cfg"

# Without -o the script goes beside the design, named like it with .SCP;
# ".DLG" is added to a design named without an extension.
cp "$here/designs/ONEBTN.DLG" "$work/plan.DLG"
run --script "$work/plan"
expect_script "$work/plan.SCP" "$here/scripts/ONEBTN.SCP" "default output name"
# An existing output is replaced.
printf 'old contents, longer than nothing at all' >"$work/old.SCP"
run --script "$work/plan.DLG" -o "$work/old.SCP"
expect_script "$work/old.SCP" "$here/scripts/ONEBTN.SCP" "replaced output"

run --script "$work/missing.DLG" -o "$work/missing.SCP"
expect_failure "$work/missing.SCP" "missing.DLG" "missing design"
printf 'not a design at all\n' >"$work/text.DLG"
run --script "$work/text.DLG" -o "$work/text.SCP"
expect_failure "$work/text.SCP" "not readable as a dialog box" "text file as design"
head -c 300 "$here/designs/LABELLED.DLG" >"$work/cut.DLG"
run --script "$work/cut.DLG" -o "$work/cut.SCP"
expect_failure "$work/cut.SCP" "cut.DLG" "damaged design"
run --script "$work/plan.DLG" -o "$work/nodir/x.SCP"
expect_failure "$work/nodir/x.SCP" "Error writing $work/nodir/x.SCP" "unwritable output"
run --script "$work/plan.DLG" -o "$work/plan.DLG"
expect_failure "$work/none" "plan.DLG" "output over the design"
cmp -s "$work/plan.DLG" "$here/designs/ONEBTN.DLG" || fail "the design was overwritten"
run --script "$work/plan.DLG" --lang basic
expect_failure "$work/none" "--lang" "unknown language"
[ "$rc" -eq 2 ] || fail "a wrong command line gives $rc, not 2"

run --help
[ "$rc" -eq 0 ] && grep -q -- "--script DESIGN" "$work/stdout" || fail "--help does not list --script"

[ "$failures" -eq 0 ] || exit 1
echo "batch script: all cases passed"

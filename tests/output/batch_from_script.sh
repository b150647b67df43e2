#!/usr/bin/env bash
# talvex --from-script: the design a script describes, built without a screen;
# script -> design -> script gives the same bytes for every fixture design in
# both languages (and for the designs that once broke the program); a script that does not read gives one line naming the file
# and the line, exit code 1 and no design.
# Usage: batch_from_script.sh TALVEX_BINARY TESTS_OUTPUT_DIR
set -u
talvex=$1
here=$2
source "$(dirname "$0")/batch_support.sh"

for design in "$here"/designs/*.DLG "$here"/../designfile/repro/*.DLG; do
  base=$(basename "$design" .DLG)
  for lang in pascal cpp; do
    "$talvex" --script "$design" --lang "$lang" -o "$work/$base.$lang.SCP" || { fail "$base $lang: no script"; continue; }
    # The language is the script's own.
    run --from-script "$work/$base.$lang.SCP" -o "$work/$base.$lang.DLG"
    [ "$rc" -eq 0 ] && [ -z "$out$err" ] || { fail "$base $lang: exit code $rc ($out$err)"; continue; }
    "$talvex" --script "$work/$base.$lang.DLG" --lang "$lang" -o "$work/$base.$lang.again.SCP"
    cmp -s "$work/$base.$lang.SCP" "$work/$base.$lang.again.SCP" ||
      fail "$base $lang: script -> design -> script differs: $(diff "$work/$base.$lang.SCP" "$work/$base.$lang.again.SCP" | head -6)"
  done
done

# Without -o: the script's name with .DLG; ".SCP" added to a bare name.
cp "$here/scripts/ONEBTN.SCP" "$work/plan.SCP"
run --from-script "$work/plan"
[ "$rc" -eq 0 ] && [ -f "$work/plan.DLG" ] || fail "--from-script without -o: $rc, $(ls "$work")"

# Scripts that do not read: one line naming the file and the line, no design,
# an existing design left as it was.
head -n 7 "$here/scripts/ONEBTN.SCP" >"$work/cut.SCP"
sed '4s/.*/  10 2 seventy 20 4163 4163 65535 65535 0 0/' "$here/scripts/ONEBTN.SCP" >"$work/word.SCP"
for bad in cut word; do
  run --from-script "$work/$bad.SCP" -o "$work/$bad.DLG"
  [ "$rc" -eq 1 ] && [ ! -e "$work/$bad.DLG" ] && [ -z "$out" ] || fail "$bad script: exit code $rc"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$bad script: '$err' is not one line"
  case "$err" in "talvex: $work/$bad.SCP("[0-9]*"): "*) ;; *) fail "$bad script: '$err'" ;; esac
done
cp "$here/designs/ONEBTN.DLG" "$work/kept.DLG"
run --from-script "$work/word.SCP" -o "$work/kept.DLG"
[ "$rc" -eq 1 ] && cmp -s "$work/kept.DLG" "$here/designs/ONEBTN.DLG" || fail "bad script over a design: $rc"
run --from-script "$work/none.SCP" -o "$work/none.DLG"
[ "$rc" -eq 1 ] && [ ! -e "$work/none.DLG" ] || fail "missing script: $rc"
case "$err" in "talvex: $work/none.SCP: "*) ;; *) fail "missing script: '$err'" ;; esac

[ "$failures" -eq 0 ] || exit 1
echo "batch from-script command: all passed"

#!/usr/bin/env bash
# talvex --resource: the real program runs the configured resource program on
# a design's script as "Write resource file..." does (PROGRAM SCRIPT
# RESOURCEFILE KEY ERRORLOG), refuses an existing file of the wrong kind, and
# passes on the program's error lines and exit code.
# Usage: batch_resource.sh TALVEX_BINARY TESTS_OUTPUT_DIR (lemnaxr and korvunr
# beside talvex)
set -u
talvex=$1
here=$2
bindir=$(cd "$(dirname "$talvex")" && pwd)
source "$(dirname "$0")/batch_support.sh"
designs=$here/designs

# What lemnaxr and korvunr make of the script by hand, and the same through
# talvex (no configuration: the default programs beside talvex). LABELLED has
# no resource key: its file name is the key; QUOTING's own key is R"K\.
for lang in pascal:lemnaxr cpp:korvunr; do
  name=${lang%%:*}
  prog=${lang#*:}
  mkdir -p "$work/$name"
  for d in LABELLED:LABELLED QUOTING:'R"K\' KINDS:OWNKEY; do
    design=${d%%:*}
    key=${d#*:}
    "$talvex" --script "$designs/$design.DLG" --lang "$name" -o "$work/$name/TALTMP.SCP"
    (cd "$work/$name" && "$bindir/$prog" TALTMP.SCP "byhand.REZ" "$key" error.log) || fail "$prog $design by hand"
    keyopt=()
    [ "$design" = KINDS ] && keyopt=(--key OWNKEY)
    # Added to the same file one after the other, as by hand.
    run --resource "$designs/$design.DLG" --lang "$name" -o "$work/$name/talvex.REZ" "${keyopt[@]}"
    [ "$rc" -eq 0 ] || fail "--resource $design --lang $name: exit code $rc ($err)"
    [ -z "$out$err" ] || fail "--resource $design --lang $name printed '$out$err'"
  done
  cmp -s "$work/$name/talvex.REZ" "$work/$name/byhand.REZ" || fail "--resource --lang $name: differs from $prog's file"
done

# Without -o: the design's name with .REZ.
cp "$designs/ONEBTN.DLG" "$work/plan.DLG"
run --resource "$work/plan" --lang pascal
[ "$rc" -eq 0 ] && [ -f "$work/plan.REZ" ] || fail "--resource without -o: $rc, $(ls "$work")"

# An existing file of the wrong kind is refused before the program runs and
# stays as it was.
check_refused() { # file line what
  local before
  before=$(md5sum <"$1")
  [ "$rc" -eq 1 ] || fail "$3: exit code $rc"
  [ "$err" = "talvex: $2" ] || fail "$3: standard error '$err'"
  [ "$(md5sum <"$1")" = "$before" ] || fail "$3: $1 changed"
}
printf 'plain text' >"$work/text.REZ"
run --resource "$designs/ONEBTN.DLG" --lang pascal -o "$work/text.REZ"
check_refused "$work/text.REZ" "$work/text.REZ exists and is not a resource or EXE file" "not a resource file"
run --resource "$designs/ONEBTN.DLG" --lang cpp -o "$work/pascal/talvex.REZ"
check_refused "$work/pascal/talvex.REZ" "Cannot write C++ resource to Pascal resource file" "C++ into Pascal"
run --resource "$designs/ONEBTN.DLG" --lang pascal -o "$work/cpp/talvex.REZ"
check_refused "$work/cpp/talvex.REZ" "Cannot write Pascal resource to C++ resource file" "Pascal into C++"

# Keys: one the key dialog would not take is a wrong command line; a file
# name that makes no key asks for --key.
for key in "two words" "" "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; do
  run --resource "$designs/ONEBTN.DLG" --lang pascal -o "$work/key.REZ" --key "$key"
  [ "$rc" -eq 2 ] && [ ! -e "$work/key.REZ" ] || fail "key '$key': exit code $rc"
  case "$err" in "talvex: a resource key has 1 to 25 characters and no spaces"*) ;; *) fail "key '$key': '$err'" ;; esac
done
cp "$designs/ONEBTN.DLG" "$work/my plan.DLG"
run --resource "$work/my plan.DLG" --lang pascal -o "$work/key.REZ"
[ "$rc" -eq 1 ] && [ ! -e "$work/key.REZ" ] || fail "key from 'my plan': exit code $rc"
case "$err" in *"not \"my plan\"; name one with --key") ;; *) fail "key from 'my plan': '$err'" ;; esac
run --script "$designs/ONEBTN.DLG" --key K
[ "$rc" -eq 2 ] && [ "$err" = "talvex: --key goes with --resource" ] || fail "--key with --script: $rc '$err'"

# The program's command line, its error lines and its exit code.
cat >"$work/fakeres" <<'SH'
#!/bin/sh
printf '%s|' "$@" >"$(dirname "$0")/args"
printf 'TALTMP.SCP(3)\r\nexpected a key\r\n' >"$4"
exit 1
SH
cat >"$work/exit2" <<'SH'
#!/bin/sh
exit 2
SH
chmod +x "$work/fakeres" "$work/exit2"
write_configuration 0 lemnax1 lemnax2 "$work/fakeres" korvun1 korvun2 "$work/exit2"
run --resource "$designs/QUOTING.DLG" -o "$work/fake.REZ"
[ "$rc" -eq 1 ] || fail "failing program: exit code $rc"
[ "$err" = $'TALTMP.SCP(3)\nexpected a key' ] || fail "failing program: standard error '$err'"
[ "$(cat "$work/args")" = "TALTMP.SCP|$work/fake.REZ|R\"K\\|error.log|" ] || fail "program's command line: $(cat "$work/args")"
run --resource "$designs/ONEBTN.DLG" --lang cpp -o "$work/fake.REZ"
[ "$rc" -eq 2 ] && [ -z "$err" ] || fail "exit 2: $rc '$err'"

# A program that is nowhere, a design that is not one.
write_configuration 0 lemnax1 lemnax2 nowhere-res korvun1 korvun2 korvunr
run --resource "$designs/ONEBTN.DLG" -o "$work/x.REZ"
[ "$rc" -eq 1 ] && [ "$err" = "talvex: Can't locate 'nowhere-res'" ] || fail "missing program: $rc '$err'"
printf 'not a design' >"$work/text.DLG"
run --resource "$work/text.DLG" --lang cpp -o "$work/y.REZ"
[ "$rc" -eq 1 ] && [ ! -e "$work/y.REZ" ] || fail "not a design: $rc"
case "$err" in *"not readable as a dialog box"*) ;; *) fail "not a design: '$err'" ;; esac

[ "$failures" -eq 0 ] || exit 1
echo "batch resource command: all passed"

#!/usr/bin/env bash
# Installs the designer into a fresh prefix, builds the example project with
# find_package(Talvex) and talvex_add_dialogs, runs its check, and sees a
# changed design generate its source again.
# Usage: dialogs_project.sh BUILD_DIR EXAMPLE_DIR
set -u
build=$1
example=$2
talvex=$build/talvex
source "$(dirname "$0")/../output/batch_support.sh"
# Stops at the first failure.
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/inst" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }
cp -r "$example" "$work/src"
cmake -S "$work/src" -B "$work/b" -G Ninja -DCMAKE_PREFIX_PATH="$work/inst" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/b" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }
grep -qF "Talvex: ENTRY.DLG -> ENTRY.CPP" "$work/build.log" || { cat "$work/build.log"; fail "ENTRY.CPP not generated"; }
grep -qF "class TLabelsDialog : public TDialog" "$work/b/talvex_dialogs/LABELS.CPP" || fail "LABELS.CPP has no dialog class"

# Both dialogs are built with every view of their designs (frame included).
counts=$("$work/b/dialogs_example" --count) || fail "dialogs_example --count"
[ "$counts" = $'Labels 4\nTexts 13' ] || fail "views: '$counts'"

# A changed design is converted again, the other is not.
sleep 1
touch "$work/src/ENTRY.DLG"
cmake --build "$work/b" >"$work/rebuild.log" 2>&1 || { cat "$work/rebuild.log"; fail "rebuild"; }
grep -qF "Talvex: ENTRY.DLG -> ENTRY.CPP" "$work/rebuild.log" || { cat "$work/rebuild.log"; fail "ENTRY.DLG not converted again"; }
grep -qF "LABELS.DLG" "$work/rebuild.log" && { cat "$work/rebuild.log"; fail "LABELS.DLG converted again"; }
echo "example project: built"

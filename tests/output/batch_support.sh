# Shared by the scripts that run talvex without a screen: source it after
# setting talvex (the binary). Gives a work directory (removed on exit), an
# empty configuration directory of our own (no configuration file), fail
# (counts failures) and run (sets rc, out and err).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TALVEX_CONFIG_DIR="$work/cfg"
mkdir -p "$TALVEX_CONFIG_DIR"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs talvex with the arguments; sets rc, and out/err to what it printed.
run() {
  "$talvex" "$@" </dev/null >"$work/stdout" 2>"$work/stderr"
  rc=$?
  out=$(cat "$work/stdout")
  err=$(cat "$work/stderr")
}

# Writes a configuration: the language (0 Pascal, 1 C++), then the six
# conversion programs (Pascal source 1, source 2, resource; C++ the same).
write_configuration() { # language p1 p2 pr c1 c2 cr
  field() { printf "\\$(printf %03o ${#1})%s" "$1"; head -c $((70 - ${#1})) /dev/zero; }
  { printf "TTTT\\$(printf %03o "$1")\000\000\000"; head -c 71 /dev/zero; shift
    for p in "$@"; do field "$p"; done; } >"$TALVEX_CONFIG_DIR/talvex.cfg"
}

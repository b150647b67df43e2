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

# Helpers for driving the real program in a private tmux server.
# Usage: source this file, then: start_talvex BINARY [ARGS...]; keys ...; screen; wait_for TEXT; stop_talvex
set -u
TMUX_SOCKET="talvex-e2e-$$"
TMUX_SESSION=talvex
EXIT_FILE="$(mktemp)"
WORK_DIR="$(mktemp -d)"

tm() { tmux -L "$TMUX_SOCKET" "$@"; }

# A valid configuration file with the defaults, so that start-up does not ask.
write_talvex_cfg() {  # $1 = directory
  mkdir -p "$1"
  { printf 'TTTT\000\000\001\000'; head -c 71 /dev/zero
    for n in lemnax1.exe lemnax2.exe lemnaxr.exe korvun1.exe korvun2.exe korvunr.exe; do
      printf '\013%s' "$n"; head -c 59 /dev/zero
    done; } > "$1/talvex.cfg"
}

# The command that runs the program as a user that is not root: empty when
# the tests run as such a user already; fails when that is not possible.
other_user_prefix() {  # $1 = the program
  [ "$(id -u)" != 0 ] && return 0
  command -v setpriv >/dev/null || return 1
  local p="setpriv --reuid=65534 --regid=65534 --clear-groups"
  $p test -x "$1" || return 1
  echo "$p"
}

# AS_OTHER_USER=1 runs the program as a user that is not root (see above).
start_talvex() {
  local bin="$1"; shift
  local prefix=""
  rm -f "$EXIT_FILE"
  # FIRST_START=1 leaves the configuration directory empty.
  mkdir -p "$WORK_DIR/cfg"
  [ "${FIRST_START:-0}" = 1 ] || write_talvex_cfg "$WORK_DIR/cfg"
  if [ "${AS_OTHER_USER:-0}" = 1 ]; then
    prefix="$(other_user_prefix "$bin")" || return 1
    chmod 755 "$WORK_DIR" "$WORK_DIR/cfg"
    chmod 644 "$WORK_DIR/cfg/talvex.cfg" 2>/dev/null
  fi
  tm new-session -d -s "$TMUX_SESSION" -x 80 -y 25 -c "$WORK_DIR" \
     "TERM=xterm-256color TALVEX_CONFIG_DIR='$WORK_DIR/cfg' $prefix '$bin' $*; echo \$? > '$EXIT_FILE'; sleep 30"
}

screen() { tm capture-pane -p -t "$TMUX_SESSION"; }
keys() { tm send-keys -t "$TMUX_SESSION" "$@"; }

# Waits up to 10 s for TEXT to appear on the screen.
wait_for() {
  local text="$1" i
  for i in $(seq 1 100); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: '$text' did not appear. Screen:"; screen
  return 1
}

# Waits up to 10 s for the program to end; prints its exit code.
wait_exit() {
  local i
  for i in $(seq 1 100); do
    if [ -s "$EXIT_FILE" ]; then cat "$EXIT_FILE"; return 0; fi
    sleep 0.1
  done
  echo "timeout"
  return 1
}

stop_talvex() {
  tm kill-server 2>/dev/null || true
  rm -rf "$EXIT_FILE" "$WORK_DIR"
}
trap stop_talvex EXIT

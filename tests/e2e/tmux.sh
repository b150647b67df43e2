# Helpers for driving the real program in a private tmux server.
# Usage: source this file, then: start_talvex BINARY [ARGS...]; keys ...; screen; wait_for TEXT; stop_talvex
set -u
TMUX_SOCKET="talvex-e2e-$$"
TMUX_SESSION=talvex
EXIT_FILE="$(mktemp)"
WORK_DIR="$(mktemp -d)"

tm() { tmux -L "$TMUX_SOCKET" "$@"; }

start_talvex() {
  local bin="$1"; shift
  rm -f "$EXIT_FILE"
  tm new-session -d -s "$TMUX_SESSION" -x 80 -y 25 -c "$WORK_DIR" \
     "TERM=xterm-256color '$bin' $*; echo \$? > '$EXIT_FILE'; sleep 30"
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

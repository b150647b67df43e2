# Helpers for driving the real program in a private tmux server.
# Usage: source this file, then: start_talvex BINARY [ARGS...]; keys ...; screen; wait_for TEXT;
# check_repaint; stop_talvex
#
# The program sees TERM=$E2E_TERM (default tmux-256color, tmux's own; the test
# runner also runs every scenario with xterm-256color, as many users have it
# inside tmux) in a terminal of $E2E_SIZE (default 80x25).
set -u
TMUX_SOCKET="talvex-e2e-$$"
TMUX_SESSION=talvex
EXIT_FILE="$(mktemp)"
WORK_DIR="$(mktemp -d)"
E2E_TERM="${E2E_TERM:-tmux-256color}"
E2E_SIZE="${E2E_SIZE:-80x25}"
# The program's own full repaint of its screen, rewritten after each update,
# kept out of the program's working directory.
DUMP_DIR="$(mktemp -d)"
DUMP_FILE="$DUMP_DIR/screen.dump"

tm() { tmux -L "$TMUX_SOCKET" "$@"; }

# A valid configuration file with the defaults, so that start-up does not ask;
# CFG_LANGUAGE=1 makes C++ the target language.
write_talvex_cfg() {  # $1 = directory
  mkdir -p "$1"
  { if [ "${CFG_LANGUAGE:-0}" = 1 ]; then printf 'TTTT\001\000\001\000'; else printf 'TTTT\000\000\001\000'; fi
    head -c 71 /dev/zero
    for n in lemnax1 lemnax2 lemnaxr korvun1 korvun2 korvunr; do
      printf '\007%s' "$n"; head -c 63 /dev/zero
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
  # A server of its own for each start: one just killed may still be going.
  E2E_STARTS=$((${E2E_STARTS:-0} + 1))
  TMUX_SOCKET="talvex-e2e-$$-$E2E_STARTS"
  rm -f "$EXIT_FILE"
  # FIRST_START=1 leaves the configuration directory empty.
  mkdir -p "$WORK_DIR/cfg"
  [ "${FIRST_START:-0}" = 1 ] || write_talvex_cfg "$WORK_DIR/cfg"
  if [ "${AS_OTHER_USER:-0}" = 1 ]; then
    prefix="$(other_user_prefix "$bin")" || return 1
    chmod 755 "$WORK_DIR" "$WORK_DIR/cfg"
    chmod 644 "$WORK_DIR/cfg/talvex.cfg" 2>/dev/null
  fi
  # The program writes its repaint where any user may write.
  chmod 777 "$DUMP_DIR"
  rm -f "$DUMP_FILE"
  tm new-session -d -s "$TMUX_SESSION" -n main -x "${E2E_SIZE%x*}" -y "${E2E_SIZE#*x}" -c "$WORK_DIR" \
     "TERM=$E2E_TERM TALVEX_CONFIG_DIR='$WORK_DIR/cfg' TALVEX_SCREEN_DUMP='$DUMP_FILE' $prefix '$bin' $*; echo \$? > '$EXIT_FILE'; sleep 30"
  tm set-option -t "$TMUX_SESSION" status off
}

screen() { tm capture-pane -p -t "$TMUX_SESSION:main"; }
keys() { tm send-keys -t "$TMUX_SESSION:main" "$@"; }
# Screen row (1-based) of the first line showing TEXT; empty when none.
row_of() { screen | grep -nF -- "$1" | head -1 | cut -d: -f1; }
# An SGR mouse report: button code, column and row (1-based), M press / m release.
mouse() { keys -l $'\e[<'"$1;$2;$3$4"; sleep 0.15; }

# The screen of a window, one line per cell with its colours and attributes.
screen_cells() { tm capture-pane -e -p -t "$TMUX_SESSION:$1" | perl "$(dirname "${BASH_SOURCE[0]}")/screen_cells.pl"; }

# Waits up to 5 s for the terminal to show exactly what the program's own
# full repaint of its screen shows on a fresh terminal of the same size (in
# a second window): every cell, character and colours. Catches updates the
# terminal did not apply (repeats of non-ASCII characters) and changed cells
# the program did not write.
check_repaint() {
  local i shown=""
  tm kill-window -t "$TMUX_SESSION:ref" 2>/dev/null
  for i in $(seq 1 25); do
    if [ -s "$DUMP_FILE" ]; then
      cp "$DUMP_FILE" "$DUMP_DIR/repaint"
      tm new-window -d -t "$TMUX_SESSION" -n ref \
         "cat '$DUMP_DIR/repaint'; tmux -L '$TMUX_SOCKET' wait-for -S repainted; sleep 30"
      timeout 5 tmux -L "$TMUX_SOCKET" wait-for repainted
      shown="$(screen_cells main)"
      if [ "$shown" = "$(screen_cells ref)" ]; then
        tm kill-window -t "$TMUX_SESSION:ref"
        return 0
      fi
      tm kill-window -t "$TMUX_SESSION:ref"
    fi
    sleep 0.2
  done
  echo "FAIL: the terminal differs from the program's full repaint (TERM=$E2E_TERM)."
  echo "Terminal:"; screen
  echo "Full repaint:"
  tm new-window -d -t "$TMUX_SESSION" -n ref \
     "cat '$DUMP_DIR/repaint'; tmux -L '$TMUX_SOCKET' wait-for -S repainted; sleep 30"
  timeout 5 tmux -L "$TMUX_SOCKET" wait-for repainted
  tm capture-pane -p -t "$TMUX_SESSION:ref"
  echo "Differing cells (terminal <, repaint >):"
  diff <(echo "$shown") <(screen_cells ref) | head -20
  return 1
}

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

# "Operations | Write script file..." to the file offered, WORK_DIR/NAME.SCP
# for the design NAME; waits up to 5 s for the file.
write_script() {  # $1 = the design's name
  local i
  keys M-p
  wait_for "Write script file" || return 1
  keys p
  wait_for "Source Destination" || return 1
  keys Enter
  wait_for "Save script file as" || return 1
  keys Enter
  for i in $(seq 1 50); do [ -f "$WORK_DIR/$1.SCP" ] && return 0; sleep 0.1; done
  echo "FAIL: $1.SCP not written"; screen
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

# A new design's one button "~Go", and the dialog's class or pointer name
# typed through Edit | Dialog Parameters. $1 = the Alt key of that field (l
# for "C~l~ass Name" in C++ mode, p for "~P~ointer Name" in Pascal mode),
# $2 = the name.
design_one_button() {
  keys C-b
  wait_for "Add/Edit Push Button" || return 1
  keys "~Go" Enter
  wait_for "Go" || return 1
  keys M-e
  wait_for "Dialog Parameters" || return 1
  keys p
  wait_for "Edit Dialog" || return 1
  keys "M-$1"
  keys C-y "$2" Enter
  sleep 0.3
}

# Operations | Write type 2 source code to the Screen: waits for the Source window.
write_type2_to_screen() {
  keys M-p
  wait_for "Write type 2 source code" || return 1
  keys 2
  wait_for "Source Destination" || return 1
  keys Tab Enter
  wait_for " Source " || return 1
}

stop_talvex() {
  tm kill-server 2>/dev/null || true
  rm -rf "$EXIT_FILE" "$WORK_DIR" "$DUMP_DIR"
}
trap stop_talvex EXIT

#!/usr/bin/env bash
# Without a configuration file the program shows the Configuration dialog at
# start-up over a desktop drawn whole; OK and Yes write talvex.cfg, and the
# next start does not ask.
source "$(dirname "$0")/tmux.sh"
FIRST_START=1 start_talvex "$1"
wait_for "Configuration Information" || exit 1
check_repaint || exit 1
keys Enter
wait_for "Save configuration to startup file" || exit 1
screen | grep -qF "(talvex.cfg)?" || { echo "FAIL: the question names another file"; screen; exit 1; }
check_repaint || exit 1
# The desktop's first row is background from its first column on.
screen | sed -n 2p | grep -q "^░░" || { echo "FAIL: a stray cell on the desktop"; screen; exit 1; }
keys y
# The file-name indicator shows from the start: wait for the file itself.
for i in $(seq 1 50); do [ -s "$WORK_DIR/cfg/talvex.cfg" ] && break; sleep 0.1; done
wait_for "NONAME.DLG" || exit 1
[ "$(head -c 4 "$WORK_DIR/cfg/talvex.cfg")" = "TTTT" ] || { echo "FAIL: talvex.cfg not written"; exit 1; }
[ "$(stat -c %s "$WORK_DIR/cfg/talvex.cfg")" = "505" ] || { echo "FAIL: talvex.cfg size"; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }
# Second start: straight to the desktop.
tm kill-server 2>/dev/null
FIRST_START=1 start_talvex "$1"
wait_for "NONAME.DLG" || exit 1
screen | grep -qF "Configuration Information" && { echo "FAIL: asked again"; screen; exit 1; }
keys M-x
code=$(wait_exit)
[ "$code" = "0" ] || { echo "FAIL: exit code '$code'"; screen; exit 1; }

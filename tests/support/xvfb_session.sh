# Sourced by the end-to-end kit (e2e_kit.sh) and the benchmarks that open windows: a private X
# server on a display nobody uses, and a way to end our own processes for sure. Nothing else
# is ever killed.
#
#   start_xvfb LOGFILE     sets DISPLAY, xvfb_pid and a private XDG_RUNTIME_DIR; false on failure;
#                          the screen is XVFB_SCREEN (WxHxDEPTH) where set, else 1024x768x24; the
#                          display is the first free one of XVFB_DISPLAYS (numbers) where set, else
#                          of 97 to 160
#   stop PID               asks the process to end, then makes sure it has
#   end_session            stops game_pid and xvfb_pid where set and removes the runtime folder;
#                          meant for `trap end_session EXIT`
# shellcheck shell=bash

xvfb_pid=""
game_pid=""
session_runtime=""

stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
}

start_xvfb() {
  local log=$1 d
  # Two sessions may pick the same free display at once: a server is ours only once the
  # display's lock file names it, so the one that lost the race never borrows the other's
  # server (which another session ends) and moves on. The server does not reset when its last
  # client leaves: a program started just then would find no server to connect to.
  for d in ${XVFB_DISPLAYS:-$(seq 97 160)}; do
    [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] && continue
    Xvfb ":$d" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$d"
    for _ in $(seq 50); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      own_display "$d" && xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && own_display "$d" && xdpyinfo >/dev/null 2>&1; then
      session_runtime=$(mktemp -d)
      chmod 700 "$session_runtime"
      export XDG_RUNTIME_DIR=$session_runtime
      return 0
    fi
    stop "$xvfb_pid"
    xvfb_pid=""
  done
  echo "no X display between :97 and :160 could be started"
  return 1
}
# True when the lock file of display D names our server.
own_display() { [ "$(tr -dc 0-9 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb_pid" ]; }

end_session() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  wait 2>/dev/null
  [ -n "$session_runtime" ] && rm -rf "$session_runtime"
  return 0
}

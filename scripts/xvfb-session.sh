# Sourced by the end-to-end test and the runtime benchmark: a private X server on a display
# nobody uses, and a way to end our own processes for sure. Nothing else is ever killed.
#
#   start_xvfb LOGFILE     sets DISPLAY, xvfb_pid and a private XDG_RUNTIME_DIR; false on failure
#   stop PID               asks the process to end, then makes sure it has
#   end_session            stops game_pid and xvfb_pid where set; meant for `trap end_session EXIT`

xvfb_pid=""
game_pid=""

stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
}

start_xvfb() {
  local log=$1 display="" d
  for d in $(seq 97 160); do
    if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then
      display=$d
      break
    fi
  done
  if [ -z "$display" ]; then
    echo "no free X display between :97 and :160"
    return 1
  fi
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "Xvfb did not start on :$display"
    return 1
  fi
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
}

end_session() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  wait 2>/dev/null
}

#!/usr/bin/env bash
# The game window's size under Wayland: weston's headless backend, with its own runtime folder
# and socket, and Qt on its Wayland platform, where the decorations round the window are Qt's
# own. On a 1280 x 1024 output --zoom 2 leaves no room for them: the game opens at 1x and says so
# on standard error. On a 2560 x 1600 output the same --zoom 2 is taken. The game runs without an
# audio device, and the line saying so, printed once the window has first painted, tells that
# the window showed.
#
#   e2e_wayland.sh RUN_DIR OUT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no weston, no Qt Wayland platform, no assets).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT/config" "$OUT/data" "$OUT"/*.log

command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*.so" >/dev/null ||
  { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp levels/grid1.jpg

RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
SOCKET=munchy-e2e-$$
weston_pid=""
game_pid=""
tidy() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$weston_pid" ] && stop "$weston_pid"
  rm -rf "$RUNTIME"
}
trap tidy EXIT

# Starts weston at W x H and waits up to 30 s for its socket.
#   start_weston W H
start_weston() {
  weston --backend=headless-backend.so --use-pixman --width="$1" --height="$2" --socket="$SOCKET" \
    --idle-time=0 >>"$OUT/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 300); do
    [ -S "$RUNTIME/$SOCKET" ] && return 0
    kill -0 "$weston_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
stop_weston() {
  stop "$weston_pid"
  weston_pid=""
  rm -f "$RUNTIME/$SOCKET" "$RUNTIME/$SOCKET.lock"
}
export XDG_RUNTIME_DIR="$RUNTIME" XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"

# Runs the game with ARGS on weston's socket until its window has painted (the missing audio
# device said) and a little longer, then ends it; its standard error in LOG.
#   run_game LOG ARGS...
run_game() {
  local log=$1
  shift
  WAYLAND_DISPLAY=$SOCKET QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=nosuchdriver "$RUN_DIR/Munchy" "$@" >"$log" 2>&1 &
  game_pid=$!
  local painted="" running
  for _ in $(seq 600); do
    grep -q "Unable to allocate sound channels" "$log" && { painted=yes; break; }
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  # The window's fit once shown runs in the same turn of the event loop as the first paint's
  # work; a moment more lets it print.
  sleep 1
  kill -0 "$game_pid" 2>/dev/null && running=yes || running=""
  stop "$game_pid"
  game_pid=""
  [ -n "$painted" ] || { echo "--- $log:"; cat "$log"; }
  [ -n "$painted" ] && [ -n "$running" ]
}

# ---- 1280 x 1024: 2x does not fit ------------------------------------------------------------

start_weston 1280 1024 || die "weston did not start (see $OUT/weston.log)"
pass "weston runs headless on a 1280 x 1024 output"
if run_game "$OUT/small.log" --zoom 2; then
  pass "1280 x 1024: the game window showed and the game ran"
else
  fail "1280 x 1024: the game window did not show, or the game ended"
fi
grep -q -- "--zoom 2x does not fit the screen (.*); the window opens at 1x" "$OUT/small.log" &&
  pass "1280 x 1024: --zoom 2 falls back to 1x, said on standard error" ||
  fail "1280 x 1024: --zoom 2 was not reduced ($(grep -v '^$' "$OUT/small.log" | head -3))"
check_log "$OUT/small.log"
stop_weston

# ---- 2560 x 1600: 2x fits --------------------------------------------------------------------

start_weston 2560 1600 || die "weston did not start at 2560 x 1600 (see $OUT/weston.log)"
if run_game "$OUT/large.log" --zoom 2; then
  pass "2560 x 1600: the game window showed and the game ran"
else
  fail "2560 x 1600: the game window did not show, or the game ended"
fi
grep -q "does not fit" "$OUT/large.log" && fail "2560 x 1600: --zoom 2 fell back ($(grep 'does not fit' "$OUT/large.log"))" ||
  pass "2560 x 1600: --zoom 2 taken"
check_log "$OUT/large.log"
stop_weston

report_end

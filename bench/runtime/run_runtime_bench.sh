#!/usr/bin/env bash
# Runs the runtime benchmark in a private X server and prints its figures; then plays the real
# program for the same time and reads its CPU and peak memory from /proc.
#
#   bench/runtime/run_runtime_bench.sh [BUILD_DIR] [SECONDS] [START_ROUNDS]
#
# Last, start-up side by side: START_ROUNDS rounds (default 9), each starting a bare Qt window
# of the game's size and then the game window, timed the same way from just before exec to
# the first paint; it prints each round and the medians, and the game's ratio to the bare
# window.
#
# The game window is also measured under load: two busy loops that this script starts, one
# per core, compete with it for the whole run, and are ended by their pids afterwards.
set -uo pipefail
BUILD=${1:-build}
SECONDS_OF_PLAY=${2:-20}
START_ROUNDS=${3:-9}
RUN="$BUILD/bin"
[ -x "$RUN/runtime_bench" ] || { echo "build the runtime_bench target first ($RUN/runtime_bench)"; exit 1; }

# shellcheck source=../../tests/support/xvfb_session.sh
source "$(dirname "$0")/../../tests/support/xvfb_session.sh"
trap end_session EXIT
start_xvfb /dev/null || exit 1
export SDL_AUDIODRIVER=dummy
# Remembered options and high scores of this run only, never the user's own.
XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
export XDG_CONFIG_HOME XDG_DATA_HOME

echo "== the game window, $SECONDS_OF_PLAY s of play (runtime_bench)"
# A first run warms the file cache; the second one is measured.
"$RUN/runtime_bench" "$(date +%s%N)" 1 >/dev/null 2>&1
"$RUN/runtime_bench" "$(date +%s%N)" "$SECONDS_OF_PLAY" 2>/dev/null

echo "== the game window under load: two busy loops competing for the cores (runtime_bench)"
busy_pids=()
end_busy() {
  local p
  for p in "${busy_pids[@]}"; do stop "$p"; done
  busy_pids=()
}
trap 'end_busy; end_session' EXIT
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  busy_pids+=($!)
done
sleep 1
"$RUN/runtime_bench" "$(date +%s%N)" "$SECONDS_OF_PLAY" 2>/dev/null
for p in "${busy_pids[@]}"; do
  awk -v p="$p" -v hz="$(getconf CLK_TCK)" '{ printf "busy loop %s: %.1f s of CPU\n", p, ($14 + $15) / hz }' "/proc/$p/stat"
done
end_busy

echo "== the real program, $SECONDS_OF_PLAY s of play (Munchy, read from /proc)"
"$RUN/Munchy" >/dev/null 2>&1 &
game_pid=$!
W=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zandor Gulpo$' | head -1)
[ -n "$W" ] || { echo "no game window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$W")"
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
xdotool mousemove --sync $((X + 20)) $((Y + 9)) click 1
sleep 0.5
xdotool mousemove --sync $((X + 40)) $((Y + 29)) click 1
c0=$(cpu)
t0=$(date +%s%N)
keys=(a z comma period)
end=$(($(date +%s) + SECONDS_OF_PLAY))
while [ "$(date +%s)" -lt "$end" ]; do
  d=$(xdotool search --onlyvisible --name '^(Oh Dear!|Congratulations!)$' 2>/dev/null | head -1)
  if [ -n "$d" ]; then
    xdotool windowfocus --sync "$d" key Return
  else
    xdotool windowfocus --sync "$W" key "${keys[$((RANDOM % 4))]}" 2>/dev/null
  fi
  sleep 1
done
c1=$(cpu)
t1=$(date +%s%N)
awk -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" \
  'BEGIN { printf "CPU: %.2f %% of one core (with xdotool poking it once a second)\n", 100 * c / hz / (ns / 1e9) }'
awk '/VmHWM/ { printf "peak memory (VmHWM): %.1f MB\n", $2 / 1024 }' "/proc/$game_pid/status"

# The real program above is done with: it must not share the machine with the rounds.
stop "$game_pid"
game_pid=""
echo "== start-up side by side, $START_ROUNDS rounds (bare_window, then runtime_bench; ms to the first paint)"
if [ -x "$RUN/bare_window" ]; then
  first_paint() { sed -n 's/.*start-up to first pa[a-z ]*: \([0-9.]*\) ms.*/\1/p'; }
  "$RUN/bare_window" "$(date +%s%N)" >/dev/null 2>&1
  rounds=()
  for i in $(seq "$START_ROUNDS"); do
    bare=$("$RUN/bare_window" "$(date +%s%N)" 2>/dev/null | first_paint)
    game=$("$RUN/runtime_bench" "$(date +%s%N)" 0 2>/dev/null | first_paint)
    echo "round $i: bare window $bare ms, game $game ms"
    rounds+=("$bare $game")
  done
  printf '%s\n' "${rounds[@]}" | awk '
    { b[NR] = $1; g[NR] = $2 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { mb = median(b, NR); mg = median(g, NR)
          printf "start-up medians: bare window %.1f ms, game %.1f ms, ratio %.2f (target <= 1.2)\n", mb, mg, mg / mb }'
else
  echo "build the bare_window target for the side-by-side start-up"
fi
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# The window's sizes side by side, on a screen of their own (1920 x 1080, openbox).
end_session
"$(dirname "$0")/run_zoom_bench.sh" "$BUILD" "$SECONDS_OF_PLAY"

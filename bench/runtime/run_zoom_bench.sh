#!/usr/bin/env bash
# The game window played at 1x, at 3x and full screen on a 1920 x 1080 screen under openbox,
# one after the other, and their figures side by side: the process's CPU share, the game
# timer's lateness and the cost of one tick. 3x does not fit 1080 rows; the benchmark takes it
# all the same (the window reaches below the screen, and is drawn whole).
#
#   bench/runtime/run_zoom_bench.sh [BUILD_DIR] [SECONDS]
set -uo pipefail
BUILD=${1:-build}
SECONDS_OF_PLAY=${2:-20}
RUN="$BUILD/bin"
[ -x "$RUN/runtime_bench" ] || { echo "build the runtime_bench target first ($RUN/runtime_bench)"; exit 1; }
command -v openbox >/dev/null || { echo "openbox is needed for full screen"; exit 1; }

# shellcheck source=../../tests/support/xvfb_session.sh
source "$(dirname "$0")/../../tests/support/xvfb_session.sh"
wm_pid=""
finish() {
  [ -n "$wm_pid" ] && stop "$wm_pid"
  end_session
  rm -rf "${XDG_CONFIG_HOME:-}" "${XDG_DATA_HOME:-}"
}
trap finish EXIT
XVFB_SCREEN=1920x1080x24 start_xvfb /dev/null || exit 1
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
export SDL_AUDIODRIVER=dummy
XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
export XDG_CONFIG_HOME XDG_DATA_HOME

echo "== the game window at 1x, 3x and full screen, $SECONDS_OF_PLAY s of play each (runtime_bench, 1920 x 1080)"
"$RUN/runtime_bench" "$(date +%s%N)" 1 >/dev/null 2>&1
declare -A cpu p99 tick client
for size in 1 3 full; do
  out=$("$RUN/runtime_bench" "$(date +%s%N)" "$SECONDS_OF_PLAY" "$size" 2>/dev/null)
  cpu[$size]=$(sed -n 's/^CPU: \([0-9.]*\) %.*/\1/p' <<<"$out")
  p99[$size]=$(sed -n 's/.*lateness: .*p99 \([0-9.]*\) ms.*/\1/p' <<<"$out")
  tick[$size]=$(sed -n 's/.*CPU median \([0-9.]*\) us.*/\1/p' <<<"$out")
  client[$size]=$(sed -n 's/^window: .*client area \([0-9]* x [0-9]*\), picture at \([0-9]*x\)/\1 (\2)/p' <<<"$out")
done
printf '%-34s %18s %18s %18s\n' "" "1x" "3x" "full screen"
printf '%-34s %18s %18s %18s\n' "client area (picture)" "${client[1]}" "${client[3]}" "${client[full]}"
printf '%-34s %18s %18s %18s\n' "CPU, % of one core" "${cpu[1]}" "${cpu[3]}" "${cpu[full]}"
printf '%-34s %18s %18s %18s\n' "game timer lateness p99, ms" "${p99[1]}" "${p99[3]}" "${p99[full]}"
printf '%-34s %18s %18s %18s\n' "tick CPU median, us" "${tick[1]}" "${tick[3]}" "${tick[full]}"
awk -v a="${cpu[1]}" -v b="${cpu[3]}" -v c="${cpu[full]}" 'BEGIN {
  if (a > 0) printf "CPU against 1x: 3x %.2f, full screen %.2f (aim: at most 1.5)\n", b / a, c / a }'

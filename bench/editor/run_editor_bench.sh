#!/usr/bin/env bash
# The level editor's figures: its own work in process (editor_bench, no display needed), then
# the real window in a private X server (editor_window_bench: start-up to the first painted
# window, Open, a click to the painted cell on the X server, a fast drag across 19 cells,
# recolouring; level_set_panel_bench: a set of 50 levels to its first painted panel), then the real
# program from outside (start-up to a mapped window, memory).
#
#   bench/editor/run_editor_bench.sh [BUILD_DIR]
set -uo pipefail
BUILD=${1:-build}
RUN="$BUILD/bin"
for p in editor_bench editor_window_bench level_set_panel_bench MunED; do
  [ -x "$RUN/$p" ] || { echo "build the $p target first ($RUN/$p)"; exit 1; }
done

echo "== the editor's own work, no window (editor_bench)"
QT_QPA_PLATFORM=offscreen "$RUN/editor_bench" --benchmark_min_time=0.5 2>/dev/null

# shellcheck source=../../tests/support/xvfb_session.sh
source "$(dirname "$0")/../../tests/support/xvfb_session.sh"
trap end_session EXIT
start_xvfb /dev/null || exit 1
export HOME XDG_CONFIG_HOME
HOME=$(mktemp -d)
XDG_CONFIG_HOME="$HOME/.config"

echo "== the editor window in a private X server (editor_window_bench)"
# A first run warms the file cache; the second one is measured.
"$RUN/editor_window_bench" "$(date +%s%N)" >/dev/null 2>&1
"$RUN/editor_window_bench" "$(date +%s%N)" 2>/dev/null
# The floor: a bare Qt window of the same size, three times, and the editor's start-up again.
for _ in 1 2 3; do "$RUN/editor_window_bench" "$(date +%s%N)" bare 2>/dev/null; done
for _ in 1 2 3; do "$RUN/editor_window_bench" "$(date +%s%N)" 2>/dev/null | grep -A1 '^start-up'; done

echo "== the set panel: a set of 50 levels opened to its first painted panel (level_set_panel_bench)"
"$RUN/level_set_panel_bench" 50 2>/dev/null

echo "== the real program (MunED), from outside"
best=""
for _ in 1 2 3 4 5; do
  t0=$(date +%s%N)
  "$RUN/MunED" >/dev/null 2>&1 &
  game_pid=$!
  timeout 10 xdotool search --sync --onlyvisible --name '^Munchy For Windows Level Editor' >/dev/null
  t1=$(date +%s%N)
  ms=$(((t1 - t0) / 1000000))
  [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
  all="${all:-}$ms "
  sleep 0.5
  hwm=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
  stop "$game_pid"
  game_pid=""
done
echo "start to a mapped window (xdotool polls): ${all}ms; best $best ms"
echo "peak memory after start-up (VmHWM): $hwm MB"
rm -rf "$HOME"

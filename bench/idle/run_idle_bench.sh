#!/usr/bin/env bash
# What an idle program costs: the game's title screen beside the editor and a bare Qt window
# (idle_window), all started together in a private X server, left to settle, then read over
# the same SECONDS from /proc/PID/stat (utime + stime, in clock ticks: 10 ms a tick, so 0.1 %
# of a core over 10 s) and, finer, from the on-CPU nanoseconds of their live threads
# (/proc/PID/task/*/schedstat). ROUNDS rounds, each printed, then the medians. Each round also
# prints how busy the whole machine was, since others may share it.
#
#   bench/idle/run_idle_bench.sh [BUILD_DIR] [SECONDS] [ROUNDS] [OTHER_MUNCHY...]
#
# OTHER_MUNCHY: further builds of the game measured beside this one (an older build, to
# compare), each named by its path. Each must find its pictures, levels and sounds in its
# own run tree. The audio goes to SDL's dummy driver, whose mixing thread runs as a sound
# card's would; no controller is plugged in. With IDLE_BENCH_SHOT=FILE set, the screen of the
# first round is saved there.
set -uo pipefail
BUILD=${1:-build}
SECONDS_IDLE=${2:-10}
ROUNDS=${3:-5}
shift $(($# < 3 ? $# : 3))
RUN="$BUILD/bin"
for p in idle_window MunED Munchy; do
  [ -x "$RUN/$p" ] || { echo "build the $p target first ($RUN/$p)"; exit 1; }
done
SETTLE=4  # s after the windows show: the game opens its sound and controllers after its first paint

names=(idle_window MunED Munchy)
commands=("$RUN/idle_window" "$RUN/MunED" "$RUN/Munchy")
for other in "$@"; do
  [ -x "$other" ] || { echo "no program $other"; exit 1; }
  names+=("$other")
  commands+=("$other")
done

# shellcheck source=../../tests/support/xvfb_session.sh
source "$(dirname "$0")/../../tests/support/xvfb_session.sh"
pids=()
end_all() {
  local p
  for p in "${pids[@]}"; do stop "$p"; done
  pids=()
}
trap 'end_all; end_session' EXIT
start_xvfb /dev/null || exit 1
export SDL_AUDIODRIVER=dummy
# Remembered options and high scores of this run only, never the user's own.
XDG_CONFIG_HOME=$(mktemp -d) XDG_DATA_HOME=$(mktemp -d)
export XDG_CONFIG_HOME XDG_DATA_HOME
hz=$(getconf CLK_TCK)

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
oncpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# The machine's busy and total jiffies, all cores.
machine() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8 + $9, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat; }

echo "== idle CPU, $SECONDS_IDLE s a round, $ROUNDS rounds, $(nproc) cores (percent of one core: /proc/PID/stat ticks, then schedstat)"
results=()
for round in $(seq "$ROUNDS"); do
  for i in "${!commands[@]}"; do
    "${commands[$i]}" >/dev/null 2>&1 &
    pids[i]=$!
  done
  for i in "${!pids[@]}"; do
    timeout 30 xdotool search --sync --onlyvisible --pid "${pids[$i]}" >/dev/null 2>&1 ||
      { echo "no window from ${names[$i]}"; exit 1; }
  done
  sleep "$SETTLE"
  if [ "$round" = 1 ] && [ -n "${IDLE_BENCH_SHOT:-}" ]; then import -window root "$IDLE_BENCH_SHOT"; fi
  t0=() n0=()
  for i in "${!pids[@]}"; do t0[i]=$(ticks "${pids[$i]}"); n0[i]=$(oncpu_ns "${pids[$i]}"); done
  read -r busy0 total0 < <(machine)
  w0=$(date +%s%N)
  sleep "$SECONDS_IDLE"
  w1=$(date +%s%N)
  read -r busy1 total1 < <(machine)
  line="round $round:"
  row=""
  for i in "${!pids[@]}"; do
    t1=$(ticks "${pids[$i]}")
    n1=$(oncpu_ns "${pids[$i]}")
    pct=$(awk -v t=$((t1 - t0[i])) -v hz="$hz" -v ns=$((w1 - w0)) 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }')
    fine=$(awk -v c=$((n1 - n0[i])) -v ns=$((w1 - w0)) 'BEGIN { printf "%.3f", 100 * c / ns }')
    line+=" ${names[$i]} $pct % ($fine);"
    row+="$pct $fine "
  done
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  machine_busy=$(awk -v b=$((busy1 - busy0)) -v t=$((total1 - total0)) 'BEGIN { printf "%.0f", t ? 100 * b / t : 0 }')
  echo "$line machine ${machine_busy} % busy, load $load"
  results+=("$row")
  end_all
done

echo "== medians of $ROUNDS rounds (percent of one core: ticks, then schedstat)"
printf '%s\n' "${results[@]}" | awk -v names="${names[*]}" '
  { for (i = 1; i <= NF; i++) v[i, NR] = $i; n = NF }
  function median(i, rows,   a, j, k, t) {
    for (j = 1; j <= rows; j++) a[j] = v[i, j]
    for (j = 1; j <= rows; j++) for (k = j + 1; k <= rows; k++) if (a[k] < a[j]) { t = a[j]; a[j] = a[k]; a[k] = t }
    return rows % 2 ? a[(rows + 1) / 2] : (a[rows / 2] + a[rows / 2 + 1]) / 2
  }
  END {
    split(names, name, " ")
    for (p = 1; p <= n / 2; p++)
      printf "%-40s %.2f %% (%.3f %%)\n", name[p], median(2 * p - 1, NR), median(2 * p, NR)
  }'
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

#!/usr/bin/env bash
# The game on a loaded machine, under icewm in a private X server: two busy loops take the
# processor while the game plays a loop-shaped level on which the ghosts run round to the
# waiting hero. Each round starts a game from the menu (Game > Start) and the hero must be
# caught (the lost-life dialog shows) within 60 s: a game that stands still after its first
# steps until some input arrives fails here. A round that stalls leaves a screenshot, says
# what set it going again (an X event that is no input, gdb, the pointer), leaves where gdb may
# attach every thread's stack of the stalled program (stalled_threads.txt), and
# the program's event trace (trace_N.txt, platform/event_trace.h: every timer event, tick, update
# request, paint, expose and X event it had); a passing round checks that its trace saw the
# ticks, then drops it (E2E_KEEP_TRACES=1 keeps it).
# The seconds each catch took are printed. Each round is a fresh start of the program.
#
#   e2e_loaded.sh RUN_DIR SHOT_DIR [ROUNDS]   (ROUNDS: 4 by default)
#
# Exit status: 0 passed, 1 failed, 77 skipped (no assets or no icewm).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
ROUNDS=${3:-4}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT/stalled_threads.txt" "$OUT"/trace_*.txt

command -v icewm >/dev/null || { echo "SKIP: icewm is not installed"; exit 77; }

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp images/dl_lostlife.bmp levels/grid1.jpg audio/tune1.mod

# A run tree of its own: the program and its pictures and sounds, and level 1 a loop.
TREE="$OUT/tree"
copy_run_tree "$RUN_DIR" "$TREE" Munchy images audio
mkdir -p "$TREE/levels"
cp "$RUN_DIR/levels/grid1.jpg" "$TREE/levels/"
(cd "$TREE" && loop_to_start)

busy_pids=()
script_end() {
  local pid
  for pid in "${busy_pids[@]}"; do stop "$pid"; done
  busy_pids=()
}
open_display
rm -rf "$OUT/config" "$OUT/data"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
start_wm icewm || die "icewm did not start"

for _ in 1 2; do
  sh -c 'while :; do :; done' &
  busy_pids+=($!)
done

# Every thread's stack of the program, where gdb is there and may attach, into OUT/NAME.txt.
threads() {
  command -v gdb >/dev/null || return 0
  timeout 60 gdb -p "$game_pid" -batch -nx -ex "set pagination off" -ex "thread apply all bt 25" \
    >"$OUT/$1.txt" 2>&1 && echo "note: the program's threads are in $OUT/$1.txt"
}

# What the trace says of the stall: how long ago the last tick ran and the event loop's last
# heartbeat came (every 250 ms while the loop turns), and what the loop did in the last 10 s.
#   trace_summary FILE WHEN
trace_summary() {
  [ -s "$1" ] || { echo "note: no event trace"; return 0; }
  awk -v when="$2" -v now="$(date +%s%6N)" '{ t[NR] = $1; line[NR] = $0 }
       $2 == "start" { epoch = $4 - $1 }
       $2 == "note" && $3 == "tick" { last = $1; ticks = $4 }
       $2 == "beat" { beat = $1 }
       END { end = now - epoch; from = end - 10e6
             for (i = 1; i <= NR; i++) if (t[i] >= from) {
               split(line[i], f, " "); n[f[2] == "timer" || f[2] == "note" ? f[2] " " f[3] : f[2]]++
               if (f[2] == "beat") { if (w0 == "") w0 = f[4]; w1 = f[4] } }
             printf "note: trace %s: %d ticks, the last %.1f s ago, the last heartbeat %.1f s ago; in the last 10 s", when, ticks, (end - last) / 1e6, (end - beat) / 1e6
             split("timer GameTimer,note tick,note tick-too-soon,timer GamepadPoll,timer PowerTimer,update-request,paint,expose,x11,input", keys, ",")
             for (k = 1; k in keys; k++) printf "%s %s %d", k == 1 ? ":" : ",", keys[k], n[keys[k]]
             printf "; xcb %s .. %s\n", w0 == "" ? "-" : w0, w1 == "" ? "-" : w1 }' "$1"
}

# Each round a fresh program: a stall came in the first steps of the first game after start-up.
for round in $(seq "$ROUNDS"); do
  MUNCHY_EVENT_TRACE="$OUT/trace_$round.txt" SDL_AUDIODRIVER=dummy "$TREE/Munchy" >"$OUT/munchy_$round.log" 2>&1 &
  game_pid=$!
  W=$(find_window '^Zandor Gulpo$' 20) || die "round $round: no window captioned 'Zandor Gulpo' within 20 s"
  settled "$W"
  place_window 492
  menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
  started=$(now_ms)
  if find_window '^Oh Dear!$' 60 >/dev/null; then
    pass "round $round: a ghost caught the waiting hero after $((($(now_ms) - started) / 1000)) s"
    # The trace a stall would leave: it must have seen the game's ticks and its timer's events.
    if ! grep -qs ' note tick ' "$OUT/trace_$round.txt" || ! grep -qs ' timer GameTimer ' "$OUT/trace_$round.txt"; then
      fail "round $round: the event trace ($OUT/trace_$round.txt) holds no tick or no game timer event"
      break
    fi
    [ -n "${E2E_KEEP_TRACES:-}" ] || rm -f "$OUT/trace_$round.txt"
  else
    shot "stalled_$round"
    trace_summary "$OUT/trace_$round.txt" "at the stall"
    # What sets it going again, each given its time: an X event that is no input (a property of
    # the window changed: Qt's event thread reads it and wakes the event loop, which then writes
    # out what it holds for the server); gdb taking every thread's stack; the pointer over the
    # window.
    xprop -id "$W" -f _MUNCHY_POKE 32c -set _MUNCHY_POKE 1 2>/dev/null
    if find_window '^Oh Dear!$' 10 >/dev/null; then
      note="it went on after an X event that is no input (a property change)"
    else
      threads stalled_threads
      if find_window '^Oh Dear!$' 10 >/dev/null; then
        note="a property change did not set it going; gdb's look at its threads did"
      else
        move_to $((WX + 320)) $((WY + 250))
        move_to $((WX + 330)) $((WY + 260))
        if find_window '^Oh Dear!$' 15 >/dev/null; then
          note="neither a property change nor gdb set it going; the pointer over the window did"
        else
          note="it stood still after a property change, gdb and the pointer"
        fi
      fi
    fi
    trace_summary "$OUT/trace_$round.txt" "after that"
    fail "round $round: no catch within 60 s of Game > Start; $note (see stalled_$round.png)"
    break
  fi
  check_log "$OUT/munchy_$round.log"
  stop "$game_pid"
  game_pid=""
done

report_end

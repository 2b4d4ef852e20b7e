#!/usr/bin/env bash
# The title's demo in a private X server: left on the title with no key or click for the idle
# wait (shortened to 3 s with MUNCHY_DEMO_IDLE_MS), the game plays its demo (the caption says so
# and the playfield moves); a key gives the title back, pixel for pixel, and the wait starts
# again; the next demo is ended by a click. Screenshots go to the folder given.
#
#   e2e_demo.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets or no demo yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp levels/grid1.jpg demo/demo.replay
open_display
own_user_folders
WAIT_MS=3000
started=$(now_ms)
SDL_AUDIODRIVER=dummy MUNCHY_DEMO_IDLE_MS=$WAIT_MS "$RUN_DIR/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!

W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
place_window 492
caption() { xdotool getwindowname "$W" 2>/dev/null; }
in_demo() { [[ "$(caption)" == "Zandor Gulpo - Demo"* ]]; }
on_title() { [ "$(caption)" = "Zandor Gulpo" ]; }
# The playfield differs from the title picture in more than PIXELS pixels.
#   field_moved NAME PIXELS
field_moved() {
  field "$1"
  [ "$(differ "$OUT/title.png" "$OUT/$1.png" 2)" -gt "$2" ]
}

sleep 0.5
field title
on_title && pass "the title first" || fail "the caption is '$(caption)' before the wait"

# ---- the demo after the wait ---------------------------------------------------------------

poll 30 in_demo || die "no demo within 30 s of the start; caption '$(caption)'"
waited=$(($(now_ms) - started))
[ "$waited" -ge $((WAIT_MS - 100)) ] && pass "the demo came after $waited ms (the wait is $WAIT_MS)" ||
  fail "the demo came after $waited ms, before the wait of $WAIT_MS"
# The demo's maze replaces the title; a moment later the actors have moved.
if poll 10 field_moved demo1 20000; then
  pass "the demo's maze in the playfield"
else
  fail "the playfield still shows the title in the demo ($(differ "$OUT/title.png" "$OUT/demo1.png" 2) pixels differ)"
fi
moved() {
  field demo2
  [ "$(differ "$OUT/demo1.png" "$OUT/demo2.png" 2)" -gt 50 ]
}
poll 10 moved && pass "the demo plays: the playfield moves" || fail "the demo's playfield stands still"

# ---- a key gives the title back --------------------------------------------------------------

returned=$(now_ms)
keys x
poll 5 on_title && pass "a key ends the demo" || fail "after a key the caption is '$(caption)'"
back() {
  field after_key
  [ "$(differ "$OUT/title.png" "$OUT/after_key.png" 2)" -eq 0 ]
}
if poll 5 back; then
  pass "the title picture back, pixel for pixel"
else
  fail "the title is not back: $(differ "$OUT/title.png" "$OUT/after_key.png" 2) pixels differ"
fi

# ---- the wait again, and a click -------------------------------------------------------------

poll 30 in_demo || die "no second demo within 30 s of the key"
waited=$(($(now_ms) - returned))
[ "$waited" -ge $((WAIT_MS - 100)) ] && pass "the wait started again: the next demo after $waited ms" ||
  fail "the next demo came after $waited ms, before the wait of $WAIT_MS"
poll 10 field_moved demo3 20000 || fail "the second demo's maze does not show"
click 320 250
poll 5 on_title && pass "a click ends the demo" || fail "after a click the caption is '$(caption)'"
poll 5 back && pass "the title back after the click" || fail "the title is not back after the click"
check_log "$OUT/munchy.log"
report_end

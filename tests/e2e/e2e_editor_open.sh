#!/usr/bin/env bash
# The level editor started on a picture, as a file manager's "Open With" starts it: the level
# opens at once (a relative name is taken from the folder it was started in), and the picture
# is remembered as a recent level; a missing picture, or one that would be its own data file,
# is named in an error box over an editor with no level; two pictures end the program with
# status 2 before any window opens.
#
#   e2e_editor_open.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no editor or levels yet).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT"/*.png "$OUT"/*.log

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED start.bmp levels/grid1.jpg levels/grid1.dat
# The editor's (or game's) dialogs, through the kit.
dialogs() { dialogs_of "${1:-$game_pid}"; }
wait_dialog() { wait_dialog_of "$game_pid"; }

WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
ED="$RUN_DIR/MunED"
script_end() { rm -rf "$WORK"; }

# ---- two pictures: refused before any window -----------------------------------------------------

QT_QPA_PLATFORM=offscreen timeout 10 "$ED" a.jpg b.jpg >"$OUT/two.log" 2>&1
status=$?
[ "$status" = 2 ] && grep -q "one level at a time" "$OUT/two.log" && pass "two pictures: status 2, said on standard error" ||
  fail "two pictures: status $status: $(head -2 "$OUT/two.log")"

open_display
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME" "$WORK/sets/caves" "$WORK/elsewhere"
cp "$RUN_DIR/levels/grid1.jpg" "$RUN_DIR/levels/grid1.dat" "$WORK/sets/caves/"
cp "$RUN_DIR/levels/grid1.jpg" "$WORK/sets/caves/level.dat"
conf="$XDG_CONFIG_HOME/Munchy/MunED.conf"

# start_on NAME ARG : the editor started from $WORK/elsewhere on ARG; W is its window.
start_on() {
  (cd "$WORK/elsewhere" && exec "$ED" "$2") >>"$OUT/muned_$1.log" 2>&1 &
  game_pid=$!
  W=$(find_window "^$CAPTION" 10) || die "$1: no window captioned '$CAPTION' within 10 s"
  place_window 457
  sleep 0.5
}
# Colours on the grid of a screenshot: a plain grid with no level shows a few.
grid_colours() {
  crop "$1" 107 0 649 457 "$1_grid"
  convert "$OUT/$1_grid.png" -unique-colors -depth 8 txt:- | tail -n +2 | wc -l
}
# Ctrl+Q: an unchanged level closes without a question, with status 0.
quit() {
  xdo windowfocus --sync "$W" key ctrl+q 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$1: Ctrl+Q did not end the editor"
    return
  fi
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" = 0 ] && pass "$1: Ctrl+Q ends the editor" || fail "$1: exit status $status"
}
# error_box NAME : an error box titled MunED shows over the editor; Return closes it, and the
# editor stays with no level.
error_box() {
  local d title
  d=$(wait_dialog) || { fail "$1: no error box"; return; }
  sleep 0.3
  title=$(xdotool getwindowname "$d")
  [ "$title" = MunED ] && pass "$1: an error box titled MunED" || fail "$1: the box is titled '$title'"
  shot "$1_box"
  xdo windowfocus --sync "$d" key Return 2>/dev/null
  sleep 0.5
  [ -z "$(dialogs)" ] && pass "$1: the box closes on Return" || fail "$1: the box stayed"
  shot "$1_after"
  local n
  n=$(grid_colours "$1_after")
  [ "$n" -le 6 ] && pass "$1: no level opened ($n colours on the grid)" || fail "$1: the grid shows $n colours"
}

# ---- a relative name, from another folder -----------------------------------------------------

start_on relative ../sets/caves/grid1.jpg
[ -z "$(dialogs)" ] && pass "relative: no box on a good level" || fail "relative: a box opened"
shot relative
n=$(grid_colours relative)
[ "$n" -gt 50 ] && pass "relative: the level shows on the grid ($n colours)" || fail "relative: the grid shows $n colours"
quit relative
grep -q "RecentPictures=$WORK/sets/caves/grid1.jpg" "$conf" 2>/dev/null &&
  pass "relative: remembered as $WORK/sets/caves/grid1.jpg" || fail "relative: the settings hold $(grep Recent "$conf" 2>&1)"

# ---- a picture that is not there, and one that would be its own data file -----------------------

start_on missing "$WORK/sets/caves/none.jpg"
error_box missing
quit missing
start_on own_data "$WORK/sets/caves/level.dat"
error_box own_data
quit own_data
cmp -s "$RUN_DIR/levels/grid1.jpg" "$WORK/sets/caves/level.dat" && pass "own_data: the picture is untouched" ||
  fail "own_data: the picture changed"

report_end

#!/usr/bin/env bash
# The real game started on one level of its own: --level with a copy of a shipped level in a
# folder of its own. Game > Start must show that level's picture, not level 1's.
#
#   e2e_level.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy levels/grid1.jpg levels/grid3.jpg levels/grid3.dat

# A level outside the levels folder, under a name of its own.
rm -rf "$OUT/single"
mkdir -p "$OUT/single"
cp "$RUN_DIR/levels/grid3.jpg" "$OUT/single/maze.jpg"
cp "$RUN_DIR/levels/grid3.dat" "$OUT/single/maze.dat"

open_display
SDL_AUDIODRIVER=dummy "$RUN_DIR/Munchy" --level "$OUT/single/maze.jpg" >"$OUT/munchy.log" 2>&1 &
game_pid=$!

W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
place_window 492

# Game > Start.
sleep 0.5
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
sleep 0.6
shot playing
crop playing 0 0 640 447 playfield
# Pixels that differ by more than a JPEG's noise.
own=$(differ "$OUT/playfield.png" "$OUT/single/maze.jpg" 12)
first=$(differ "$OUT/playfield.png" "$RUN_DIR/levels/grid1.jpg" 12)
echo "pixels off the given level's picture: $own; off level 1's: $first"
# Pills and sprites cover part of the picture; everything else is the given level's.
if [ "$own" -lt 40000 ] && [ "$first" -gt $((4 * own)) ]; then
  pass "Game > Start shows the level given with --level"
else
  fail "the playfield is not the given level's picture ($own pixels off it, $first off level 1's)"
fi
kill -0 "$game_pid" 2>/dev/null && pass "the game plays on" || fail "the game ended"

check_log "$OUT/munchy.log" "cannot be loaded"
report_end

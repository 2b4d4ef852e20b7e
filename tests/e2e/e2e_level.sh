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

for f in Munchy levels/grid1.jpg levels/grid3.jpg levels/grid3.dat; do
  if [ ! -e "$RUN_DIR/$f" ]; then
    echo "SKIP: $RUN_DIR/$f is missing"
    exit 77
  fi
done

# shellcheck source=report.sh
source "$(dirname "$0")/report.sh"

# A level outside the levels folder, under a name of its own.
rm -rf "$OUT/single"
mkdir -p "$OUT/single"
cp "$RUN_DIR/levels/grid3.jpg" "$OUT/single/maze.jpg"
cp "$RUN_DIR/levels/grid3.dat" "$OUT/single/maze.dat"

# shellcheck source=../../scripts/xvfb-session.sh
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
trap end_session EXIT

start_xvfb "$OUT/xvfb.log" || die "no private X server"
SDL_AUDIODRIVER=dummy "$RUN_DIR/Munchy" --level "$OUT/single/maze.jpg" >"$OUT/munchy.log" 2>&1 &
game_pid=$!

W=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zandor Gulpo$' | head -1)
[ -n "$W" ] || die "no window captioned 'Zandor Gulpo' within 10 s"
eval "$(xdotool getwindowgeometry --shell "$W")"
WX=$X
WY=$Y
CY=$((WY + HEIGHT - 492))

shot() { import -window root "$OUT/$1.png"; }
click() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1; }
# Pixels of two pictures of one size that differ by more than a JPEG's noise.
differ() { compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

# Game > Start (menu places as in the main end-to-end test).
sleep 0.5
click 20 9
sleep 0.5
click 40 29
sleep 0.6
shot playing
convert "$OUT/playing.png" -crop "640x447+$WX+$CY" +repage "$OUT/playfield.png"
own=$(differ "$OUT/playfield.png" "$OUT/single/maze.jpg")
first=$(differ "$OUT/playfield.png" "$RUN_DIR/levels/grid1.jpg")
echo "pixels off the given level's picture: $own; off level 1's: $first"
# Pills and sprites cover part of the picture; everything else is the given level's.
if [ "$own" -lt 40000 ] && [ "$first" -gt $((4 * own)) ]; then
  pass "Game > Start shows the level given with --level"
else
  fail "the playfield is not the given level's picture ($own pixels off it, $first off level 1's)"
fi
kill -0 "$game_pid" 2>/dev/null && pass "the game plays on" || fail "the game ended"

if grep -qE "Sanitizer|runtime error:|QPainter::|Segmentation|cannot be loaded" "$OUT/munchy.log"; then
  fail "the program reported errors (see $OUT/munchy.log):"
  grep -E "Sanitizer|runtime error:|QPainter::|Segmentation|cannot be loaded" "$OUT/munchy.log" | head -5
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"

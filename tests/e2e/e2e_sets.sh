#!/usr/bin/env bash
# The real game playing level sets. A two-level set of one-cell levels (the hero's first step
# eats each level's only pill): with --levels it is played from Game > Start through both
# levels to the game-complete dialog and its score goes into the set's own table; then the same
# set lies among the user's sets, Game > Level Set... lists it, and choosing it makes Game >
# Start play its picture rather than the game's own level 1.
#
#   e2e_sets.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/dl_lcomp.bmp levels/grid1.jpg levels/grid3.jpg levels/grid4.jpg

# Remembered choices and high scores of this run only.
rm -rf "$OUT/config" "$OUT/data" "$OUT/twin"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"

# The set: the pictures of the game's levels 3 and 4, each level one cell under the hero.
make_set() {
  local dir=$1 n
  mkdir -p "$dir"
  cp "$RUN_DIR/levels/grid3.jpg" "$dir/grid1.jpg"
  cp "$RUN_DIR/levels/grid4.jpg" "$dir/grid2.jpg"
  for n in 1 2; do
    awk 'BEGIN { print "worn_all.mod"; for (r = 1; r <= 13; r++) print (r == 9 ? "0000000100000000000" : "0000000000000000000") }' \
      >"$dir/grid$n.dat"
  done
  printf 'name=Twin Cells\nauthor=The tests\ntext=Two levels of one pill each.\n' >"$dir/set.txt"
}

start_game() {
  SDL_AUDIODRIVER=dummy "$RUN_DIR/Munchy" "$@" >>"$OUT/munchy.log" 2>&1 &
  game_pid=$!
  W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
  place_window 492
  sleep 0.5
}

: >"$OUT/munchy.log"
open_display

# ---- --levels: through both levels to the end --------------------------------------------------

make_set "$OUT/twin"
start_game --levels "$OUT/twin"
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
if answer_dialog 10 level_done; then
  pass "--levels: level 1 of the set is cleared"
else
  fail "--levels: no dialog after level 1"
fi
if answer_dialog 10 game_done; then
  pass "--levels: level 2 of the set is cleared"
else
  fail "--levels: no dialog after level 2"
fi
sleep 0.5
[ -z "$(open_dialog)" ] && pass "--levels: no third level: the game is complete" || fail "a dialog after the last level"
table="$XDG_DATA_HOME/Gulpo/highscores-twin.txt"
if grep -qP '^200\t2\t' "$table" 2>/dev/null; then
  pass "--levels: the score (200, level 2) is in the set's own table"
else
  fail "--levels: no score 200 at level 2 in $table"
fi
[ ! -e "$XDG_DATA_HOME/Gulpo/highscores.txt" ] && pass "--levels: the game's own table is left alone" ||
  fail "--levels: the game's own table was written"
exit_by_menu "the game on --levels"

# ---- Game > Level Set...: a user set listed and played ------------------------------------------

mkdir -p "$XDG_DATA_HOME/Gulpo/levels"
make_set "$XDG_DATA_HOME/Gulpo/levels/twin"
start_game
menu "${GAME_MENU[@]}" "${LEVEL_SET_ITEM[@]}"
D=$(find_window '^Level Set$' 5) || die "Game > Level Set... opened no dialog"
sleep 0.3
shot level_set_dialog
# Gulpo is chosen first; the user's set is the row below it.
xdo windowfocus --sync "$D" key Down 2>/dev/null
sleep 0.2
shot level_set_chosen
xdo windowfocus --sync "$D" key Return 2>/dev/null
gone '^Level Set$' && pass "Level Set: OK closes the dialog" || fail "Level Set: the dialog stays"
if grep -q '^Set=twin$' "$XDG_CONFIG_HOME/Munchy/Gulpo.conf" 2>/dev/null; then
  pass "Level Set: the choice is remembered"
else
  fail "Level Set: no Set=twin in $XDG_CONFIG_HOME/Munchy/Gulpo.conf"
fi
menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
# The hero clears the level on its first step, so the level-complete dialog covers the middle
# of the playfield: its left and right edges, 40 pixels wide, are compared.
answer_dialog 10 chosen_level_done || fail "Level Set: no dialog after the set's level 1"
own=$(edge_pixels chosen_level_done "$OUT/twin/grid1.jpg")
first=$(edge_pixels chosen_level_done "$RUN_DIR/levels/grid1.jpg")
echo "edge pixels off the set's level 1: $own; off the game's own level 1: $first"
# A ghost or two stand on the edges; everything else is the set's picture.
if [ "$own" -lt 4000 ] && [ "$first" -gt $((4 * own)) ]; then
  pass "Level Set: Game > Start plays the chosen set"
else
  fail "Level Set: the playfield is not the set's level 1 ($own pixels off it, $first off the game's)"
fi
answer_dialog 10 chosen_game_done || fail "Level Set: no dialog after the set's level 2"
exit_by_menu "the game after Level Set"

check_log "$OUT/munchy.log" "cannot be loaded"
report_end

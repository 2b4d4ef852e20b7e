#!/usr/bin/env bash
# Every game recorded, in the real game in a private X server with private data folders: Game >
# Start, a key, Game > End leave one replay in $XDG_DATA_HOME/Gulpo/replays/ that begins with the
# start at tick 0; a second game leaves a second; Game > Replays... opens (its screenshot kept as
# replays.png) and closes with Escape; Game > Exit ends the game cleanly.
#
#   e2e_replays.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets yet).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp levels/grid1.jpg levels/grid1.dat
open_display
own_user_folders
REPLAYS="$XDG_DATA_HOME/Gulpo/replays"

SDL_AUDIODRIVER=dummy "$RUN_DIR/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
sleep 1
place_window 492

replays() { find "$REPLAYS" -maxdepth 1 -name '*.replay' -type f 2>/dev/null | wc -l; }
has_replays() { [ "$(replays)" -ge "$1" ]; }

# One game: Start, a way, a moment of play, End. A ghost's catch may open a box meanwhile.
play_one() {
  menu_past_catches "${GAME_MENU[@]}" "${START_ITEM[@]}"
  sleep 0.5
  keys Left
  sleep 0.5
  menu_past_catches "${GAME_MENU[@]}" "${END_ITEM[@]}"
}

play_one
if poll 10 has_replays 1; then
  pass "Game > End keeps the game as a replay"
else
  fail "no replay in $REPLAYS after Game > End"
fi
first=$(find "$REPLAYS" -maxdepth 1 -name '*.replay' -type f | head -1)
if [ -n "$first" ] && [ "$(sed -n 1p "$first")" = "Gulpo replay 2" ] &&
  [ "$(sed -n '/^commands$/{n;p;q}' "$first")" = start ] && [ "$(tail -1 "$first")" = "replay end" ]; then
  pass "the replay is whole and its first command is the start at tick 0"
else
  fail "the replay does not begin with the start: $(head -12 "$first" 2>/dev/null | tr '\n' '|')"
fi
grep -q '^dir left$' "$first" 2>/dev/null && pass "the key is in the replay" || fail "no 'dir left' in the replay"
[ -z "$(find "$REPLAYS" -maxdepth 1 -name '.*' -type f)" ] && pass "no temporary file is left" ||
  fail "a temporary file is left in $REPLAYS"

play_one
poll 10 has_replays 2 && pass "a second game is a second replay" || fail "$(replays) replays after two games"

# Game > Replays...
menu_past_catches "${GAME_MENU[@]}" "${REPLAYS_ITEM[@]}"
if D=$(find_window '^Replays$' 5); then
  pass "Game > Replays... opens the Replays dialog"
  sleep 1
  shot replays
  xdo windowfocus --sync "$D" key Escape 2>/dev/null
  closed "$D" '^Replays$' && pass "Escape closes it" || fail "the Replays dialog stays open after Escape"
else
  shot no_replays
  fail "no window captioned 'Replays' after Game > Replays..."
fi

exit_by_menu "Game > Exit after the games"
check_log "$OUT/munchy.log" "not recorded"
report_end

#!/usr/bin/env bash
# A game played in the real window and played again from its replay, in a private X server with
# private data folders: Game > Start, a way, a moment of play, Pause (the client area's picture
# kept as paused_client.png), Game > Exit. The replay the window kept holds the game's start at
# tick 0 and its pause; `Munchy --verify-replay` prints the score, level and lives it recorded;
# `Munchy --replay` shows the same picture, status bar included, when the replay reaches the
# pause (watch_client.png), and gives the title back after it.
#
#   e2e_replay_watch.sh RUN_DIR SHOT_DIR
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
export SDL_AUDIODRIVER=dummy
REPLAYS="$XDG_DATA_HOME/Gulpo/replays"

# ---- a game in the window ---------------------------------------------------------------------
"$RUN_DIR/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
sleep 1
place_window 492

menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
sleep 0.3
keys period
sleep 1.5
keys p
sleep 0.6
shot paused
crop paused 0 0 640 492 paused_client
exit_by_menu "the game"

replay=$(find "$REPLAYS" -maxdepth 1 -name '*.replay' -type f 2>/dev/null | head -1)
[ -n "$replay" ] || die "no replay in $REPLAYS after the game"
grep -q '^pause$' "$replay" && pass "the replay holds the game's pause" || fail "no 'pause' in $replay"
read -r score level lives _ <<<"$(sed -n 's/^outcome //p' "$replay")"
[ "${score:-0}" -ge 100 ] && pass "the replay's game scored $score" || fail "the replay's outcome is '$score $level $lives'"

# ---- the replay played again with no window ---------------------------------------------------
verified=$("$RUN_DIR/Munchy" --verify-replay "$replay" 2>"$OUT/verify.err")
status=$?
[ "$status" = 0 ] && [ "$verified" = "score $score, level $level, lives $lives" ] &&
  pass "--verify-replay prints the recorded game's end: $verified" ||
  fail "--verify-replay printed '$verified' with status $status ($(head -2 "$OUT/verify.err"))"

# ---- the replay watched in the window ----------------------------------------------------------
"$RUN_DIR/Munchy" --replay "$replay" >"$OUT/watch.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo - Replay' 10) || die "no window captioned 'Zandor Gulpo - Replay' within 10 s"
place_window 492
# The last moment of a replay stays two seconds: the picture is looked at until it is the one the
# game showed when it paused, for as long as a replay this short can take on a busy machine.
same=""
deadline=$(($(now_ms) + 20000))
while [ "$(now_ms)" -lt "$deadline" ]; do
  shot watch
  crop watch 0 0 640 492 watch_client
  if [ "$(differ "$OUT/watch_client.png" "$OUT/paused_client.png")" = 0 ]; then
    same=yes
    break
  fi
  sleep 0.1
done
[ -n "$same" ] && pass "watching shows the game's picture and status bar at its pause, pixel for pixel" ||
  fail "watching never showed the picture the game paused on ($(differ "$OUT/watch_client.png" "$OUT/paused_client.png") pixels differ at the end)"
find_window '^Zandor Gulpo$' 10 >/dev/null && pass "the title comes back after the replay" ||
  fail "the window's caption stays '$(xdotool getwindowname "$W" 2>/dev/null)'"

exit_by_menu "the watching game"
check_log "$OUT/munchy.log" "not recorded"
check_log "$OUT/watch.log"
report_end

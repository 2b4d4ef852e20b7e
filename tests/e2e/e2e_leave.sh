#!/usr/bin/env bash
# Pausing when the player leaves, under a real window manager (openbox) in a private X
# server: another application taking the focus, and minimising the window, pause a running
# game exactly as Game > Pause does (check mark, the frame stands still) until the player
# chooses Pause again; the game's own lost-life dialog does not pause it.
#
# The game runs on a ring-shaped level of its own: the ghosts run round the ring, and the
# hero waits in a cell under it that they cannot enter, so no catch comes while the script
# looks at a running game, however slowly it runs. For the game's own dialog the hero steps
# up onto the ring and is caught; after the catch it stands in its cell again. Screenshots go
# to the folder given.
#
#   e2e_leave.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no assets or no openbox).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png

for tool in openbox xmessage xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp levels/grid1.jpg audio/worn_all.mod

# A run tree of its own: the program and its pictures and sounds, and one ring level.
TREE="$OUT/tree"
copy_run_tree "$RUN_DIR" "$TREE" Munchy images audio
mkdir -p "$TREE/levels"
cp "$RUN_DIR/levels/grid1.jpg" "$TREE/levels/"
(cd "$TREE" && ring_with_pocket)

other_pid=""
script_end() {
  [ -n "$other_pid" ] && stop "$other_pid"
  other_pid=""
}
open_display
rm -rf "$OUT/config" "$OUT/data"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
start_wm || die "openbox did not start"

SDL_AUDIODRIVER=dummy "$TREE/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"
sleep 1
settled "$W"
place_window 492

# Pixels that changed in the playfield over a little more than half a second.
changes() {
  field "$1_a"
  sleep 0.6
  field "$1_b"
  differ "$OUT/$1_a.png" "$OUT/$1_b.png"
}
# True when the game ran for that half second: the playfield changed (the ghosts moved).
ran() { [ "$(changes "$1")" -gt 0 ]; }
# No dialog of the game shows: the hero is out of the ghosts' reach until it steps out.
no_catch() {
  [ -z "$(open_dialog)" ] || fail "$1: a dialog of the game showed, though no ghost can reach the waiting hero"
}

# The Pause item's check box, cropped into NAME.png, with the Game menu open (clicked again
# when the menu has not shown within 3 s on a busy machine).
pause_box() {
  for _ in 1 2 3; do
    open_menu "${GAME_MENU[@]}" && break
  done
  sleep 0.5
  shot "$1_menu"
  convert "$OUT/$1_menu.png" -crop "${PAUSE_BOX[2]}x${PAUSE_BOX[3]}+$((WX + PAUSE_BOX[0]))+$((WY + PAUSE_BOX[1]))" \
    +repage "$OUT/$1.png"
}
marked() { [ "$(differ "$OUT/$1.png" "$OUT/pause_unchecked.png")" -gt 5 ]; }
close_menu() {
  xdotool key Escape
  sleep 0.3
}

pause_box pause_unchecked
close_menu

# The other application is there before the game starts, so that the game is left as soon
# as it has been seen running.
xmessage -name other -geometry 300x80+700+600 "another application" >/dev/null 2>&1 &
other_pid=$!
M=$(timeout 10 xdotool search --sync --onlyvisible --classname '^other$' | head -1)
[ -n "$M" ] || die "xmessage did not show"
xdo windowactivate --sync "$W"
sleep 0.3

menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
sleep 0.3
ran playing && pass "playing: the ghosts move" || die "playing: nothing moves after Game > Start"
no_catch playing

# ---- another application takes the focus -------------------------------------------------

xdo windowactivate --sync "$M"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$M" ] || fail "the other application did not get the focus"
d=$(changes left)
[ "$d" = 0 ] && pass "focus to another application: the game stands still" ||
  fail "focus to another application: $d pixels still change"

xdo windowactivate --sync "$W"
sleep 0.5
d=$(changes back)
[ "$d" = 0 ] && pass "focus back: the game stays paused until Pause" || fail "focus back: the game ran on by itself ($d pixels)"
pause_box left_mark
marked left_mark && pass "leaving set the Pause check mark" || fail "no Pause check mark after leaving"
click "${PAUSE_ITEM[@]}"
sleep 0.3
ran resumed && pass "Game > Pause resumes the game" || fail "Game > Pause did not resume the game"
no_catch resumed

# ---- minimised ----------------------------------------------------------------------------

xdo windowminimize --sync "$W"
sleep 0.5
xdo windowactivate --sync "$W"
sleep 0.5
settled "$W"
place_window 492
d=$(changes minimised)
[ "$d" = 0 ] && pass "minimised and restored: the game stands still" || fail "minimised: $d pixels still change"
pause_box minimised_mark
marked minimised_mark && pass "minimising set the Pause check mark" || fail "no Pause check mark after minimising"
stop "$other_pid"
other_pid=""
click "${PAUSE_ITEM[@]}"
sleep 0.3
ran minimised_resumed && pass "Game > Pause resumes the game after minimising" ||
  fail "Game > Pause did not resume the game after minimising"
no_catch minimised_resumed

# ---- the game's own dialog is no leaving ---------------------------------------------------

# The hero steps up onto the ring, where the ghosts running round it catch it within a lap.
keys Up
if ! find_window '^Oh Dear!$' 30 >/dev/null; then
  fail "no ghost caught the hero on the ring within 30 s"
else
  sleep 0.5
  shot lost_life
  # The dialog holds the focus by itself: the key goes to it without being aimed.
  xdotool key Return
  if ! gone '^Oh Dear!$'; then
    fail "the lost-life dialog did not take Return"
  else
    ran after_dialog && pass "after the lost-life dialog play goes on" || fail "after the lost-life dialog the game stands still"
    pause_box after_dialog_mark
    marked after_dialog_mark && fail "the lost-life dialog set the Pause check mark" ||
      pass "the lost-life dialog did not pause the game"
    close_menu
    exit_by_menu "the program"
  fi
fi

report_end

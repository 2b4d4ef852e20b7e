#!/usr/bin/env bash
# Pausing when the player leaves, under a real window manager (openbox) in a private X
# server: another application taking the focus, and minimising the window, pause a running
# game exactly as Game > Pause does (check mark, the frame stands still) until the player
# chooses Pause again; the game's own lost-life dialog does not pause it.
#
# The game runs on a ring-shaped level of its own, where the ghosts reach the waiting hero
# within seconds. Screenshots go to the folder given.
#
#   e2e_leave.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no assets or no openbox).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png

for f in Munchy images/title.bmp images/statbar.bmp levels/grid1.jpg audio/worn_all.mod; do
  if [ ! -e "$RUN_DIR/$f" ]; then
    echo "SKIP: $RUN_DIR/$f is missing"
    exit 77
  fi
done
for tool in openbox xmessage xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# shellcheck source=report.sh
source "$(dirname "$0")/report.sh"

# A run tree of its own: the program and its pictures and sounds, and one ring level.
TREE="$OUT/tree"
rm -rf "$TREE"
mkdir -p "$TREE/levels"
cp "$RUN_DIR/Munchy" "$TREE/"
ln -s "$(cd "$RUN_DIR" && pwd)/images" "$TREE/images"
ln -s "$(cd "$RUN_DIR" && pwd)/audio" "$TREE/audio"
cp "$RUN_DIR/levels/grid1.jpg" "$TREE/levels/"
{
  printf 'worn_all.mod\r\n'
  printf '6AAAAAAC00000000000\r\n'
  for _ in 1 2 3 4 5 6 7; do printf '5000000500000000000\r\n'; done
  printf '3AAAAAA900000000000\r\n'
  for _ in 1 2 3 4; do printf '0000000000000000000\r\n'; done
} >"$TREE/levels/grid1.dat"

# shellcheck source=../../scripts/xvfb-session.sh
source "$(dirname "$0")/../../scripts/xvfb-session.sh"
wm_pid=""
other_pid=""
finish() {
  [ -n "$other_pid" ] && stop "$other_pid"
  [ -n "$game_pid" ] && stop "$game_pid"
  game_pid=""
  [ -n "$wm_pid" ] && stop "$wm_pid"
  end_session
}
trap finish EXIT

start_xvfb "$OUT/xvfb.log" || die "no private X server"
rm -rf "$OUT/config" "$OUT/data"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || die "openbox did not start"

SDL_AUDIODRIVER=dummy "$TREE/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!
W=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zandor Gulpo$' | head -1)
[ -n "$W" ] || die "no window captioned 'Zandor Gulpo' within 10 s"
sleep 1

# Under a window manager xdotool counts the frame twice; xwininfo gives the client's place.
geometry() {
  local info
  info=$(xwininfo -id "$W")
  WX=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  WY=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  MENU_H=$(($(awk '/Height:/ { print $NF }' <<<"$info") - 492))
  CY=$((WY + MENU_H))
}
geometry

shot() { import -window root "$OUT/$1.png"; }
# The playfield of a screenshot: playfield NAME
playfield() { convert "$OUT/$1.png" -crop "640x447+$WX+$CY" +repage "$OUT/$1_field.png"; }
differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# Pixels that changed in the playfield over a little more than half a second.
changes() {
  shot "$1_a"
  sleep 0.6
  shot "$1_b"
  playfield "$1_a"
  playfield "$1_b"
  differ "$OUT/$1_a_field.png" "$OUT/$1_b_field.png"
}
click() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1; }

# Menu places, in window coordinates (as in e2e_game.sh).
# shellcheck source=menu_places.sh
source "$(dirname "$0")/menu_places.sh"
PAUSE_BOX=(6 66 20 18)

# The Pause item's check box, cropped into NAME.png, with the Game menu open.
pause_box() {
  click "${GAME_MENU[@]}"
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

click "${GAME_MENU[@]}"
sleep 0.4
click "${START_ITEM[@]}"
sleep 0.3
d=$(changes playing)
[ "$d" -gt 0 ] && pass "playing: the ghosts move" || die "playing: nothing moves after Game > Start"

# ---- another application takes the focus -------------------------------------------------

xmessage -name other -geometry 300x80+700+600 "another application" >/dev/null 2>&1 &
other_pid=$!
M=$(timeout 10 xdotool search --sync --onlyvisible --classname '^other$' | head -1)
[ -n "$M" ] || die "xmessage did not show"
xdotool windowactivate --sync "$M"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$M" ] || fail "the other application did not get the focus"
d=$(changes left)
[ "$d" = 0 ] && pass "focus to another application: the game stands still" ||
  fail "focus to another application: $d pixels still change"

xdotool windowactivate --sync "$W"
sleep 0.5
d=$(changes back)
[ "$d" = 0 ] && pass "focus back: the game stays paused until Pause" || fail "focus back: the game ran on by itself ($d pixels)"
pause_box left_mark
marked left_mark && pass "leaving set the Pause check mark" || fail "no Pause check mark after leaving"
click "${PAUSE_ITEM[@]}"
sleep 0.3
d=$(changes resumed)
[ "$d" -gt 0 ] && pass "Game > Pause resumes the game" || fail "Game > Pause did not resume the game"
stop "$other_pid"
other_pid=""

# ---- minimised ----------------------------------------------------------------------------

xdotool windowminimize --sync "$W"
sleep 0.5
xdotool windowactivate --sync "$W"
sleep 0.5
geometry
d=$(changes minimised)
[ "$d" = 0 ] && pass "minimised and restored: the game stands still" || fail "minimised: $d pixels still change"
pause_box minimised_mark
marked minimised_mark && pass "minimising set the Pause check mark" || fail "no Pause check mark after minimising"
click "${PAUSE_ITEM[@]}"
sleep 0.3

# ---- the game's own dialog is no leaving ---------------------------------------------------

dialog=""
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name '^Oh Dear!$' 2>/dev/null | head -1)
  [ -n "$dialog" ] && break
  sleep 0.2
done
if [ -z "$dialog" ]; then
  fail "no ghost caught the waiting hero within 20 s"
else
  sleep 0.5
  shot lost_life
  # The dialog holds the focus by itself: the key goes to it without being aimed.
  xdotool key Return
  sleep 0.5
  if xdotool search --onlyvisible --name '^Oh Dear!$' >/dev/null 2>&1; then
    fail "the lost-life dialog did not take Return"
  else
    d=$(changes after_dialog)
    [ "$d" -gt 0 ] && pass "after the lost-life dialog play goes on" || fail "after the lost-life dialog the game stands still"
    pause_box after_dialog_mark
    marked after_dialog_mark && fail "the lost-life dialog set the Pause check mark" ||
      pass "the lost-life dialog did not pause the game"
    click "${EXIT_ITEM[@]}"
    for _ in $(seq 50); do
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "Game > Exit: the program still runs" || pass "Game > Exit ends the program"
  fi
fi

echo "screenshots: $OUT"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

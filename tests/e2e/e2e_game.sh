#!/usr/bin/env bash
# Plays the real game in a private X server: finds the window by its caption, checks its size
# and pictures, starts a game from the menu, steers, pauses, waits for a ghost to catch the
# hero and answers the dialog, then exits from the menu. Screenshots go to the folder given.
#
#   e2e_game.sh RUN_DIR SHOT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (the run tree has no game assets yet).
set -uo pipefail

RUN_DIR=${1:?run tree}
OUT=${2:?screenshot folder}
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/audio.raw

# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp images/dl_lostlife.bmp levels/grid1.jpg levels/grid1.dat
open_display
# Remembered options and high scores of this run only: none from the user, none left behind.
rm -rf "$OUT/config" "$OUT/data"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$OUT/audio.raw" \
  "$RUN_DIR/Munchy" >"$OUT/munchy.log" 2>&1 &
game_pid=$!

W=$(find_window '^Zandor Gulpo$' 10) || die "no window captioned 'Zandor Gulpo' within 10 s"

# Pixels of a client rectangle of a screenshot whose colour passes an awk test on r, g, b:
# count NAME X Y W H 'TEST'
count() {
  convert "$OUT/$1.png" -crop "$4x$5+$((WX + $2))+$((CY + $3))" +repage -depth 8 txt:- |
    awk -F'[(),]' -v test="$6" '
      NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0
               if ((test == "yellow" && r > 200 && g > 160 && b < 110) ||
                   (test == "blue" && b > 200 && r < 60 && g < 60) ||
                   (test == "red" && r > 200 && g < 80 && b < 80)) n++ }
      END { print n + 0 }'
}
# Mean x of the hero in the playfield of a screenshot, or -1.
hero_in() {
  crop "$1" 0 0 640 447 "$1_field"
  hero_x "$1_field"
}
open_game_menu() {
  open_menu "${GAME_MENU[@]}"
  sleep 0.5
}

# ---- the window ----------------------------------------------------------------------------

name=$(xdotool getwindowname "$W")
[ "$name" = "Zandor Gulpo" ] && pass "caption '$name'" || fail "caption is '$name', not 'Zandor Gulpo'"
class=$(xprop -id "$W" WM_CLASS)
[[ "$class" == *'"Gulpo"'* ]] && pass "window class: $class" || fail "window class lacks Gulpo: $class"

place_window 492
[ "$WW" -eq 640 ] && pass "window width 640" || fail "window width $WW, not 640"
if [ "$MENU_H" -ge 15 ] && [ "$MENU_H" -le 40 ]; then
  pass "client area 640 x 492 under a menu bar $MENU_H pixels high"
else
  fail "window height $WH leaves no 492-pixel client area under a menu bar"
fi

# Fixed size: the window asks the window manager for one size only.
hints=$(xprop -id "$W" WM_NORMAL_HINTS)
if grep -q "minimum size: $WW by $WH" <<<"$hints" && grep -q "maximum size: $WW by $WH" <<<"$hints"; then
  pass "fixed size: minimum and maximum $WW x $WH"
else
  fail "the window does not fix its size: $hints"
fi

# ---- idle: the title picture and the status bar -------------------------------------------

sleep 0.5
shot idle
# The paint copies at most 639 x 479 pixels of the picture.
th=$(identify -format '%h' "$RUN_DIR/images/title.bmp")
[ "$th" -gt 479 ] && th=479
crop idle 0 0 639 "$th" idle_title
convert "$RUN_DIR/images/title.bmp" -crop "639x$th+0+0" +repage "$OUT/expected_title.png"
d=$(differ "$OUT/idle_title.png" "$OUT/expected_title.png")
[ "$d" = 0 ] && pass "idle: the title picture, pixel for pixel" || fail "idle: $d pixels differ from title.bmp"
crop idle 0 448 40 43 idle_statbar
convert "$RUN_DIR/images/statbar.bmp" -crop 40x43+0+0 +repage "$OUT/expected_statbar.png"
d=$(differ "$OUT/idle_statbar.png" "$OUT/expected_statbar.png")
[ "$d" = 0 ] && pass "idle: the status bar picture at row 448" || fail "idle: status bar differs in $d pixels"
n=$(count idle 48 460 97 22 blue)
[ "$n" -gt 20 ] && pass "idle: the pill label in blue ($n pixels)" || fail "idle: no blue text in the pill label"

# ---- Game > Start, steer, pause ------------------------------------------------------------
# Screenshots only while the game runs, measured once it is paused: the ghosts roam at random,
# and one may still catch the hero in these few seconds; then the opening is played again
# (Game > Start while a game runs starts afresh).

open_game_menu
shot menu_idle
crop menu_idle "${PAUSE_BOX[0]}" $((PAUSE_BOX[1] - MENU_H)) "${PAUSE_BOX[2]}" "${PAUSE_BOX[3]}" pause_unchecked
xdotool key Escape
sleep 0.3

opening=""
for attempt in 1 2 3; do
  open_game_menu
  click "${START_ITEM[@]}"
  sleep 0.3
  shot playing
  keys period
  sleep 0.5
  shot steer_right
  keys Left
  sleep 0.8
  shot steer_left
  # A second look: a screenshot can take longer than the hero's whole way out and back, so
  # the two before it may catch it at one place; this one sees which way it runs now.
  sleep 0.3
  shot steer_left_again
  open_game_menu
  click "${PAUSE_ITEM[@]}"
  sleep 0.5
  d=$(open_dialog)
  if [ -z "$d" ]; then
    opening=yes
    break
  fi
  echo "note: a ghost caught the hero during the opening (attempt $attempt); starting again"
  answer "$d"
  sleep 0.5
done
[ -n "$opening" ] || die "a ghost caught the hero in each of three openings"

d=$(differ "$OUT/playing.png" "$OUT/idle.png")
[ "$d" -gt 10000 ] && pass "Game > Start: the playfield replaces the title" || fail "Game > Start: the window hardly changed ($d pixels)"
n=$(count playing 0 0 640 447 yellow)
[ "$n" -gt 200 ] && pass "playing: the hero is drawn ($n yellow pixels)" || fail "playing: no hero ($n yellow pixels)"
n=$(count playing 0 0 640 447 red)
[ "$n" -gt 150 ] && pass "playing: ghosts are drawn ($n red pixels)" || fail "playing: no ghosts ($n red pixels)"
crop playing 0 448 40 43 playing_statbar
d=$(differ "$OUT/playing_statbar.png" "$OUT/expected_statbar.png")
[ "$d" = 0 ] && pass "playing: the status bar stays" || fail "playing: status bar differs in $d pixels"
n=$(count playing 440 460 193 22 blue)
[ "$n" -gt 20 ] && pass "playing: the score label shows digits" || fail "playing: no score digits"

# The hero starts on a cell that opens to the left and to the right.
x0=$(hero_in playing)
x1=$(hero_in steer_right)
x2=$(hero_in steer_left)
x3=$(hero_in steer_left_again)
[ "$x0" -ge 0 ] && [ "$x1" -gt $((x0 + 8)) ] && pass "steering: '.' took the hero right (x $x0 to $x1)" ||
  fail "steering: '.' did not take the hero right (x $x0 to $x1)"
# Turned back: left of where '.' took it, or, when the screenshots were slow, running left.
[ "$x2" -ge 0 ] && { [ "$x2" -lt $((x1 - 8)) ] || { [ "$x3" -ge 0 ] && [ "$x3" -lt $((x2 - 4)) ]; }; } &&
  pass "steering: the left arrow turned it back (x $x1 to $x2, then $x3)" ||
  fail "steering: the left arrow did not turn the hero back (x $x1 to $x2, then $x3)"
d=$(differ "$OUT/steer_right.png" "$OUT/steer_left.png")
[ "$d" -gt 0 ] && pass "playing: the frame changes" || fail "playing: nothing moves"

open_game_menu
shot menu_paused
crop menu_paused "${PAUSE_BOX[0]}" $((PAUSE_BOX[1] - MENU_H)) "${PAUSE_BOX[2]}" "${PAUSE_BOX[3]}" pause_checked
d=$(differ "$OUT/pause_checked.png" "$OUT/pause_unchecked.png")
[ "$d" -gt 5 ] && pass "paused: Pause carries its check mark" || fail "paused: no check mark on Pause ($d pixels differ)"
xdotool key Escape
sleep 0.5
shot frozen_a
sleep 1.0
shot frozen_b
crop frozen_a 0 0 640 492 frozen_a_client
crop frozen_b 0 0 640 492 frozen_b_client
d=$(differ "$OUT/frozen_a_client.png" "$OUT/frozen_b_client.png")
[ "$d" = 0 ] && pass "paused: the frame stands still" || fail "paused: $d pixels changed in one second"
n=$(count frozen_a 0 0 640 447 yellow)
[ "$n" -gt 200 ] && pass "paused: the sprites stay on the frame" || fail "paused: the hero is missing from the frame"

open_game_menu
click "${PAUSE_ITEM[@]}"
sleep 0.5

# ---- a ghost catches the hero --------------------------------------------------------------

# The ghosts roam at random: most games see a catch within a minute, a few need longer.
moves=(period comma a z)
dialog=""
for i in $(seq 360); do
  dialog=$(open_dialog)
  [ -n "$dialog" ] && break
  # Wander, so that the ghosts meet the hero sooner.
  if [ $((i % 3)) = 0 ]; then keys "${moves[$((RANDOM % 4))]}"; fi
  sleep 0.5
done
if [ -z "$dialog" ]; then
  shot no_dialog
  fail "no 'Oh Dear!' dialog within 180 s of play"
else
  sleep 0.4
  shot lost_life
  pass "a ghost caught the hero: dialog 'Oh Dear!'"
  read -r X Y WIDTH HEIGHT <<<"$(client "$dialog")"
  [ "$WIDTH" -eq 544 ] && [ "$HEIGHT" -eq 385 ] && pass "dialog: 544 x 385" || fail "dialog: $WIDTH x $HEIGHT"
  ex=$((WX + WW / 2 - WIDTH / 2))
  ey=$((WY + WH / 2 - HEIGHT / 2))
  [ "$X" -eq "$ex" ] && [ "$Y" -eq "$ey" ] && pass "dialog: centred over the window" ||
    fail "dialog at $X,$Y, not centred at $ex,$ey"
  pw=$(identify -format '%w' "$RUN_DIR/images/dl_lostlife.bmp")
  ph=$(identify -format '%h' "$RUN_DIR/images/dl_lostlife.bmp")
  convert "$OUT/lost_life.png" -crop "${pw}x${ph}+$((X + 544 / 2 - 257 / 2))+$((Y + 80))" +repage "$OUT/dialog_picture.png"
  convert "$RUN_DIR/images/dl_lostlife.bmp" "$OUT/expected_dialog_picture.png"
  d=$(differ "$OUT/dialog_picture.png" "$OUT/expected_dialog_picture.png")
  [ "$d" = 0 ] && pass "dialog: its picture, pixel for pixel" || fail "dialog: picture differs in $d pixels"
  # OK holds the focus: Return closes the dialog and play goes on.
  answer "$dialog"
  sleep 0.6
  if visible '^Oh Dear!$'; then
    fail "Return did not close the dialog"
  else
    shot resumed_a
    sleep 0.4
    shot resumed_b
    d=$(differ "$OUT/resumed_a.png" "$OUT/resumed_b.png")
    [ "$d" -gt 0 ] && pass "after the dialog play goes on" || fail "after the dialog nothing moves"
  fi
fi

# ---- Game > Exit: right after the dialog, while the actors are back at their starts -------

exit_by_menu "the program"

# ---- sound ---------------------------------------------------------------------------------

if [ -s "$OUT/audio.raw" ]; then
  peak=$(od -An -t d2 -v -w2 "$OUT/audio.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
  [ "$peak" -gt 1000 ] && pass "sound: the game made sound (peak $peak)" || fail "sound: silence (peak $peak)"
else
  fail "sound: the disk audio driver wrote nothing"
fi

# ---- what the program printed ---------------------------------------------------------------

check_log "$OUT/munchy.log"
report_end

#!/usr/bin/env bash
# The game window's sizes under a real window manager (openbox) on a 1920 x 1080 screen: the
# client area at 1x and 2x, 3x and 4x greyed where they do not fit, the 2x picture made of 2 x 2
# squares of the 1x one, the about box and the message dialog twice as large, full screen (F11)
# filling the screen with the picture centred on black, Escape and F11 back to the window, the
# choice remembered across a restart, a remembered size that no longer fits falling back, and
# --zoom 9 refused before any window opens. Screenshots go to the folder given.
#
#   e2e_zoom.sh RUN_DIR OUT_DIR
#
# Exit status: 0 passed, 1 failed, 77 skipped (no openbox, or no game assets).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT/run" "$OUT/config" "$OUT/data" "$OUT/munchy.log"

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp images/dl_lcomp.bmp levels/grid1.jpg

# The run tree with level 1 a single cell: Game > Start brings "Level Completed!" at once.
copy_run_tree "$RUN_DIR" "$OUT/run"
(cd "$OUT/run" && one_cell)

export XVFB_SCREEN=1920x1080x24
open_display
start_wm || die "openbox did not start"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
CONF="$OUT/config/Munchy/Gulpo.conf"

# Starts the game with ARGS and waits for its window to settle; its standard error goes to
# OUT/munchy.log, after a line naming the run.
# shellcheck disable=SC2120 # the runs here take no arguments; the function would
start_game() {
  echo "== Munchy $*" >>"$OUT/munchy.log"
  SDL_AUDIODRIVER=dummy "$OUT/run/Munchy" "$@" >>"$OUT/munchy.log" 2>&1 &
  # shellcheck disable=SC2034 # the kit stops it at exit
  game_pid=$!
  W=$(find_window '^Zandor Gulpo$' 20) || die "no game window within 20 s ($*)"
  sleep 1
  settled "$W" || true
  sleep 0.5
}
# The client area now: WX WY WW WH, and CY under the menu bar (MENU_H from the first window).
where() {
  read -r WX WY WW WH <<<"$(client "$W")"
  CY=$((WY + MENU_H))
}
# The window at factor K: its client area K times 640 x 492 under a menu bar of the desktop's size.
#   expect_zoom K WHAT
expect_zoom() {
  local k=$1 deadline=$(($(now_ms) + 5000))
  while :; do
    where
    [ "$WW" = $((640 * k)) ] && [ "$WH" = $((492 * k + MENU_H)) ] && break
    [ "$(now_ms)" -lt "$deadline" ] || break
    sleep 0.1
  done
  [ "$WW" = $((640 * k)) ] && [ "$WH" = $((492 * k + MENU_H)) ] &&
    pass "$2: client area ${WW} x ${WH} (${k}x under a ${MENU_H}-pixel menu bar)" ||
    fail "$2: client area ${WW} x ${WH}, wanted $((640 * k)) x $((492 * k + MENU_H))"
}
# Waits until the window fills the screen (or, with "not", no longer does).
full_screen() {
  local deadline=$(($(now_ms) + 5000))
  while :; do
    where
    if [ "${1:-}" = not ]; then [ "$WW" != 1920 ] && return 0; else [ "$WW $WH" = "1920 1080" ] && return 0; fi
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# Options > Window Size > the Nth size, by the keyboard: W opens the submenu on its first item.
choose_size() {
  local downs=()
  for _ in $(seq $(($1 - 1))); do downs+=(Down); done
  keys alt+o
  wait_menu
  keys w
  sleep 0.3
  [ ${#downs[@]} -eq 0 ] || keys "${downs[@]}"
  keys Return
}
# Mean of a picture's pixels (0 to 1), and its largest channel value (0 to 1).
mean() { convert "$1" -format '%[fx:mean]' info:; }
maxval() { convert "$1" -format '%[fx:maxima]' info:; }
# The playfield (rows 0 to 446 at 1x) of screenshot NAME at factor K, from the picture's
# top-left corner X Y on the screen, into OUT/OUTNAME.png.
playfield() { convert "$OUT/$1.png" -crop "$((640 * $2))x$((447 * $2))+$3+$4" +repage "$OUT/$5.png"; }
exit_game() {
  settled "$W" || true
  where
  exit_by_menu "$1"
}

# ---- 1x: the original window ---------------------------------------------------------------

start_game
place_window 492
read -r ox oy _ _ <<<"$(outer "$W")"
[ "$WW x $((WH - MENU_H))" = "640 x 492" ] && pass "1x: client area 640 x 492 under the menu bar" ||
  fail "1x: client area $WW x $WH with a $MENU_H-pixel menu bar"
[ "$ox $oy" = "192 107" ] && pass "1x: the window at (192, 107)" || fail "1x: the window at ($ox, $oy)"
shot at1x
playfield at1x 1 "$WX" "$CY" field1x

# ---- the sizes offered: 3x and 4x do not fit 1080 rows -------------------------------------

keys alt+o
wait_menu
keys w
sleep 0.5
shot sizes_menu
# The submenu is the popup furthest right; its four items share its height.
sub=""
subx=-1
pid=$(xdotool getwindowpid "$W")
for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
  xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _POPUP_MENU || continue
  read -r x _ _ _ <<<"$(client "$w")"
  [ "$x" -gt "$subx" ] && { sub=$w; subx=$x; }
done
if [ -z "$sub" ]; then
  fail "Options > Window Size: no submenu showed"
else
  read -r sx sy sw sh <<<"$(client "$sub")"
  # The darkest pixel of each item's text, right of the check column: black when offered, grey
  # when greyed.
  darkest=()
  for i in 0 1 2 3; do
    convert "$OUT/sizes_menu.png" -crop "$((sw - 30))x$((sh / 4 - 4))+$((sx + 25))+$((sy + sh * i / 4 + 2))" +repage \
      -colorspace gray "$OUT/size_item$((i + 1)).png"
    darkest+=("$(convert "$OUT/size_item$((i + 1)).png" -format '%[fx:minima]' info:)")
  done
  echo "darkest pixel of 1x..4x: ${darkest[*]}"
  awk -v a="${darkest[1]}" -v b="${darkest[2]}" -v c="${darkest[3]}" 'BEGIN { exit !(a < 0.2 && b > 0.3 && c > 0.3) }' &&
    pass "Options > Window Size: 2x offered, 3x and 4x greyed on 1920 x 1080" ||
    fail "Options > Window Size: the items' darkest pixels are ${darkest[*]} (2x dark, 3x and 4x grey wanted)"
fi
xdotool key Escape
sleep 0.2
xdotool key Escape
sleep 0.3

# ---- 2x ------------------------------------------------------------------------------------

choose_size 2
expect_zoom 2 "Window Size > 2x"
# Pulled up onto the screen: read where the window manager has put it.
sleep 0.5
settled "$W" || true
where
read -r ox oy ow oh <<<"$(outer "$W")"
[ $((oy + oh)) -le 1080 ] && [ $((ox + ow)) -le 1920 ] && pass "2x: the whole window on the screen" ||
  fail "2x: the window reaches ($((ox + ow)), $((oy + oh)))"
sleep 0.5
shot at2x
playfield at2x 2 "$WX" "$CY" field2x
convert "$OUT/field2x.png" -sample 50% "$OUT/field2x_half.png"
d=$(differ "$OUT/field2x_half.png" "$OUT/field1x.png")
[ "$d" = 0 ] && pass "2x: the playfield is the 1x one, pixel for pixel" || fail "2x: $d pixels differ from the 1x playfield"
convert "$OUT/field2x.png" -sample 50% -sample 200% "$OUT/field2x_squares.png"
d=$(differ "$OUT/field2x_squares.png" "$OUT/field2x.png")
[ "$d" = 0 ] && pass "2x: every 2 x 2 square is one colour (sharp, not smoothed)" || fail "2x: $d pixels break the 2 x 2 squares"

menu "${HELP_MENU[@]}" "${ABOUT_ITEM[@]}"
A=$(find_window '^About$' 5)
if [ -n "$A" ]; then
  sleep 0.5
  shot about2x
  read -r _ _ aw ah <<<"$(client "$A")"
  [ "$aw x $ah" = "850 x 502" ] && pass "2x: the about box twice as large (850 x 502)" || fail "2x: the about box is $aw x $ah"
  answer "$A"
  gone '^About$' || fail "the about box stayed open"
else
  fail "Help > About showed no box"
fi

# ---- full screen ---------------------------------------------------------------------------

before_full=$(outer "$W")
keys F11
if full_screen; then
  pass "F11: the window fills the 1920 x 1080 screen"
  sleep 0.5
  shot full
  # The largest whole factor under the menu bar is 2: the picture centred below it.
  px=$(((1920 - 1280) / 2))
  py=$((MENU_H + (1080 - MENU_H - 984) / 2))
  playfield full 2 "$px" "$((py))" field_full
  d=$(differ "$OUT/field_full.png" "$OUT/field2x.png")
  [ "$d" = 0 ] && pass "full screen: the 2x picture centred at ($px, $py)" || fail "full screen: $d pixels differ from the 2x picture at ($px, $py)"
  convert "$OUT/full.png" -crop "${px}x$((1080 - MENU_H))+0+$MENU_H" +repage "$OUT/full_left.png"
  convert "$OUT/full.png" -crop "${px}x$((1080 - MENU_H))+$((px + 1280))+$MENU_H" +repage "$OUT/full_right.png"
  [ "$(maxval "$OUT/full_left.png")" = 0 ] && [ "$(maxval "$OUT/full_right.png")" = 0 ] &&
    pass "full screen: black either side of the picture" || fail "full screen: the sides are not black"
  # The menu bar is still there: Help > About opens from it.
  menu "${HELP_MENU[@]}" "${ABOUT_ITEM[@]}"
  A=$(find_window '^About$' 5) && pass "full screen: the menu bar still works" || fail "full screen: Help > About showed no box"
  [ -n "$A" ] && answer "$A" && gone '^About$'
  keys Escape
  full_screen not && pass "Escape: out of full screen" || fail "Escape: still full screen"
  settled "$W" || true
  expect_zoom 2 "after Escape"
  keys F11
  full_screen || fail "F11 again: not full screen"
  keys F11
  full_screen not && pass "F11 twice: out of full screen" || fail "F11 twice: still full screen"
  expect_zoom 2 "after F11 twice"
  settled "$W" || true
  sleep 0.3
  where
  [ "$(outer "$W")" = "$before_full" ] && pass "out of full screen: the window where it stood, frame and all" ||
    fail "out of full screen: the window at $(outer "$W"), before at $before_full"
else
  fail "F11: the window did not fill the screen ($WW x $WH)"
fi

# ---- the message dialog at 2x --------------------------------------------------------------

menu "${GAME_MENU[@]}" "${START_ITEM[@]}"
D=$(find_window '^Congratulations!$' 10)
if [ -n "$D" ]; then
  sleep 0.5
  shot message2x
  read -r _ _ dw dh <<<"$(client "$D")"
  [ "$dw x $dh" = "1088 x 770" ] && pass "2x: the message dialog twice as large (1088 x 770)" ||
    fail "2x: the message dialog is $dw x $dh"
  answer "$D"
  gone '^Congratulations!$' || true
else
  fail "Game > Start on a one-cell level brought no dialog"
fi
menu_past_catches "${GAME_MENU[@]}" "${END_ITEM[@]}"
exit_game "2x"

# ---- remembered ----------------------------------------------------------------------------

grep -q '^Zoom=2$' "$CONF" && pass "the settings file keeps Zoom=2" || fail "the settings file: $(cat "$CONF" 2>&1)"
start_game
expect_zoom 2 "restarted: the remembered 2x"
keys F11
full_screen || fail "F11 after the restart: not full screen"
exit_game "full screen"
grep -q '^FullScreen=true$' "$CONF" && pass "the settings file keeps FullScreen=true" || fail "the settings file: $(cat "$CONF" 2>&1)"
start_game
full_screen && pass "restarted: full screen again" || fail "restarted: not full screen ($WW x $WH)"
keys F11
full_screen not || fail "F11: still full screen"
expect_zoom 2 "out of the remembered full screen"
exit_game "after full screen"

# ---- a remembered size that no longer fits -------------------------------------------------

sed -i 's/^Zoom=.*/Zoom=4/; s/^FullScreen=.*/FullScreen=false/' "$CONF"
start_game
expect_zoom 2 "remembered 4x: the largest that fits"
grep -q 'the remembered window size 4x does not fit the screen (1920 x 1080 available); the window opens at 2x' \
  "$OUT/munchy.log" && pass "remembered 4x: said on standard error" || fail "remembered 4x: nothing said ($(tail -3 "$OUT/munchy.log"))"
grep -q '^Zoom=4$' "$CONF" && pass "the fallback leaves the file as it was" || fail "the fallback changed the file"
exit_game "after the fallback"

# ---- --zoom out of range, with a display ---------------------------------------------------

for bad in 0 9 x; do
  SDL_AUDIODRIVER=dummy timeout 20 "$OUT/run/Munchy" --zoom "$bad" >"$OUT/bad.out" 2>"$OUT/bad.err"
  status=$?
  [ "$status" = 2 ] && grep -q "not \"$bad\"" "$OUT/bad.err" && ! visible '^Zandor Gulpo$' &&
    pass "--zoom $bad: status 2, said on standard error, no window" ||
    fail "--zoom $bad: status $status, $(cat "$OUT/bad.err")"
done

check_log "$OUT/munchy.log"
report_end

#!/usr/bin/env bash
# The level editor on a screen under a real window manager (openbox): the window, frame included,
# lies wholly on the screen. On 1024 x 768 and larger the bare editor opens at its own place
# (its client area at 200, 104); with a level of a set open the set panel shows beside the grid and the window moves
# left to keep it on the screen; View > Level Set Panel (Alt+V, S) hides the panel and shows it
# again, and a restart keeps it hidden. On 800 x 600 the bare editor moves in to fit, and a set's
# level opens with no panel (no room for it) in a window that still fits. On a screen 1920 wide
# (1080 high, and 1050, where the window grown at its place runs past the bottom) View > Zoom 2x
# (Alt+V, 2) keeps the window on the screen with 1514 x 914 under the menu bar, the set panel
# grows with the zoom and still has room, and under QT_SCALE_FACTOR=2 the set panel shows too.
#
#   e2e_editor_fit.sh RUN_DIR OUT_DIR WIDTHxHEIGHT
#
# Exit status: 0 passed, 1 failed, 77 skipped (no openbox, or the run tree has no editor yet).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
SCREEN=${3:?screen size, WIDTHxHEIGHT}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT"/*.png "$OUT"/*.log

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" MunED levels/grid1.jpg levels/grid1.dat levels/grid2.jpg levels/grid2.dat

SW=${SCREEN%x*}
SH=${SCREEN#*x}
WORK=$(mktemp -d)
CAPTION="Munchy For Windows Level Editor"
script_end() { rm -rf "$WORK"; }
export XVFB_SCREEN="${SCREEN}x24"
open_display
start_wm || die "openbox did not start"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME" "$WORK/set"
for k in 1 2; do cp "$RUN_DIR/levels/grid$k.jpg" "$RUN_DIR/levels/grid$k.dat" "$WORK/set/"; done

# Starts the editor (on PICTURE where given) and waits for its window to be framed; RUN names
# the run in the report and the log.
#   start RUN [PICTURE]
start() {
  echo "== $1" >>"$OUT/muned.log"
  "$RUN_DIR/MunED" ${2:+"$2"} >>"$OUT/muned.log" 2>&1 &
  game_pid=$!
  W=$(find_window "^$CAPTION" 10) || die "$1: no window captioned '$CAPTION' within 10 s"
  settled "$W" || echo "note: $1: the window is not framed and still within 5 s: $(outer "$W")"
}
# True once the window's width says whether the panel shows (yes) or not (no) beside the grid
# and tool panel, CW pixels wide (757 at 1x).
CW=757
panel_is() {
  read -r WX WY WW WH <<<"$(client "$W")"
  if [ "$1" = yes ]; then [ "$WW" -gt "$CW" ]; else [ "$WW" = "$CW" ]; fi
}
# True when the window, frame included, lies wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$(outer "$W")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SW" ] && [ $((y + h)) -le "$SH" ]
}
# Waits for the panel to show or not and the window to settle on the screen, then checks both.
#   expect_fit WHAT yes|no
expect_fit() {
  local what=$1
  if poll 10 panel_is "$2"; then
    [ "$2" = yes ] && pass "$what: the set panel shows ($WW pixels wide)" || pass "$what: no set panel"
  else
    fail "$what: the set panel is not as expected ($2): the window is $WW pixels wide"
  fi
  settled "$W" || true
  if poll 5 on_screen; then
    pass "$what: the window lies on the $SCREEN screen, frame included ($(outer "$W"))"
  else
    fail "$what: the window runs off the $SCREEN screen: $(outer "$W")"
  fi
}
quit() {
  xdo windowfocus --sync "$W" key ctrl+q 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && die "$1: Ctrl+Q did not end the editor"
  wait "$game_pid"
  game_pid=""
}
# A menu of the editor shows: a window of its own that the window manager never frames. (Qt
# marks a menu's window as a popup menu only the first time it opens, so the kit's wait_menu
# would miss the View menu opened again.)
editor_menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    [ "$w" = "$W" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# View > Level Set Panel by its letters.
toggle_panel() {
  keys alt+v
  poll 5 editor_menu_shown || fail "Alt+V opens no menu"
  xdotool key s
}
# View > Zoom 1x, 2x or 3x by its letters; CW follows.
#   zoom FACTOR
zoom() {
  keys alt+v
  poll 5 editor_menu_shown || fail "Alt+V opens no menu"
  xdotool key "$1"
  CW=$((757 * $1))
}

start "bare editor"
expect_fit "bare editor" no
shot bare
if [ "$SW" -ge 1024 ]; then
  # Its own place, as Qt puts a window moved before it shows: the client area's corner.
  read -r x y _ _ <<<"$(client "$W")"
  [ "$x,$y" = "200,104" ] && pass "bare editor: at its own place, 200,104" || fail "bare editor: at $x,$y, not 200,104"
fi
if [ "$SW" -ge 1920 ]; then
  zoom 2
  expect_fit "bare editor at 2x" no
  read -r _ _ WW WH <<<"$(client "$W")"
  menu=$((WH - 914))
  if [ "$WW" = 1514 ] && [ "$menu" -ge 15 ] && [ "$menu" -le 60 ]; then
    pass "2x: client area 1514 x 914 under a menu bar $menu pixels high"
  else
    fail "2x: the window is $WW x $WH: no 1514 x 914 client area under the menu bar"
  fi
  shot bare_2x
  zoom 1
  expect_fit "bare editor back at 1x" no
fi
quit "bare editor"

start "a level of a set" "$WORK/set/grid2.jpg"
if [ "$SW" -ge 1024 ]; then
  expect_fit "a level of a set" yes
  shot level_set_panel
  toggle_panel
  expect_fit "View > Level Set Panel once" no
  shot panel_hidden
  toggle_panel
  expect_fit "View > Level Set Panel twice" yes
  toggle_panel
  expect_fit "View > Level Set Panel a third time" no
  quit "a level of a set"
  start "a restart" "$WORK/set/grid1.jpg"
  sleep 1
  expect_fit "a restart with the panel turned off" no
  grep -q "ShowSetPanel=false" "$XDG_CONFIG_HOME/Munchy/MunED.conf" 2>/dev/null &&
    pass "the choice is kept in MunED.conf" || fail "MunED.conf keeps no ShowSetPanel=false"
  if [ "$SW" -ge 1920 ]; then
    toggle_panel
    expect_fit "the set panel on again" yes
    one=$((WW - 757))
    zoom 2
    expect_fit "a level of a set at 2x" yes
    two=$((WW - 1514))
    # Twice as wide, but for the separator before it, which does not zoom.
    [ "$two" -ge $((2 * one - 10)) ] && pass "the set panel grows with the zoom: $one, then $two pixels" ||
      fail "the set panel does not grow with the zoom: $one, then $two pixels"
    shot set_2x
    quit "a level of a set at 2x"
    # Qt's own scale: on 1920 pixels it gives the window 960, room for the set panel beside the
    # grid at 1x (the remembered 2x has none).
    CW=1514
    QT_SCALE_FACTOR=2 start "QT_SCALE_FACTOR=2" "$WORK/set/grid1.jpg"
    sleep 1
    expect_fit "QT_SCALE_FACTOR=2: a level of a set" yes
    shot scale2
  fi
else
  sleep 1
  expect_fit "a level of a set" no
  shot set_no_room
fi
quit "the last run"
check_log "$OUT/muned.log"

report_end

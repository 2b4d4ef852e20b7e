#!/usr/bin/env bash
# Where the game window opens under a real window manager (openbox): all of it, the window
# manager's frame (_NET_FRAME_EXTENTS) and the client area, within the screen, and the status
# bar at the bottom of the picture on the screen, pixel for pixel. SCREEN picks the case:
#   1920x1080  --zoom 2, too tall for where the window would open by itself; the remembered 2x
#              the same; and QT_SCALE_FACTOR=2 at 1x.
#   800x600    1x, whose frame reaches past the bottom where it would open by itself; and
#              --zoom 2, which fits no way and falls back to 1x, said on standard error.
#   1920x1010  --zoom 2, whose client area would fit but not with the frame round it: it falls
#              back to 1x as well.
#
#   e2e_place.sh RUN_DIR OUT_DIR SCREEN
#
# Exit status: 0 passed, 1 failed, 77 skipped (no openbox, or no game assets).
set -uo pipefail

RUN_DIR=$(cd "${1:?run tree}" && pwd)
OUT=${2:?output folder}
SCREEN=${3:?screen size: 1920x1080, 800x600 or 1920x1010}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -rf "$OUT"/*.png "$OUT/run" "$OUT/config" "$OUT/data" "$OUT/munchy.log"

command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
# shellcheck source=../support/e2e_kit.sh
source "$(dirname "$0")/../support/e2e_kit.sh"
needs_run_files "$RUN_DIR" Munchy images/title.bmp images/statbar.bmp levels/grid1.jpg

copy_run_tree "$RUN_DIR" "$OUT/run"
SW=${SCREEN%x*}
SH=${SCREEN#*x}
export XVFB_SCREEN=${SCREEN}x24
open_display
start_wm || die "openbox did not start"
export XDG_CONFIG_HOME="$OUT/config" XDG_DATA_HOME="$OUT/data"
CONF="$OUT/config/Munchy/Gulpo.conf"

# Starts the game with ARGS (and the environment given before them with env) and waits until
# the window manager has framed its window and it has stopped moving.
start_game() {
  echo "== Munchy $*" >>"$OUT/munchy.log"
  env SDL_AUDIODRIVER=dummy "$@" >>"$OUT/munchy.log" 2>&1 &
  game_pid=$!
  W=$(find_window '^Zandor Gulpo$' 20) || die "no game window within 20 s ($*)"
  sleep 0.5
  settled "$W" || echo "note: the window was still not framed and still after 5 s: $(outer "$W")"
  sleep 0.5
  settled "$W" || true
}

# The whole window on the screen: its frame extents set by the window manager, and they and the
# client area within the screen.
#   check_within WHAT
check_within() {
  local ext x y w h
  ext=$(xprop -id "$W" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= //; s/,//g')
  read -r _ _ t _ <<<"${ext:-0 0 0 0}"
  [ "${t:-0}" -gt 0 ] && pass "$1: framed by the window manager (extents $ext)" ||
    fail "$1: no frame extents from the window manager ($ext)"
  read -r x y w h <<<"$(outer "$W")"
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SW" ] && [ $((y + h)) -le "$SH" ]; then
    pass "$1: the whole window, frame included, on the $SCREEN screen ($w x $h at $x,$y)"
  else
    fail "$1: the window's outer rectangle $w x $h at $x,$y leaves the $SCREEN screen"
  fi
}

# The left end of the status bar (40 x 43 at (0, 448) of the picture at 1x) on the screen at
# factor K, pixel for pixel: the bottom of the window is visible.
#   check_status_bar K WHAT
check_status_bar() {
  local k=$1 d
  place_window $((492 * k))
  shot "$2"
  convert "$OUT/$2.png" -crop "$((40 * k))x$((43 * k))+$WX+$((CY + 448 * k))" +repage "$OUT/$2_statbar.png"
  convert "$RUN_DIR/images/statbar.bmp" -crop 40x43+0+0 +repage -sample "$((100 * k))%" "$OUT/expected_statbar$k.png"
  d=$(differ "$OUT/$2_statbar.png" "$OUT/expected_statbar$k.png")
  [ "$d" = 0 ] && pass "$2: the status bar shows at the bottom of the window" ||
    fail "$2: the status bar is not on the screen ($d pixels differ; client area $WW x $WH at $WX,$WY)"
}

exit_game() {
  settled "$W" || true
  place_window "$1"
  exit_by_menu "$2"
}

if [ "$SCREEN" = 1920x1080 ]; then
  start_game "$OUT/run/Munchy" --zoom 2
  check_within "--zoom 2"
  check_status_bar 2 zoom2
  grep -q "does not fit" "$OUT/munchy.log" && fail "--zoom 2: fell back though it fits" || pass "--zoom 2: taken"
  exit_game 984 "--zoom 2"

  # The remembered 2x the same way.
  mkdir -p "$(dirname "$CONF")"
  printf '[Window]\nZoom=2\nFullScreen=false\n' >"$CONF"
  start_game "$OUT/run/Munchy"
  check_within "remembered 2x"
  check_status_bar 2 remembered2
  exit_game 984 "remembered 2x"

  # Qt's own scale: at 1x the window is 1280 pixels wide on the screen.
  start_game QT_SCALE_FACTOR=2 "$OUT/run/Munchy"
  check_within "QT_SCALE_FACTOR=2"
  place_window 984
  [ "$WW" = 1280 ] && pass "QT_SCALE_FACTOR=2: 1x drawn 1280 pixels wide" || fail "QT_SCALE_FACTOR=2: $WW pixels wide"
  shot scale2
  # The kit's menu places are in unscaled pixels: this run is simply ended.
  stop "$game_pid"
  game_pid=""
elif [ "$SCREEN" = 1920x1010 ]; then
  start_game "$OUT/run/Munchy" --zoom 2
  check_within "--zoom 2 on $SCREEN"
  place_window 492
  [ "$WH" -lt 984 ] && pass "--zoom 2: the window opens at 1x ($WW x $WH)" || fail "--zoom 2: the window is $WW x $WH"
  grep -q -- "--zoom 2x does not fit the screen (1920 x 1010 available); the window opens at 1x" "$OUT/munchy.log" &&
    pass "--zoom 2: falls back to 1x, said on standard error" || fail "--zoom 2: no fallback said ($(tail -2 "$OUT/munchy.log"))"
  check_status_bar 1 frame_fallback
  exit_game 492 "--zoom 2 fallen back"
else
  start_game "$OUT/run/Munchy"
  check_within "1x"
  check_status_bar 1 at1x
  exit_game 492 "1x"

  start_game "$OUT/run/Munchy" --zoom 2
  check_within "--zoom 2 on $SCREEN"
  grep -q -- "--zoom 2x does not fit the screen (800 x 600 available); the window opens at 1x" "$OUT/munchy.log" &&
    pass "--zoom 2: falls back to 1x, said on standard error" || fail "--zoom 2: no fallback said ($(tail -2 "$OUT/munchy.log"))"
  check_status_bar 1 fallback
  exit_game 492 "--zoom 2 fallen back"
fi

check_log "$OUT/munchy.log"
report_end
